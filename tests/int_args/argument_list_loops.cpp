// Programs that walk their argument list, converting each argument to an int:
// sums over all or some of the arguments, one line per argument, and loops
// that stop at a marker argument. None checks the argument count.
#include <climits>
#include <string>
#include <vector>

#include "harness/harness.hpp"

using harness::Case;
using harness::Run;

namespace {

// Twenty digits exceed the largest 64-bit long, so with a 64-bit long strtol returns LONG_MAX. The
// probe lists also pass "-" + big, which saturates to LONG_MIN, whose low 32 bits are 0.
const std::string big = "99999999999999999999";  // strtol saturates; low 32 bits are -1

// Sums traced from the rows. digit_led_total reads "3x" as 3 because it starts with a digit,
// giving 1 + 22 + 3 = 26. It refuses "-2", "" and " 4" with status 1 and echoes the text it
// refused. average_over_words divides by the argument count plus one: (4 + 6) / 3 = 3, (4 + 6 + 1)
// / 4 = 2 and (19 + 29) / 3 = 16. The value -7 / 2 truncates to -3, and with no arguments 0 / 1 =
// 0. sum_after_first and single_or_tail_sum leave out the first argument once a second one exists.
// even_argument_sum counts "x" as an even 0, so 2 - 4 + 0 = -2.
const std::vector<Case> sum_table = {
    {.program = "digit_led_total", .args = {"1", "22", "3x"}, .out = "The total is: 26\n"},
    {.program = "digit_led_total", .out = "The total is: 0\n", .note = "no argument"},
    {.program = "digit_led_total", .args = {"9", "10"}, .out = "The total is: 19\n"},
    {.program = "digit_led_total", .args = {"1", "-2", "3"}, .out = "Invalid input: -2\n", .status = 1,
     .note = "a sign is not a digit"},
    {.program = "digit_led_total", .args = {"1", "", "3"}, .out = "Invalid input: \n", .status = 1},
    {.program = "digit_led_total", .args = {" 4"}, .out = "Invalid input:  4\n", .status = 1},
    {.program = "digit_led_total", .args = {"2147483647", "1"}, .out = "The total is: -2147483648\n",
     .note = "wraps"},

    {.program = "sum_until_minus_n", .args = {"1", "2", "-n", "4"},
     .out = "The sum of the integers passed as arguments is: 3\n"},
    {.program = "sum_until_minus_n", .args = {"1", "-2", "-nx", "4"},
     .out = "The sum of the integers passed as arguments is: 3\n", .note = "only exactly -n stops"},
    {.program = "sum_until_minus_n", .args = {"7"}, .out = "The sum of the integers passed as arguments is: 7\n"},
    {.program = "sum_until_minus_n", .args = {"10"}, .out = "The sum of the integers passed as arguments is: 10\n"},
    {.program = "sum_until_minus_n", .out = "The sum of the integers passed as arguments is: 0\n"},

    {.program = "average_over_words", .args = {"4", "6"}, .out = "The average is: 3"},
    {.program = "average_over_words", .args = {"4", "6", "1"}, .out = "The average is: 2"},
    {.program = "average_over_words", .args = {"19", "29"}, .out = "The average is: 16"},
    {.program = "average_over_words", .args = {"-7"}, .out = "The average is: -3", .note = "truncates"},
    {.program = "average_over_words", .out = "The average is: 0"},

    {.program = "sum_until_non_digit", .args = {"1", "2", "-3", "4"}, .out = "Sum of all arguments: 3\n"},
    {.program = "sum_until_non_digit", .args = {"5", "", "4"}, .out = "Sum of all arguments: 5\n"},
    {.program = "sum_until_non_digit", .args = {"7a", "8"}, .out = "Sum of all arguments: 15\n"},
    {.program = "sum_until_non_digit", .out = "Sum of all arguments: 0\n"},

    {.program = "first_ten_sum", .args = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "100"},
     .out = "Result: 55\n", .note = "eleventh ignored"},
    {.program = "first_ten_sum", .args = {"-4", "x", "6"}, .out = "Result: 2\n"},
    {.program = "first_ten_sum", .out = "Result: 0\n"},

