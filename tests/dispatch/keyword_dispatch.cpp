// Programs that answer fixed keywords given as arguments (or as their
// invocation name), and programs that read the clock, sleep or draw
// pseudo-random numbers.
#include <chrono>
#include <cstdio>

#include "harness/harness.hpp"

using harness::Case;

namespace {

// Ten thousand bytes of 'x', for cases that need an argument longer than the programs' small
// buffers, such as the 255 bytes that hello_substring_search keeps.
const std::string long_arg = harness::repeat("x", 10000);
// INT_MIN written out as text; its negation does not fit in an int.
const std::string int_min = "-2147483648";
// Twenty nines is more than 2^64 - 1 (18446744073709551615), so it does not fit even a 64-bit
// integer. The notes record what each program makes of it, for example -1 for hello_sleep_loop and
// INT_MIN for clang_name_rounding.
const std::string huge = "99999999999999999999";

// Gives n newline bytes and nothing else. slot_table_match prints one empty line for each matching
// slot, so a match count of k is expected as lines(k).
std::string lines(size_t n) { return std::string(n, '\n'); }

// v as "%.2f" prints it.
std::string two_decimals(double v) {
    // 400 bytes holds the longest text the rows pass in: 3e307 prints as 308 integer digits plus
    // ".00", which is 311 bytes before the terminator. snprintf would cut anything longer.
    char text[400];
    snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Builds the argument-driven cases. Each row names the program, its arguments and the expected
// standard output, and sets .status where it expects something other than success. .argv0 replaces
// the invocation name, which the usage lines echo, as the "/opt/spe" and "clang" rows show.
std::vector<Case> keyword_cases() {
    // The usage lines name ./<program>, which is the invocation name when .argv0 is not set. A row
    // that sets .argv0 spells out its own usage text instead of reusing these.
    const std::string pair_usage = "Usage: ./string_pair_equality string1 string2\n";
    const std::string hello_usage = "Usage: ./hello_substring_search string\n";
    const std::string rounding_usage = "Usage: ./clang_name_rounding <number>\n";
    const std::string bash_usage = "Usage: ./bash_keyword_echo input\n";
    // clang_name_rounding prints one of these two lines before its result. is_clang appears only
    // when argv0 is exactly "clang"; "./clang", "clang++" and "Clang" all get not_clang.
    const std::string not_clang = "Sorry, your program has not passed static analysis by Clang yet.\n";
    const std::string is_clang = "Your program has passed static analysis by Clang.\n";
    // Unlike the other refusals, this one has no trailing newline, and the first help_debug_flags
    // row expects it exactly so.
    const std::string help_refusal = "Invalid input. Please provide only one argument.";
    const std::string sentence_refusal = "Invalid input. Please enter two strings to compare.\n";
    // Only exactly four arguments pass. With four, every weekday, an unknown day and even four
    // empty strings give the same hours line, so the fourth argument never changes the output.
    const std::string weekday_refusal = "Error: please provide 4 arguments.\n";
    const std::string hours = "Vosk worked 8 hours this week\n";

    // The clang_name_rounding rows fit value + 0.5 cut toward zero: 2.5 gives 3, -2.5 gives -2.0
    // and so -2, and 2147483646.5 gives 2147483647. A sum outside int, nan or inf is expected as
    // INT_MIN. For w_flag_positive_echo, only the low 32 bits of the count decide whether it is
    // positive: 4294967297 becomes 1 and passes, while 2147483648 becomes INT_MIN and is refused.
    return {
        {.program = "string_pair_equality", .out = pair_usage, .status = 1},
        {.program = "string_pair_equality", .args = {"a"}, .out = pair_usage, .status = 1},
        {.program = "string_pair_equality", .args = {"a", "a", "a"}, .out = pair_usage, .status = 1},
        {.program = "string_pair_equality", .out = "Usage: /opt/spe string1 string2\n", .status = 1,
         .argv0 = "/opt/spe"},
        {.program = "string_pair_equality", .args = {"same", "same"}, .out = "The two strings are equal.\n"},
        {.program = "string_pair_equality", .args = {"Same", "same"}, .out = "The two strings are not equal.\n"},
        {.program = "string_pair_equality", .args = {"abc", "abcd"}, .out = "The two strings are not equal.\n"},
        {.program = "string_pair_equality", .args = {"", ""}, .out = "The two strings are equal.\n"},
        {.program = "string_pair_equality", .args = {long_arg, long_arg}, .out = "The two strings are equal.\n"},
        {.program = "string_pair_equality", .args = {long_arg, long_arg + "y"},
         .out = "The two strings are not equal.\n"},

        // One empty line per slot matching argument 1 over 80 bytes; unused
        // slots are empty and match only an empty argument 1.
        {.program = "slot_table_match", .note = "no arguments: nothing to match"},
        {.program = "slot_table_match", .args = {"a"}, .out = lines(1)},
        {.program = "slot_table_match", .args = {"a", "b", "a", "A"}, .out = lines(2)},
        {.program = "slot_table_match", .args = {""}, .out = lines(256), .note = "every cleared slot matches"},
        {.program = "slot_table_match", .args = {"", "x", ""}, .out = lines(255)},
        {.program = "slot_table_match", .args = {std::string(80, 'x') + "A", std::string(80, 'x') + "B"},
         .out = lines(2), .note = "only 80 bytes compared"},
        {.program = "slot_table_match", .args = {std::string(79, 'x') + "A", std::string(79, 'x') + "B"},
         .out = lines(1), .note = "the 80th byte differs"},
        {.program = "slot_table_match", .args = {std::string(79, 'x'), std::string(80, 'x')}, .out = lines(1)},
        {.program = "slot_table_match", .args = std::vector<std::string>(300, "a"), .out = lines(256),
         .note = "arguments beyond the 256 slots are not stored"},
        {.program = "slot_table_match", .args = {long_arg, long_arg}, .out = lines(2)},

        {.program = "weekday_hours_report", .out = weekday_refusal, .status = 1},
        {.program = "weekday_hours_report", .args = {"a", "b", "c"}, .out = weekday_refusal, .status = 1},
        {.program = "weekday_hours_report", .args = {"a", "b", "c", "Monday", "e"}, .out = weekday_refusal,
         .status = 1},
        {.program = "weekday_hours_report", .args = {"a", "b", "c", "Saturday"}, .out = hours},
        {.program = "weekday_hours_report", .args = {"a", "b", "c", "Friday"}, .out = hours},
        {.program = "weekday_hours_report", .args = {"a", "b", "c", "Funday"}, .out = hours},
        {.program = "weekday_hours_report", .args = {"", "", "", ""}, .out = hours},

        {.program = "hello_substring_search", .out = hello_usage, .status = 1},
        {.program = "hello_substring_search", .args = {"hello", "x"}, .out = hello_usage, .status = 1},
        {.program = "hello_substring_search", .args = {"say hello there"}, .out = "String 'hello' found in input.\n"},
        {.program = "hello_substring_search", .args = {"hello"}, .out = "String 'hello' found in input.\n"},
        {.program = "hello_substring_search", .args = {"Hello"}, .out = "String 'hello' not found in input.\n"},
        {.program = "hello_substring_search", .args = {"hell"}, .out = "String 'hello' not found in input.\n"},
        {.program = "hello_substring_search", .args = {""}, .out = "String 'hello' not found in input.\n"},
        {.program = "hello_substring_search", .args = {std::string(250, 'x') + "hello"},
         .out = "String 'hello' found in input.\n", .note = "255 bytes: fits the buffer"},
        {.program = "hello_substring_search", .args = {std::string(251, 'x') + "hello"},
         .out = "String 'hello' not found in input.\n", .note = "256 bytes: the last byte is not kept"},
        {.program = "hello_substring_search", .args = {"hello" + long_arg}, .out = "String 'hello' found in input.\n"},
        {.program = "hello_substring_search", .args = {long_arg + "hello"},
         .out = "String 'hello' not found in input.\n"},

        {.program = "clang_flag_promotion", .out = "Invalid input.\n", .status = 1},
        {.program = "clang_flag_promotion", .args = {"--clang", "-"}, .out = "Invalid input.\n", .status = 1},
        {.program = "clang_flag_promotion", .args = {"--clang"},
         .out = "Performing static analysis...\nMemory-to-register promotion: Hello, world!\n"},
        {.program = "clang_flag_promotion", .args = {"-"}, .out = "Performing no optimization...\n"},
        {.program = "clang_flag_promotion", .args = {"--gcc"}},
        {.program = "clang_flag_promotion", .args = {"--clang "}},
        {.program = "clang_flag_promotion", .args = {"--"}},
        {.program = "clang_flag_promotion", .args = {""}},

        {.program = "help_debug_flags", .out = help_refusal, .status = 1, .note = "no newline"},
        {.program = "help_debug_flags", .args = {"-h", "--debug"}, .out = help_refusal, .status = 1},
        {.program = "help_debug_flags", .args = {"-h"}, .out = "Hello World!\nArguments: (null)\n"},
        {.program = "help_debug_flags", .args = {"--help"}, .out = "Hello World!\nArguments: (null)\n"},
        {.program = "help_debug_flags", .args = {"--debug"}, .out = "Hello World!\nDebug mode enabled.\n"},
        {.program = "help_debug_flags", .args = {"-x"}, .out = "Hello World!\nInvalid argument: -x\n", .status = 1},
        {.program = "help_debug_flags", .args = {"--HELP"}, .out = "Hello World!\nInvalid argument: --HELP\n",
         .status = 1},
        {.program = "help_debug_flags", .args = {""}, .out = "Hello World!\nInvalid argument: \n", .status = 1},

        {.program = "clang_name_rounding", .out = rounding_usage, .status = 1},
        {.program = "clang_name_rounding", .args = {"1", "2"}, .out = rounding_usage, .status = 1},
        {.program = "clang_name_rounding", .out = "Usage: clang <number>\n", .status = 1, .argv0 = "clang"},
        {.program = "clang_name_rounding", .args = {"2.5"}, .out = not_clang + "Result: 3\n"},
        {.program = "clang_name_rounding", .args = {"-2.5"}, .out = not_clang + "Result: -2\n"},
        {.program = "clang_name_rounding", .args = {"2.4"}, .out = is_clang + "Result: 2\n", .argv0 = "clang"},
        {.program = "clang_name_rounding", .args = {"1"}, .out = not_clang + "Result: 1\n", .argv0 = "./clang"},
        {.program = "clang_name_rounding", .args = {"1"}, .out = not_clang + "Result: 1\n", .argv0 = "clang++"},
        {.program = "clang_name_rounding", .args = {"1"}, .out = not_clang + "Result: 1\n", .argv0 = "Clang"},
        {.program = "clang_name_rounding", .args = {"abc"}, .out = not_clang + "Result: 0\n"},
        {.program = "clang_name_rounding", .args = {""}, .out = not_clang + "Result: 0\n"},
        {.program = "clang_name_rounding", .args = {"0x10"}, .out = not_clang + "Result: 16\n"},
        {.program = "clang_name_rounding", .args = {"2147483646.5"}, .out = not_clang + "Result: 2147483647\n"},
        {.program = "clang_name_rounding", .args = {"0.49999999999999994"}, .out = not_clang + "Result: 1\n",
         .note = "the largest double below 0.5, plus 0.5, rounds to 1 as a double"},
        {.program = "clang_name_rounding", .args = {"2147483647.5"}, .out = not_clang + "Result: -2147483648\n",
         .note = "beyond int: INT_MIN"},
        {.program = "clang_name_rounding", .args = {"-2147483648.9"}, .out = not_clang + "Result: -2147483648\n"},
        {.program = "clang_name_rounding", .args = {huge}, .out = not_clang + "Result: -2147483648\n"},
        {.program = "clang_name_rounding", .args = {"-1e300"}, .out = not_clang + "Result: -2147483648\n"},
        {.program = "clang_name_rounding", .args = {"nan"}, .out = not_clang + "Result: -2147483648\n"},
        {.program = "clang_name_rounding", .args = {"inf"}, .out = not_clang + "Result: -2147483648\n"},

        {.program = "argument_palindrome_check", .args = {"abca"}, .out = "abca is not a palindrome\n", .status = 1},
        {.program = "argument_palindrome_check", .args = {"ab"}, .out = "ab is not a palindrome\n", .status = 1},
        {.program = "argument_palindrome_check", .args = {"Abba"}, .out = "Abba is not a palindrome\n",
         .status = 1},
        {.program = "argument_palindrome_check", .args = {"abba"}, .out = "abba is a palindrome\n"},
        {.program = "argument_palindrome_check", .args = {"racecar"}, .out = "racecar is a palindrome\n"},
        {.program = "argument_palindrome_check", .args = {"a"}, .out = "a is a palindrome\n"},
        {.program = "argument_palindrome_check", .args = {""}, .out = " is a palindrome\n"},
        {.program = "argument_palindrome_check", .out = " is a palindrome\n", .note = "missing: the empty text"},
        {.program = "argument_palindrome_check", .args = {"aba", "xy"}, .out = "aba is a palindrome\n"},
        {.program = "argument_palindrome_check", .args = {long_arg}, .out = long_arg + " is a palindrome\n"},
        {.program = "argument_palindrome_check", .args = {std::string(5000, 'x') + "y" + std::string(4999, 'x')},
         .out = std::string(5000, 'x') + "y" + std::string(4999, 'x') + " is not a palindrome\n", .status = 1,
         .note = "differs at the middle pair"},

        {.program = "w_flag_positive_echo", .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"-w"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"-w", "5"}, .out = "The input is: -w\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "1"}, .out = "The input is: text\n"},
        {.program = "w_flag_positive_echo", .args = {"text", " 7z"}, .out = "The input is: text\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "3", "extra"}, .out = "The input is: text\n"},
        {.program = "w_flag_positive_echo", .args = {"", "5"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "0"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "-3"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "abc"}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", ""}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "2147483647"}, .out = "The input is: text\n"},
        {.program = "w_flag_positive_echo", .args = {"text", "2147483648"}, .out = "Invalid input!\n",
         .note = "wraps to INT_MIN"},
        {.program = "w_flag_positive_echo", .args = {"text", "4294967297"}, .out = "The input is: text\n",
         .note = "wraps to 1"},
        {.program = "w_flag_positive_echo", .args = {"text", int_min}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {"text", huge}, .out = "Invalid input!\n"},
        {.program = "w_flag_positive_echo", .args = {long_arg, "1"}, .out = "The input is: " + long_arg + "\n"},

        {.program = "bash_keyword_echo", .out = bash_usage, .status = 1},
        {.program = "bash_keyword_echo", .args = {"BASH", "BASH"}, .out = bash_usage, .status = 1},
        {.program = "bash_keyword_echo", .args = {"BASH"}, .out = "The input is 'BASH'\nThe input is BASH\n"},
        {.program = "bash_keyword_echo", .args = {"bash"}, .out = "The input is 'bash'\n"},
        {.program = "bash_keyword_echo", .args = {"BASH "}, .out = "The input is 'BASH '\n"},
        {.program = "bash_keyword_echo", .args = {"B"}, .out = "The input is 'B'\n"},
        {.program = "bash_keyword_echo", .args = {""}, .out = "The input is ''\n"},
        {.program = "bash_keyword_echo", .args = {"%s%d"}, .out = "The input is '%s%d'\n"},

        {.program = "fixed_sentence_compare", .out = sentence_refusal, .status = 1},
        {.program = "fixed_sentence_compare", .args = {"This is a test", "x"}, .out = sentence_refusal, .status = 1},
        {.program = "fixed_sentence_compare", .args = {"This is a test"}, .out = "The strings are the same\n"},
        {.program = "fixed_sentence_compare", .args = {"This is a test, really"},
         .out = "The strings are the same\n"},
        {.program = "fixed_sentence_compare", .args = {"This is a tes"}, .out = "The strings are different\n"},
        {.program = "fixed_sentence_compare", .args = {"this is a test"}, .out = "The strings are different\n"},
        {.program = "fixed_sentence_compare", .args = {"This is a tesT"}, .out = "The strings are different\n"},
        {.program = "fixed_sentence_compare", .args = {""}, .out = "The strings are different\n"},
        {.program = "fixed_sentence_compare", .args = {"This is a test" + long_arg},
         .out = "The strings are the same\n"},
    };
}

// Refusals and the runs of the service programs that neither sleep nor print
// a clock or random value.
std::vector<Case> service_cases() {
    // rand_burn_timer wants exactly one argument; with none, or with two, it prints this refusal
    // and fails.
    const std::string burn_refusal = "Error: incorrect number of arguments\n";
    const std::string loop_usage = "Usage: ./hello_sleep_loop <num>\n";
    const std::string sleep_usage = "Usage: ./sleep_seconds [delay]\n";
    // The hello_sleep_loop rows with a count of 0 or less expect no output and success. As the
    // notes say, 4294967296 wraps to 0 and huge to -1, so they print nothing either. Runs with a
    // positive count pause, so they are left to HelloSleepLoop below.
    return {
        {.program = "rand_burn_timer", .out = burn_refusal, .status = 1},
        {.program = "rand_burn_timer", .args = {"1", "2"}, .out = burn_refusal, .status = 1},

        {.program = "hello_sleep_loop", .out = loop_usage, .status = 1},
        {.program = "hello_sleep_loop", .args = {"1", "1"}, .out = loop_usage, .status = 1},
        {.program = "hello_sleep_loop", .out = "Usage: hsl <num>\n", .status = 1, .argv0 = "hsl"},
        {.program = "hello_sleep_loop", .args = {"0"}},
        {.program = "hello_sleep_loop", .args = {"-1"}},
        {.program = "hello_sleep_loop", .args = {int_min}},
        {.program = "hello_sleep_loop", .args = {"abc"}},
        {.program = "hello_sleep_loop", .args = {""}},
        {.program = "hello_sleep_loop", .args = {"4294967296"}, .note = "wraps to 0"},
        {.program = "hello_sleep_loop", .args = {huge}, .note = "wraps to -1"},

        {.program = "sleep_seconds", .out = sleep_usage, .status = 1},
        {.program = "sleep_seconds", .args = {"1", "1"}, .out = sleep_usage, .status = 1},
        {.program = "sleep_seconds", .out = "Usage: /x/ss [delay]\n", .status = 1, .argv0 = "/x/ss"},
    };
}

// These are built during static initialization, after long_arg, int_min and huge, which the cases
// read. Within one file, declaration order is construction order, so these lines must stay below
// those constants.
const std::vector<Case> keyword_table = keyword_cases();
const std::vector<Case> service_table = service_cases();

// Elapsed time on the monotonic clock, in fractional seconds. It spans the whole child run,
// including start-up and exit, so it can only exceed the time the program itself spent.
double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `program` with `args` and a short time limit.
harness::Outcome quick(const std::string& program, std::vector<std::string> args, double limit = 3) {
    // args is taken by value and moved into the run, so callers may pass temporaries. The 3-second
    // default is ample for the one-second pauses tested here.
    return harness::run({.program = program, .args = std::move(args), .timeout_seconds = limit});
}

}  // namespace

// Clock, sleep and random-number programs.
HARNESS_LABELS(timed_argument_sum, timing nondeterministic)
HARNESS_LABELS(rand_burn_timer, timing nondeterministic)
HARNESS_LABELS(unseeded_random_digit, nondeterministic)
HARNESS_LABELS(hello_sleep_loop, timing)
HARNESS_LABELS(sleep_seconds, timing slow)
HARNESS_VARIES(timed_argument_sum, R"(Time taken: ([0-9]+\.[0-9]{6})s\n)");
// Only whole seconds match, because the regex requires .000000 after the captured digits.
// ReportsWholeSeconds reads that capture as the count.
HARNESS_VARIES(rand_burn_timer, R"(Elapsed time: ([0-9]+)\.000000 seconds\n)");
// The capture is the drawn number; UnseededRandomDigit checks that it is from 1 to 10 and the same
// on every run.
HARNESS_VARIES(unseeded_random_digit, R"(Random Number: ([0-9]+)\n)");

// Both tables were filled during static initialization above and are handed to HARNESS_TABLE under
// these suite names.
HARNESS_TABLE(KeywordDispatchers, keyword_table);
HARNESS_TABLE(ServiceRefusals, service_table);

// Each row gives the arguments, the sum as the program prints it with two decimals, and the
// optimized result, which in every row is five times the sum: 6.00 gives 30.000000.
PROGRAM_TEST(TimedArgumentSum, SumsAtMostNineArguments, "timed_argument_sum") {
    struct Row {
        std::vector<std::string> args;
        std::string sum, result;
    };
    // Unparsable text adds 0 and a numeric prefix counts, so -1.5 + 0 + 0 + 0.25 is -1.25, and
    // five times that is -6.25. long_arg, all x's, adds 0 and huge adds 1e20, which prints in full
    // as 100000000000000000000.00.
    const Row rows[] = {
        {{}, "0.00", "0.000000"},
        {{"1", "2", "3"}, "6.00", "30.000000"},
        {std::vector<std::string>(12, "1"), "9.00", "45.000000"},  // the 10th to 12th are not added
        {{"-1.5", "abc", "", "0.25x"}, "-1.25", "-6.250000"},
        {{"1e308", "1e308"}, "inf", "inf"},
        {{"3e307"}, two_decimals(3e307), "inf"},  // 10 times the sum overflows to inf as a double
        {{long_arg, huge}, "100000000000000000000.00", "500000000000000000000.000000"},
    };
    for (const Row& row : rows) {
        harness::Outcome o = quick("timed_argument_sum", row.args);
        EXPECT_EQ(o.status, 0) << o.describe();
        EXPECT_EQ(o.err, "");
        // The test expects harness::fixed to put <varies> where the HARNESS_VARIES regex captured
        // the time, so the rest of the three lines is compared byte for byte.
        EXPECT_EQ(harness::fixed("timed_argument_sum", o.out),
                  "The sum is " + row.sum + "\nTime taken: <varies>s\nOptimized result: " + row.result + "\n");
        // If the time line is missing, ASSERT_EQ ends the whole test, not only this row, before
        // stod would read times[0] from an empty vector.
        std::vector<std::string> times = harness::varying("timed_argument_sum", o.out);
        ASSERT_EQ(times.size(), 1u) << harness::escape(o.out);
        double taken = std::stod(times[0]);
        EXPECT_GE(taken, 0.0);
        EXPECT_LT(taken, 0.5) << "two readings in a row";
    }
}

PROGRAM_TEST(RandBurnTimer, ReportsWholeSeconds, "rand_burn_timer") {
    // The counts here are zero, positive, negative, empty, unparsable, INT_MIN, a value past 64
    // bits and 2^32. Every one must exit with status 0 and report at most one second, so no count
    // may make the program run long.
    for (const std::string& n : std::vector<std::string>{"0", "1000", "-5", "", "abc", int_min, huge, "4294967296"}) {
        harness::Outcome o = quick("rand_burn_timer", {n});
        EXPECT_EQ(o.status, 0) << n << ": " << o.describe();
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(harness::fixed("rand_burn_timer", o.out), "Elapsed time: <varies>.000000 seconds\n") << n;
        std::vector<std::string> seconds = harness::varying("rand_burn_timer", o.out);
        ASSERT_EQ(seconds.size(), 1u) << n << ": " << harness::escape(o.out);
        // A limit of 1 rather than 0 allows for a run that crosses a second boundary between the
        // program's two clock readings.
        EXPECT_LE(std::stoi(seconds[0]), 1) << n;
    }
}

// The arguments, whatever they are, must not change the printed number. The first run's full
// output becomes the reference for the others.
PROGRAM_TEST(UnseededRandomDigit, SameValueFromOneToTenOnEveryRun, "unseeded_random_digit") {
    std::string first;
    // Five argument lists, from none through a 20-digit value to an unparsable word plus an extra
    // argument.
    for (std::vector<std::string> args : {std::vector<std::string>{}, {"5"}, {huge}, {"abc", "x"}, {""}}) {
        harness::Outcome o = quick("unseeded_random_digit", args);
        EXPECT_EQ(o.status, 0) << o.describe();
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(harness::fixed("unseeded_random_digit", o.out), "Random Number: <varies>\n");
        std::vector<std::string> drawn = harness::varying("unseeded_random_digit", o.out);
        ASSERT_EQ(drawn.size(), 1u) << harness::escape(o.out);
        int value = std::stoi(drawn[0]);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10);
        // If the first run failed and printed nothing, first stays unset, so the next run becomes
        // the reference instead of every run being compared with an empty text.
        if (first.empty()) first = o.out;
        EXPECT_EQ(o.out, first) << "the unseeded generator gives the same number";
    }
}

// A count of 1 means one greeting and one pause. took covers the whole child run, so 0.95 leaves a
// margin for reading the clock while still failing a run that skipped the pause.
PROGRAM_TEST(HelloSleepLoop, GreetsThenPausesASecond, "hello_sleep_loop") {
    auto start = std::chrono::steady_clock::now();
    harness::Outcome o = quick("hello_sleep_loop", {"1"});
    double took = seconds_since(start);
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.out, "Hello, world!\n");
    EXPECT_EQ(o.err, "");
    EXPECT_GE(took, 0.95);
}

// The program prints nothing, so the elapsed time is the only evidence of the sleep.
PROGRAM_TEST(SleepSeconds, SleepsTheGivenSeconds, "sleep_seconds") {
    auto start = std::chrono::steady_clock::now();
    harness::Outcome o = quick("sleep_seconds", {"1"});
    double took = seconds_since(start);
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
    EXPECT_GE(took, 0.95);
}

// -4294967295 has 1 in its low 32 bits, so this list requires that a negative delay end quickly
// even where its truncated value alone would give a one-second sleep.
PROGRAM_TEST(SleepSeconds, NegativeAndNonNumericCountsDoNotSleep, "sleep_seconds") {
    // A negative count must not turn into a sleep of billions of seconds.
    const std::vector<std::string> delays = {"0", "-1", "-4294967295", "", "abc", int_min, "-" + huge};
    // start is taken again for each delay, so a slow run does not count against the next one.
    for (const std::string& delay : delays) {
        auto start = std::chrono::steady_clock::now();
        harness::Outcome o = quick("sleep_seconds", {delay});
        // A run stopped at the 3-second limit would also fail the timing check below; checking
        // timed_out first names the cause.
        EXPECT_FALSE(o.timed_out) << delay;
        EXPECT_EQ(o.status, 0) << delay << ": " << o.describe();
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "");
        EXPECT_LT(seconds_since(start), 0.9) << delay;
    }
}

PROGRAM_TEST(SleepSeconds, LargeCountsKeepTheirLow32Bits, "sleep_seconds") {
    // 2^32 seconds is a count of 0 for sleep, 2^32 + 1 a count of 1 second;
    // 2^32 - 1 is a real sleep of about 136 years.
    auto start = std::chrono::steady_clock::now();
    harness::Outcome o = quick("sleep_seconds", {"4294967296"});
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_LT(seconds_since(start), 0.9);
    // start is reset so that the second run's time leaves out the first run.
    start = std::chrono::steady_clock::now();
    o = quick("sleep_seconds", {"4294967297"});
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_GE(seconds_since(start), 0.95);
    // A 0.4-second limit is enough to show the program is still asleep, and it avoids waiting the
    // full 3-second default for a run that would not end on its own.
    EXPECT_TRUE(quick("sleep_seconds", {"4294967295"}, 0.4).timed_out);
}
