// Programs that print fixed text or fixed number sequences, mostly ignoring
// their arguments, and a few small oddities: a program that does nothing, one
// whose status is the length of its output, one that reads numbers from
// standard input.
#include <climits>
#include <string>

#include "harness/harness.hpp"

using harness::Case;
using harness::Run;

namespace {

std::string lines_from(int first, int last) {
    std::string s;
    for (int i = first; i <= last; i++) s += std::to_string(i) + "\n";
    return s;
}

// The expected text of program_listing_text, with tab indents and no final newline. The table
// expects the exit status to equal its byte count, 145.
const std::string listing =
    "Program:\n\t#include <stdio.h>\n\tint main() {\n\t\t// Code for target-specific optimizations goes here,\n"
    "\t\t// such as: \n\t\tif(x > 10){\n\t\t    tso = 1;}\n\t}";

// Five lines, each square printed with %f's six decimals.
const std::string squares =
    "1 squared is 1.000000\n2 squared is 4.000000\n3 squared is 9.000000\n"
    "4 squared is 16.000000\n5 squared is 25.000000\n";

const std::string pattern = "hel010101\nl01010101\noa = 5, b = \"hello\", c = 1819043176\n";

// One Input line is followed by five Modified string lines. Only the first two steps change the
// text, upper-casing the h and then turning e into 3; the last three repeat H3llo.
const std::string leet =
    "Input: hello\nModified string: Hello\nModified string: H3llo\nModified string: H3llo\n"
    "Modified string: H3llo\nModified string: H3llo\n";

// Programs whose output does not depend on their arguments. Rows without args run with none, and
// notes mark where given arguments are ignored.
const std::vector<Case> constant_table = {
    {.program = "empty_program", .args = {"x"}, .note = "prints nothing"},
    {.program = "one_to_ten_lines", .out = lines_from(1, 10)},
    {.program = "zero_to_nine_lines", .args = {"5"}, .out = lines_from(0, 9), .note = "arguments ignored"},
    {.program = "zero_to_999_lines", .out = lines_from(0, 999), .note = "1000 lines"},
    {.program = "looping_ten_times", .out = harness::repeat("Looping...\n", 10)},
    {.program = "hello_world_no_newline", .out = "Hello, World!", .note = "no final newline"},
    {.program = "fixed_comparison_line", .out = "5 is less than or equal to 10\n"},
    {.program = "program_listing_text", .out = listing, .status = 145, .note = "status is the byte count"},
    {.program = "null_read_fault", .status = 1, .note = "nothing printed, failure status"},
    {.program = "hello_world_suffix_line", .out = "Input:\nHello world\n"},
    {.program = "hello_leet_steps", .out = leet},
    {.program = "unset_input_output_echo", .out = "Input: \nOutput: \n", .note = "buffers are empty"},
    {.program = "unset_input_zero_length", .out = "Input: \nLength: 0\n", .note = "buffer is empty"},
    {.program = "cosh_table_three", .out = "cosh(1) = 1.543081\ncosh(2) = 3.762196\ncosh(3) = 10.067662\n"},
};

// In stdin_numbers_argument_words_sum each argument counts as a four-byte little-endian word,
// padded with zero: "abcd" is 0x64636261 = 1684234849 and "ab" is 0x6261 = 25185, which sum to
// 1684260034. "A" is 65, so ten give 650 and nine give 585. For five_number_slots, -2147483649
// keeps the low 32 bits 2147483647, and two_function_outputs doubles 2147483647 to 0xFFFFFFFE,
// which is -2.
const std::vector<Case> argument_table = {
    // The usage line counts arguments and names the program as started.
    {.program = "leading_vowel_run_count", .out = "Usage: ./leading_vowel_run_count <string>\n", .status = 1,
     .note = "no argument"},
    {.program = "leading_vowel_run_count", .args = {"a", "b"}, .out = "Usage: /x/lv <string>\n", .status = 1,
     .argv0 = "/x/lv", .note = "two arguments"},
    {.program = "leading_vowel_run_count", .args = {"banana"},
     .out = "The input string \"banana\" contains 1 characters.\n", .note = "no leading vowel"},
    {.program = "leading_vowel_run_count", .args = {"AeB"}, .out = "The input string \"AeB\" contains 3 characters.\n",
     .note = "vowels of both cases"},
    {.program = "leading_vowel_run_count", .args = {"aeiouAEIOUy"},
     .out = "The input string \"aeiouAEIOUy\" contains 11 characters.\n", .note = "every vowel of either case"},
    {.program = "leading_vowel_run_count", .args = {""}, .out = "The input string \"\" contains 1 characters.\n"},

    {.program = "squares_after_arguments", .out = squares},
    {.program = "squares_after_arguments", .args = {"one", "two words"}, .out = "one\ntwo words\n" + squares,
     .note = "arguments first"},
    {.program = "squares_after_arguments", .args = {"one"}, .out = "one\n" + squares, .note = "one argument"},

    {.program = "hello_letters_pattern", .args = {"x"}, .out = pattern, .note = "no a-word"},
    {.program = "hello_letters_pattern", .args = {"x"}, .out = "abc\n" + pattern, .argv0 = "abc",
     .note = "invocation name counts"},
    {.program = "hello_letters_pattern", .args = {"b", "apple", "avocado"}, .out = "apple\n" + pattern,
     .note = "first a-word only"},
    {.program = "hello_letters_pattern", .args = {"b", "apple"}, .out = pattern, .note = "last word not looked at"},
    {.program = "hello_letters_pattern", .out = pattern, .argv0 = "abc", .note = "no argument: nothing looked at"},

    {.program = "five_number_slots", .out = "Input numbers:\n" + harness::repeat("Enter number 5:", 5)},
    {.program = "five_number_slots", .args = {"7"}, .out = "Input numbers:\n7 " + harness::repeat("Enter number 5:", 4),
     .note = "one argument"},
    {.program = "five_number_slots", .args = {"7", "-3"},
     .out = "Input numbers:\n7 -3 Enter number 5:Enter number 5:Enter number 5:"},
    {.program = "five_number_slots", .args = {"19", "-2147483649", "99"},
     .out = "Input numbers:\n19 2147483647 99 Enter number 5:Enter number 5:", .note = "atoi keeps the low 32 bits"},
    {.program = "five_number_slots", .args = {"1", "2", "3", "4"}, .out = "Input numbers:\n1 2 3 4 Enter number 5:",
     .note = "four arguments"},
    {.program = "five_number_slots", .args = {"1", "2", "3", "4", "5", "6"}, .out = "Input numbers:\n1 2 3 4 5 ",
     .note = "sixth ignored"},

    {.program = "two_function_outputs", .args = {"21"},
     .out = "The output of the first function is 21\nThe output of the second function is 42\n"},
    {.program = "two_function_outputs", .args = {"2147483647"},
     .out = "The output of the first function is 2147483647\nThe output of the second function is -2\n",
     .note = "doubling wraps"},
    {.program = "two_function_outputs",
     .out = "The output of the first function is 0\nThe output of the second function is 0\n",
     .note = "missing argument reads as 0"},

    {.program = "wide_scan_argument_counts", .note = "no argument: nothing"},
    {.program = "wide_scan_argument_counts", .args = {"42", "x1", " -7", "+", ""},
     .out = "42: 1\nx1: 0\n -7: 1\n+: 0\n: 0\n"},
    {.program = "wide_scan_argument_counts", .args = {"9", ":"}, .out = "9: 1\n:: 0\n",
     .note = "1 for a leading number, as the program has it: 9 is a digit, ':' just past it is not"},

    {.program = "stdin_numbers_argument_words_sum", .out = "Sum: 0\n", .note = "no argument"},
    {.program = "stdin_numbers_argument_words_sum", .args = {"abcd", "ab"}, .out = "%%d\nInput %%d\nSum: 1684260034\n",
     .input = "1 2\n", .note = "words of four bytes, short padded with zero"},
    {.program = "stdin_numbers_argument_words_sum", .args = {"A"}, .out = "Input %%d\nSum: 65\n",
     .note = "input missing"},
    {.program = "stdin_numbers_argument_words_sum",
     .args = {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"},
     .out = harness::repeat("%%d\n", 10) + "Sum: 650\n", .input = "1 2 3 4 5 6 7 8 9 10 11 12",
     .note = "past ten arguments: no Input line, eleventh ignored"},
    {.program = "stdin_numbers_argument_words_sum", .args = {"A", "A", "A", "A", "A", "A", "A", "A", "A", "A"},
     .out = harness::repeat("%%d\n", 9) + "Input %%d\nSum: 650\n", .note = "ten arguments"},
    {.program = "stdin_numbers_argument_words_sum", .args = {"A", "A", "A", "A", "A", "A", "A", "A", "A"},
     .out = harness::repeat("%%d\n", 8) + "Input %%d\nSum: 585\n"},
    {.program = "stdin_numbers_argument_words_sum", .args = {"\xff\xff\xff\x7f", "\x01"},
     .out = "%%d\nInput %%d\nSum: -2147483648\n", .note = "sum wraps"},
};

// Builds the runs for HARNESS_PROBES from the seven programs below, the six argument lists and one
// standard input text.
std::vector<Run> probe_runs() {
    const char* programs[] = {"leading_vowel_run_count", "squares_after_arguments", "hello_letters_pattern",
                              "five_number_slots", "two_function_outputs", "wide_scan_argument_counts",
                              "stdin_numbers_argument_words_sum"};
    // INT_MAX, INT_MIN, a 20-digit value beyond 64 bits, an empty argument, 10000 bytes, and no
    // argument at all.
    const std::vector<std::vector<std::string>> extremes = {
        {"2147483647"}, {"-2147483648"}, {"99999999999999999999"}, {""}, {std::string(10000, 'a')}, {},
    };
    // Every run gets the same input, which matters to stdin_numbers_argument_words_sum because it
    // reads numbers; it supplies 20-digit values of both signs.
    return harness::runs_over(programs, extremes, "99999999999999999999 -99999999999999999999");
}

// Built at static initialization after the tables above, before HARNESS_PROBES receives it.
const std::vector<Run> probe_table = probe_runs();

}  // namespace

HARNESS_TABLE(FixedOutputConstants, constant_table);
HARNESS_TABLE(FixedOutputArguments, argument_table);
HARNESS_PROBES(FixedOutputProbes, probe_table);

// With one argument there is one line, "%s: %d\n" with the argument and its
// count; which count is the program's own.
PROGRAM_TEST(WideScanArgumentCounts, OneArgumentOneLine, "wide_scan_argument_counts") {
    // The test checks only the shape of the line: the argument and ": " first, then an optional
    // minus and one or more digits, then the newline.
    harness::Outcome o = harness::run({.program = "wide_scan_argument_counts", .args = {"2147483647"}});
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.err, "");
    const std::string head = "2147483647: ";
    // This ASSERT and the next one end the test before substr, which needs both the head and the
    // final newline to be present.
    ASSERT_EQ(o.out.compare(0, head.size(), head), 0) << o.out;
    ASSERT_TRUE(o.out.ends_with("\n")) << o.out;
    // "2147483647: " is 12 bytes, so an output of "2147483647: 1\n", which is 14 bytes, gives a
    // count of 14 - 12 - 1 = 1 byte, "1".
    std::string count = o.out.substr(head.size(), o.out.size() - head.size() - 1);
    // Only one leading minus is dropped, so a negative count passes but "--1" does not.
    if (count.starts_with("-")) count.erase(0, 1);
    // !count.empty() rejects a line with nothing between ": " and the newline, or only a lone "-",
    // which find_first_not_of alone would accept.
    EXPECT_TRUE(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) << o.out;
}