    {.program = "digit_led_sum_skip", .args = {"1", "x", "2"}, .out = "The sum is: 3\n"},
    {.program = "digit_led_sum_skip", .args = {"-5", "+5", " 5", "5"}, .out = "The sum is: 5\n"},
    {.program = "digit_led_sum_skip", .args = {"7"}, .out = "The sum is: 7\n"},
    {.program = "digit_led_sum_skip", .args = {"9", "10"}, .out = "The sum is: 19\n", .note = "9 is a digit too"},
    {.program = "digit_led_sum_skip", .args = {"012", "3"}, .out = "The sum is: 15\n", .note = "0 is a digit too"},
    {.program = "digit_led_sum_skip", .out = "The sum is: 0\n"},

    {.program = "sum_after_first", .args = {"100", "2", "3"}, .out = "Sum: 5\n"},
    {.program = "sum_after_first", .args = {"1", "20", "-13"}, .out = "Sum: 7\n"},
    {.program = "sum_after_first", .args = {"100"}, .out = "Sum: 0\n"},
    {.program = "sum_after_first", .out = "Sum: 0\n", .note = "no first argument"},

    {.program = "single_or_tail_sum", .args = {"7"}, .out = "7\n"},
    {.program = "single_or_tail_sum", .args = {"2147483647"}, .out = "2147483647\n"},
    {.program = "single_or_tail_sum", .args = {"1", "7"}, .out = "7\n"},
    {.program = "single_or_tail_sum", .args = {"7", "2", "3"}, .out = "5\n"},
    {.program = "single_or_tail_sum", .args = {"0", "2147483647", "1"}, .out = "-2147483648\n", .note = "sum wraps"},
    {.program = "single_or_tail_sum", .out = "0\n"},

    {.program = "even_argument_sum", .args = {"1", "2", "-4", "7", "x"}, .out = "Sum of even numbers: -2\n"},
    {.program = "even_argument_sum", .args = {"-3"}, .out = "Sum of even numbers: 0\n"},
    {.program = "even_argument_sum", .out = "Sum of even numbers: 0\n", .note = "no argument"},
    {.program = "even_argument_sum", .args = {"-2147483648", "2"}, .out = "Sum of even numbers: -2147483646\n"},

    {.program = "strtol_total", .args = {"10", " -3", "+5z"}, .out = "The sum of the input values is: 12\n"},
    {.program = "strtol_total", .args = {big, "1"}, .out = "The sum of the input values is: 0\n",
     .note = "low 32 bits of a saturated long"},
    {.program = "strtol_total", .args = {"4294967297"}, .out = "The sum of the input values is: 1\n"},
    {.program = "strtol_total", .out = "The sum of the input values is: 0\n"},
};

// Each program here prints one line per argument. strtol_lines shows the low 32 bits of the long:
// "4294967297" gives 1 and big gives -1. value_per_line turns "2147483648" into -2147483648.
// label_value_lines prints "%s" as a plain label, not as a format. shifted_label_pairs pairs each
// argument with the next one, so a, 7, b, 9 yields "a: 7", "7: 0" and "b: 9". first_of_pairs steps
// by two and prints only when a partner follows. inputs_until_minus_one skips the first argument
// and stops at position 10. It also stops on "-1x", but not on 4294967295.
const std::vector<Case> line_table = {
    {.program = "strtol_lines", .args = {"12", "-3x", "abc", "4294967297", big}, .out = "12\n-3\n0\n1\n-1\n"},
    {.program = "strtol_lines", .out = ""},

    {.program = "parity_per_argument", .args = {"3", "-3", "0", "x", "-2147483648"},
     .out = "3 is odd\n-3 is odd\n0 is even\n0 is even\n-2147483648 is even\n"},
    {.program = "parity_per_argument", .args = {"7"}, .out = "7 is odd\n"},
    {.program = "parity_per_argument", .out = ""},

    {.program = "label_value_lines", .args = {"12ab", "x", "%s", ""}, .out = "12ab: 12\nx: 0\n%s: 0\n: 0\n"},
    {.program = "label_value_lines", .args = {"7"}, .out = "7: 7\n"},
    {.program = "label_value_lines", .out = ""},

    {.program = "value_per_line", .args = {"5", " -6", "q", "2147483648"}, .out = "5\n-6\n0\n-2147483648\n"},
    {.program = "value_per_line", .args = {"7"}, .out = "7\n"},
    {.program = "value_per_line", .out = ""},

    {.program = "shifted_label_pairs", .args = {"a", "7"}, .out = "a: 7\n"},
    {.program = "shifted_label_pairs", .args = {"a", "7", "b", "9"}, .out = "a: 7\n7: 0\nb: 9\n"},
    {.program = "shifted_label_pairs", .args = {"a", "2147483647"}, .out = "a: 2147483647\n"},
    {.program = "shifted_label_pairs", .args = {"a"}, .out = ""},
    {.program = "shifted_label_pairs", .out = ""},

    {.program = "first_of_pairs", .args = {"1", "2", "3"}, .out = "1\n"},
    {.program = "first_of_pairs", .args = {"10", "x"}, .out = "10\n"},
    {.program = "first_of_pairs", .args = {"1", "2", "3", "4"}, .out = "1\n3\n"},
    {.program = "first_of_pairs", .args = {"1"}, .out = ""},

    {.program = "inputs_until_minus_one", .args = {"0", "5", "-1", "7"}, .out = "Input 2: 5\n"},
    {.program = "inputs_until_minus_one", .args = {"0", "a", "-1x", "7"}, .out = "Input 2: a\n",
     .note = "-1 by value, not text"},
    {.program = "inputs_until_minus_one", .args = {"-1", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
     .out = "Input 2: a\nInput 3: b\nInput 4: c\nInput 5: d\nInput 6: e\nInput 7: f\nInput 8: g\nInput 9: h\n"
            "Input 10: i\n",
     .note = "first not used; stops at position 10"},
    {.program = "inputs_until_minus_one", .args = {"0", "4294967295", "99999999999999999999", "-1"},
     .out = "Input 2: 4294967295\nInput 3: 99999999999999999999\n",
     .note = "values whose low 32 bits are -1 go on; only -1 itself ends the loop"},
    {.program = "inputs_until_minus_one", .args = {"x"}, .out = ""},
    {.program = "inputs_until_minus_one", .out = "", .note = "no first argument"},
};

// The odd_before_last_check rows show that -3 does not count as odd, and that one argument or none
// answers no. option_warning_status exits with its first argument modulo 256, so 258 gives 2 and
// -1 gives 255. It warns for only some of the arguments after the first, and stops at -h.
// doubled_last_value doubles the last argument: 21 becomes 42, "x" becomes 0, and 1073741824 * 2
// wraps to -2147483648. initials_after_first prints the first character of each argument after the
// first, and stops at an empty one.
const std::vector<Case> member_table = {
    {.program = "odd_before_last_check", .args = {"3", "4"}, .out = "Is the input odd? yes\n"},
    {.program = "odd_before_last_check", .args = {"4", "3"}, .out = "Is the input odd? no\n"},
    {.program = "odd_before_last_check", .args = {"-3", "4"}, .out = "Is the input odd? no\n"},
    {.program = "odd_before_last_check", .args = {"2", "5", "2", "1"}, .out = "Is the input odd? yes\n"},
    {.program = "odd_before_last_check", .args = {"2147483647", "0"}, .out = "Is the input odd? yes\n"},
    {.program = "odd_before_last_check", .args = {"3"}, .out = "Is the input odd? no\n"},
    {.program = "odd_before_last_check", .out = "Is the input odd? no\n"},

    {.program = "option_warning_status", .args = {"5", "x", "y", "z"}, .out = "Unknown option: x\n", .status = 5},
    {.program = "option_warning_status", .args = {"3", "a", "-h", "b", "c", "d"}, .out = "Unknown option: a\n",
     .status = 3, .note = "stops at -h"},
    {.program = "option_warning_status", .args = {"2", "a", "b", "c", "d", "e"},
     .out = "Unknown option: a\nUnknown option: b\n", .status = 2, .note = "positions 2 to 3 of 6"},
    {.program = "option_warning_status", .args = {"-1", "a", "b"}, .status = 255, .note = "none below 4"},
    {.program = "option_warning_status", .args = {"258"}, .status = 2, .note = "modulo 256"},
    {.program = "option_warning_status", .args = {"x"}, .status = 0},
    {.program = "option_warning_status", .status = 0, .note = "no first argument"},

    {.program = "doubled_last_value", .args = {"1", "2", "21"}, .out = "The value of n is 42\n"},
    {.program = "doubled_last_value", .args = {"-5", "x"}, .out = "The value of n is 0\n"},
    {.program = "doubled_last_value", .args = {"1073741824"}, .out = "The value of n is -2147483648\n",
     .note = "wraps"},
    {.program = "doubled_last_value", .out = "The value of n is 0\n", .note = "no argument"},

    {.program = "initials_after_first", .args = {"9", "hello", "world", "!"}, .out = "hw!\n"},
    {.program = "initials_after_first", .args = {"9", "ab", "", "cd"}, .out = "a\n", .note = "empty stops"},
    {.program = "initials_after_first", .args = {"9"}, .out = "\n"},
    {.program = "initials_after_first", .out = "\n"},
};

// Probe runs pass edge-case argument lists to every program of the three tables. They check no
// output, only that each program ends normally.
std::vector<Run> probe_runs() {
    // These are exactly the 21 programs named in the three tables above. A program added to a
    // table is probed only if it is added here too.
    const char* programs[] = {
        "odd_before_last_check", "option_warning_status", "inputs_until_minus_one", "digit_led_total",
        "strtol_lines", "sum_until_minus_n", "parity_per_argument", "average_over_words",
        "sum_until_non_digit", "first_ten_sum", "shifted_label_pairs", "digit_led_sum_skip",
        "sum_after_first", "single_or_tail_sum", "even_argument_sum", "strtol_total",
        "label_value_lines", "doubled_last_value", "initials_after_first", "first_of_pairs", "value_per_line",
    };
    // The lists cover: no argument, empty texts, three INT_MAX values whose sum wraps, INT_MIN
    // with -1, saturating long texts of both signs, and 10000-character texts of digits and of
    // letters. The last list is 300 copies of INT_MAX, so every summing program overflows.
    // first_ten_sum also overflows, since ten copies already pass INT_MAX.
    const std::vector<std::vector<std::string>> extremes = {
        {},
        {""},
        {"", ""},
        {"2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "-1"},
        {big, "-" + big, big},
        {std::string(10000, '7'), std::string(10000, 'x'), ""},
        std::vector<std::string>(300, "2147483647"),
    };
    // How the programs and the lists are combined into runs is up to harness::runs_over.
    return harness::runs_over(programs, extremes);
}

// This is built during static initialization, before main parses --program, from the literals in
// probe_runs.
const std::vector<Run> probe_table = probe_runs();

}  // namespace

// Each table gets its own suite name. main rejects any test that maps to no program, and table
// rows map through their .program.
HARNESS_TABLE(ArgumentListSums, sum_table);
// The per-line programs of line_table.
HARNESS_TABLE(ArgumentListLines, line_table);
// member_table's programs, which pick out single arguments or exit codes.
HARNESS_TABLE(ArgumentListMembers, member_table);
// The probes take Run values, not Case values, so they carry arguments but no expected output.
HARNESS_PROBES(ArgumentListProbes, probe_table);
