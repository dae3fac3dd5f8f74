// Programs that prompt for one value, a few values or one line on standard
// input and report on it; some take the value from an argument instead.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "harness/decimal_reads.hpp"
#include "harness/harness.hpp"

using harness::Case;
using harness::repeat;

namespace {

// Twenty nines, beyond the range of a 64-bit long long; used wherever a read or an argument has to
// overflow every integer type.
const std::string big = "99999999999999999999";  // 20 digits

// Reads of "%d": what is consumed, and the value kept for numbers out of range
// (the low 32 bits of the number saturated to 64 bits).
std::vector<Case> integer_read_cases() {
    // Prompt and label of entered_number_echo; every echo row expects this text, then the value,
    // then one newline.
    const std::string p = "Enter a number: The entered number is ";
    // The expected value is passed as text, so rows can state wrapped results directly:
    // "2147483648" is 2^31 and shows as -2147483648, and "4294967297" is 2^32 + 1 and shows as 1.
    // big saturates to 2^63 - 1, whose low 32 bits are all ones, giving -1. -big saturates to
    // -2^63, whose low 32 bits are 0.
    auto echo = [&](std::string in, std::string value, std::string note = "") {
        return Case{.program = "entered_number_echo", .out = p + value + "\n", .input = in, .note = note};
    };
    // in is the standard input, t the term count as the program prints it back, and sum the result
    // to two decimals. The terms are (i + 1) / (2i + 3) for i from 0, so "1" gives 1/3 = 0.33 and
    // "2" gives 1/3 + 2/5 = 0.733, shown as 0.73. A negative count or empty input adds no term and
    // prints 0.00.
    auto series = [](std::string in, std::string t, std::string sum) {
        return Case{.program = "fraction_series_sum",
                    .out = "Enter the number of terms in the sum: The sum of the first " + t +
                           " terms in the sequence is: " + sum + "\n",
                    .input = in};
    };
    // silent_pair_adder wraps like an int: 2147483647 + 1 is -2147483648. In "4,5" the comma stops
    // the second read, so that value stays 0. count_up_to_input prints nothing for 0, a negative
    // count, a failed read or no input. In those same cases newline_repeater and
    // repeat_line_countdown print only their prompt.
    return {
        echo("12\n", "12"), echo("", "0", "no input"), echo("x5\n", "0", "not a number"),
        echo(" \t\n\n  -34 rest", "-34"), echo("+7", "7"), echo("-", "0", "sign only"), echo("3.9", "3"),
        echo("2147483647", "2147483647"), echo("-2147483648", "-2147483648"),
        echo("2147483648", "-2147483648", "wraps"), echo("4294967297", "1"),
        echo(big, "-1", "saturates, then low 32 bits"), echo("-" + big, "0"),
        echo(repeat("7", 10000), "-1", "10 000 digits"),

        {.program = "silent_pair_adder", .out = "The sum of 2 and 3 is: 5\n", .input = "2 3\n"},
        {.program = "silent_pair_adder", .out = "The sum of 4 and 5 is: 9\n", .input = "4\n\n  5"},
        {.program = "silent_pair_adder", .out = "The sum of 2147483647 and 1 is: -2147483648\n",
         .input = "2147483647 1"},
        {.program = "silent_pair_adder", .out = "The sum of -2147483648 and -1 is: 2147483647\n",
         .input = "-2147483648 -1"},
        {.program = "silent_pair_adder", .out = "The sum of 4 and 0 is: 4\n", .input = "4,5", .note = "second unread"},
        {.program = "silent_pair_adder", .out = "The sum of 0 and 0 is: 0\n"},

        {.program = "count_up_to_input", .out = "1\n2\n3\n", .input = "3\n"},
        {.program = "count_up_to_input", .out = "1\n", .input = "1"},
        {.program = "count_up_to_input", .input = "0"},
        {.program = "count_up_to_input", .input = "-2147483648"},
        {.program = "count_up_to_input", .input = "x"},
        {.program = "count_up_to_input"},

        {.program = "newline_repeater", .out = "Enter the number: \n\n\n", .input = "3"},
        {.program = "newline_repeater", .out = "Enter the number: " + std::string(19, '\n'), .input = "19"},
        {.program = "newline_repeater", .out = "Enter the number: " + std::string(10000, '\n'), .input = "10000"},
        {.program = "newline_repeater", .out = "Enter the number: ", .input = "-4"},
        {.program = "newline_repeater", .out = "Enter the number: "},

        {.program = "repeat_line_countdown", .out = "Enter a number (0 to quit): " + repeat("Hello, World!\n", 3),
         .input = "3\n"},
        {.program = "repeat_line_countdown", .out = "Enter a number (0 to quit): ", .input = "0\n"},
        {.program = "repeat_line_countdown", .out = "Enter a number (0 to quit): ", .input = "-5\n",
         .note = "negative count"},
        {.program = "repeat_line_countdown", .out = "Enter a number (0 to quit): ", .input = "-2147483648"},
        {.program = "repeat_line_countdown", .out = "Enter a number (0 to quit): "},

        series("1", "1", "0.33"), series("2", "2", "0.73"), series("10", "10", "4.41"),
        series("1000000", "1000000", "499996.56"), series("-5", "-5", "0.00"), series("", "0", "0.00"),
        // Every term and partial sum rounded to a double: kept any wider, the sum
        // would show 1255869.83.
        series("2511747", "2511747", "1255869.82"),

        {.program = "fixed_result_reader", .out = "Result: 0.00\n", .input = "5\n"},
        {.program = "fixed_result_reader", .out = "Result: 0.00\n"},
        {.program = "silent_integer_reader", .out = "Enter an integer: ", .input = "5\n"},
        {.program = "silent_integer_reader", .out = "Enter an integer: ", .input = repeat("9", 10000)},
        {.program = "silent_integer_reader", .out = "Enter an integer: "},
    };
}

// Two or three values read in one format, with arguments checked after the read.
std::vector<Case> multi_value_cases() {
    // count_then_date first prints 0 up to one less than its only argument, then the day, the
    // month padded to two places and the year padded to four: "3" with "3/4/2023" prints 0, 1, 2
    // and then 3-04-2023. The padding counts the minus sign within the width, so -2 shows as -2
    // and -3 as -003.
    const std::string date = "The date is ";
    // Whether hex_guarded_adder prints the sum depends on both its argument and argv0, as the rows
    // list them. "a" with the default argv0, "g" and an empty argument all get the refusal after
    // the prompt. The sum wraps as an int, and a missing second number reads as 0.
    const std::string add = "Enter two numbers to add: ";
    // subtract_prompt reads both numbers before it looks at its arguments, so even a usage error
    // prints the prompt first. It then prints a - b, wrapping as an int: -2147483648 - 1 gives
    // 2147483647.
    const std::string sub = "Enter two numbers: ";
    // Given, with status 1, for no argument or for a single one.
    const std::string sub_usage = "Please enter a valid input. Usage: ./subtract_prompt <number> <operator>\n";
    // Given, with status 1, for a second argument of "+" or the empty string; "-" and "-x" both
    // pass.
    const std::string sub_op = "Invalid operator. Usage: ./subtract_prompt <number> <operator>\n";
    return {
        {.program = "count_then_date", .args = {"3"}, .out = "0\n1\n2\n" + date + "3-04-2023.\n", .input = "3/4/2023"},
        {.program = "count_then_date", .args = {"0"}, .out = date + "1-02-0003.\n", .input = "1/2/3\n"},
        {.program = "count_then_date", .args = {"-2147483648"}, .out = date + "-1--2--003.\n", .input = "-1/-2/-3"},
        {.program = "count_then_date", .args = {"2"}, .out = "0\n1\n" + date + "0-00-0000.\n", .note = "no input"},
        {.program = "count_then_date", .args = {"x"}, .out = date + "3-00-0000.\n", .input = "3 /4/2023",
         .note = "a blank before the slash stops the read"},
        {.program = "count_then_date", .args = {"1"}, .out = "0\n" + date + "12-05-0000.\n", .input = "12/ 5/x"},
        {.program = "count_then_date", .out = "Usage: ./count_then_date <input>\n", .status = 1},
        {.program = "count_then_date", .args = {"1", "2"}, .out = "Usage: ./count_then_date <input>\n", .status = 1},

        {.program = "hex_guarded_adder", .args = {"a"}, .out = add + "Please enter two numbers.\n", .input = "1 2"},
        {.program = "hex_guarded_adder", .args = {"f"}, .out = add + "The sum of 1 and 2 is 3\n", .input = "1 2",
         .argv0 = "a.out"},
        {.program = "hex_guarded_adder", .args = {"f"}, .out = add + "The sum of -1 and 2 is 1\n", .input = "-1 2",
         .argv0 = "a.out"},
        {.program = "hex_guarded_adder", .args = {"B", "g"},
         .out = add + "The sum of 2147483647 and 1 is -2147483648\n",
         .input = "2147483647\n1\n", .argv0 = "9x"},
        {.program = "hex_guarded_adder", .args = {"ab"}, .out = add + "The sum of 5 and 0 is 5\n", .input = "5",
         .argv0 = "e"},
        {.program = "hex_guarded_adder", .args = {"g"}, .out = add + "Please enter two numbers.\n", .input = "1 2",
         .argv0 = "a.out"},
        {.program = "hex_guarded_adder", .args = {""}, .out = add + "Please enter two numbers.\n", .argv0 = "a.out"},
        {.program = "hex_guarded_adder", .out = add + "Please enter two numbers.\n", .input = "1 2", .argv0 = "a.out",
         .note = "missing argument"},
        {.program = "hex_guarded_adder", .args = {"a"}, .out = add + "Please enter two numbers.\n", .argv0 = ""},

        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "9 - 4 = 5\n", .input = "9 4"},
        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "10 - 4 = 6\n", .input = "10 4"},
        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "0 - 4 = -4\n", .input = "0 4"},
        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "-1 - 4 = -5\n", .input = "-1 4"},
        {.program = "subtract_prompt", .args = {"x", "-x", "y"}, .out = sub + "-2147483648 - 1 = 2147483647\n",
         .input = "-2147483648 1"},
        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "7 - 0 = 7\n", .input = "7"},
        {.program = "subtract_prompt", .args = {"5", "-"}, .out = sub + "0 - 0 = 0\n"},
        {.program = "subtract_prompt", .args = {"5"}, .out = sub + sub_usage, .status = 1, .input = "9 4"},
        {.program = "subtract_prompt", .out = sub + sub_usage, .status = 1},
        {.program = "subtract_prompt", .args = {"5", "+"}, .out = sub + sub_op, .status = 1, .input = "9 4"},
        {.program = "subtract_prompt", .args = {"5", ""}, .out = sub + sub_op, .status = 1},
    };
}

// Values taken from the first argument (as by atoi or strtol) or from standard input.
std::vector<Case> argument_or_input_cases() {
    // integer_ops_prompt starts from its single argument, and a successful read replaces it.
    // Argument "3" with input 7 gives 7 + 5 = 12, 7 - 10 = -3, 7 * 2 = 14 and 7 / 3 = 2, while
    // "9x" with unreadable input keeps 9. Sum and product wrap as ints, so 2147483647 gives
    // -2147483644 and -2.
    const std::string ops = "Input integer: ";
    // Printed with status 1 unless exactly one argument is given.
    const std::string ops_usage = "Usage: ./integer_ops_prompt <integer>\n";
    // Any negative value ends the program with status 1. It may come from the argument
    // ("2147483648" wraps to -2147483648) or from the read (big reads as -1). Zero is allowed.
    const std::string neg = ops + "Negative input is not supported.\n";
    // leading_digit_char prints the character '0' plus the value's leading digit, and that digit
    // keeps the sign: -472 has leading digit -4, and '0' - 4 is ','. With no argument it reads the
    // value instead, so -1 gives '/', and -2147483649, whose low 32 bits are 2147483647, gives
    // '2'.
    const std::string lead = "Integer to character conversion: ";
    // argument_match_check compares the read number with its first argument converted to an int.
    // It prints the argument's text either way, with no final newline. "4294967338" is 2^32 + 42,
    // so it matches 42, and "abc" converts to 0 and matches a read of nothing.
    const std::string match = "Enter the number:";
    // Follows the argument's text when the two values differ.
    const std::string no_match = " is not a valid input number. Please enter an integer.";
    // square_prompt keeps its argument when the read fails: with argument 6, "3" gives 9 but "x"
    // gives 36. The square wraps as an int, so 46341 squared, 2147488281, shows as -2147479015,
    // and -2147483648 squared, 2^62, shows as 0.
    const std::string square = "Enter a number: The square of ";
    // binary_digit_prompt prints both prompts, then converts its argument's base-2 digits up to
    // the first other character into an int, so "1021" is read as 10, giving 2. Thirty-one ones
    // give 2147483647 and a one with 31 zeros gives -2147483648. With 33 digits only the last 32
    // count, so a one with 32 zeros gives 0.
    const std::string bin = "Enter a number: Enter a binary number: Decimal: ";
    // Printed for no argument, an empty argument or two arguments.
    const std::string bin_usage = "Enter a number: Usage: ./binary_digit_prompt <binary-number>\n";
    // pi_value_prompt prompts as many times as its first argument says and prints the last value
    // read with six decimals. Failed reads keep the previous value. "3.14x" reads as 3.14 and
    // leaves the x to fail the next read. 1e400 overflows a double to inf. A count of 0, or no
    // argument, prints 0.000000 with no prompt.
    const std::string pi = "The value of pi is: ";
    // Builds n prompts numbered from 1 and passes n as the only argument. Argument 0 gives no
    // prompt and reports 0, and a negative count is reported as given.
    auto unique = [](int n, std::string in, std::string count, std::string note = "") {
        std::string prompts;
        for (int i = 1; i <= n; ++i) prompts += "Input " + std::to_string(i) + ": ";
        return Case{.program = "unique_inputs_counter", .args = {std::to_string(n)},
                    .out = prompts + "The maximum number of unique inputs is " + count + "\n",
                    .input = in,
                    .note = note};
    };
    // parity_prompt and number_or_prompt use the argument when there is one and read only without
    // it. Parity is taken from the converted value, so big is odd and "abc", converting to 0, is
    // even. number_or_prompt shows "-3x" as -3 and "2147483648" wrapped to -2147483648.
    // digit_code_check prints the number back only for 48 to 57, the ASCII codes of '0' to '9',
    // and otherwise names its argument.
    return {
        {.program = "integer_ops_prompt", .args = {"3"},
         .out = ops + "Sum: 12\nDifference: -3\nProduct: 14\nQuotient: 2\n",
         .input = "7\n"},
        {.program = "integer_ops_prompt", .args = {"9x"},
         .out = ops + "Sum: 14\nDifference: -1\nProduct: 18\nQuotient: 3\n",
         .input = "abc", .note = "argument stands"},
        {.program = "integer_ops_prompt", .args = {"1"},
         .out = ops + "Sum: 17\nDifference: 2\nProduct: 24\nQuotient: 4\n",
         .input = "12abc"},
        {.program = "integer_ops_prompt", .args = {"0"},
         .out = ops + "Sum: -2147483644\nDifference: 2147483637\nProduct: -2\nQuotient: 715827882\n",
         .input = "2147483647"},
        {.program = "integer_ops_prompt", .args = {"3"}, .out = neg, .status = 1, .input = "-1\n"},
        {.program = "integer_ops_prompt", .args = {"7"},
         .out = ops + "Sum: 5\nDifference: -10\nProduct: 0\nQuotient: 0\n",
         .input = "0", .note = "zero is not negative"},
        {.program = "integer_ops_prompt", .args = {"-5"}, .out = neg, .status = 1},
        {.program = "integer_ops_prompt", .args = {"2147483648"}, .out = neg, .status = 1, .note = "argument wraps"},
        {.program = "integer_ops_prompt", .args = {"3"}, .out = neg, .status = 1, .input = big},
        {.program = "integer_ops_prompt", .out = ops_usage, .status = 1},
        {.program = "integer_ops_prompt", .args = {"1", "2"}, .out = ops_usage, .status = 1},

        {.program = "leading_digit_char", .args = {"472"}, .out = "Input string is: 472\n" + lead + "4\n"},
        {.program = "leading_digit_char", .args = {"-472"}, .out = "Input string is: -472\n" + lead + ",\n"},
        {.program = "leading_digit_char", .args = {"0"}, .out = "Input string is: 0\n" + lead + "0\n"},
        {.program = "leading_digit_char", .args = {"2147483647", "x"}, 
         .out = "Input string is: 2147483647\n" + lead + "2\n"},
        {.program = "leading_digit_char", .args = {"-2147483648"}, 
         .out = "Input string is: -2147483648\n" + lead + ".\n"},
        {.program = "leading_digit_char", .out = "Please enter a valid integer value: " + lead + "9\n", .input = "987"},
        {.program = "leading_digit_char", .out = "Please enter a valid integer value: " + lead + "/\n", .input = "-1",
         .note = "negative remainder"},
        {.program = "leading_digit_char", .out = "Please enter a valid integer value: " + lead + "2\n",
         .input = "-2147483649", .note = "low 32 bits: 2147483647"},
        {.program = "leading_digit_char", .out = "Please enter a valid integer value: " + lead + "0\n"},

        {.program = "parity_prompt", .args = {"3"}, .out = "Odd number\n"},
        {.program = "parity_prompt", .args = {"-3"}, .out = "Odd number\n"},
        {.program = "parity_prompt", .args = {"-2147483648"}, .out = "Even number\n"},
        {.program = "parity_prompt", .args = {big}, .out = "Odd number\n"},
        {.program = "parity_prompt", .args = {"abc"}, .out = "Even number\n"},
        {.program = "parity_prompt", .out = "Please enter a number: Odd number\n", .input = "7\n"},
        {.program = "parity_prompt", .out = "Please enter a number: Even number\n", .input = "x"},

        {.program = "number_or_prompt", .args = {"-3x"}, .out = "The input is -3\n", .input = "8"},
        {.program = "number_or_prompt", .args = {"2147483648"}, .out = "The input is -2147483648\n"},
        {.program = "number_or_prompt", .out = "Please enter a number: The input is 8\n", .input = "8"},
        {.program = "number_or_prompt", .out = "Please enter a number: The input is -1\n", .input = "-1"},
        {.program = "number_or_prompt", .out = "Please enter a number: The input is 0\n"},

        {.program = "square_prompt", .out = square + "7 is 49\n", .input = "7"},
        {.program = "square_prompt", .out = square + "90 is 8100\n", .input = "90"},
        {.program = "square_prompt", .out = square + "-1 is 1\n", .input = "-1"},
        {.program = "square_prompt", .args = {"6"}, .out = square + "3 is 9\n", .input = "3"},
        {.program = "square_prompt", .args = {"6"}, .out = square + "6 is 36\n", .input = "x"},
        {.program = "square_prompt", .out = square + "0 is 0\n"},
        {.program = "square_prompt", .out = square + "46341 is -2147479015\n", .input = "46341"},
        {.program = "square_prompt", .args = {"-2147483648"}, .out = square + "-2147483648 is 0\n"},

        {.program = "argument_match_check", .args = {"42"}, .out = match + "42 is a valid input number.",
         .input = "42"},
        {.program = "argument_match_check", .args = {"42abc"}, .out = match + "42abc is a valid input number.",
         .input = "42"},
        {.program = "argument_match_check", .args = {"4294967338"},
         .out = match + "4294967338 is a valid input number.",
         .input = "42", .note = "compared as an int"},
        {.program = "argument_match_check", .args = {"42"}, .out = match + "42" + no_match, .input = "41"},
        {.program = "argument_match_check", .args = {"abc"}, .out = match + "abc is a valid input number.",
         .note = "0 against 0"},
        {.program = "argument_match_check", .out = match + "(null) is a valid input number.", .input = "0",
         .note = "missing argument: 0"},
        {.program = "argument_match_check", .out = match + "(null)" + no_match, .input = "5"},

        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: 53 is an integer.", .input = "53"},
        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: 48 is an integer.", .input = "48"},
        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: 57 is an integer.", .input = "57"},
        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: x is not a valid integer input.",
         .input = "5"},
        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: x is not a valid integer input.",
         .input = "47"},
        {.program = "digit_code_check", .args = {"x"}, .out = "Enter a number: x is not a valid integer input.",
         .input = "58"},
        {.program = "digit_code_check", .out = "Enter a number: (null) is not a valid integer input.", .input = "5"},

        {.program = "argument_number_echo", .args = {"12"}, .out = "Enter a number: You entered 12\n", .input = "5"},
        {.program = "argument_number_echo", .args = {"2147483648"}, .out = "Enter a number: You entered -2147483648\n"},
        {.program = "argument_number_echo",
         .out = "Enter a number: Error: incorrect input. Please enter a number and use argv[0] to terminate."},
        {.program = "argument_number_echo", .args = {"1", "2"},
         .out = "Enter a number: Error: incorrect input. Please enter a number and use argv[0] to terminate."},

        {.program = "pi_value_prompt", .args = {"2"}, .out = repeat("Enter a number: ", 2) + pi + "3.141590\n",
         .input = "1.5 3.14159"},
        {.program = "pi_value_prompt", .args = {"3"}, .out = repeat("Enter a number: ", 3) + pi + "2.500000\n",
         .input = "2.5", .note = "failed reads keep the last value"},
        {.program = "pi_value_prompt", .args = {"2"}, .out = repeat("Enter a number: ", 2) + pi + "3.140000\n",
         .input = "3.14x 9"},
        {.program = "pi_value_prompt", .args = {"1"}, .out = "Enter a number: " + pi + "inf\n", .input = "1e400"},
        {.program = "pi_value_prompt", .args = {"10"}, .out = repeat("Enter a number: ", 10) + pi + "10.000000\n",
         .input = "1 2 3 4 5 6 7 8 9 10", .note = "a count of two digits"},
        {.program = "pi_value_prompt", .args = {"0"}, .out = "The value of pi is: 0.000000\n", .input = "5"},
        {.program = "pi_value_prompt", .out = "The value of pi is: 0.000000\n", .note = "missing argument"},

        {.program = "binary_digit_prompt", .args = {"101"}, .out = bin + "5\n",
         .input = "7\n1\n"},
        {.program = "binary_digit_prompt", .args = {"1021"}, .out = bin + "2\n"},
        {.program = "binary_digit_prompt", .args = {"abc"}, .out = bin + "0\n"},
        {.program = "binary_digit_prompt", .args = {repeat("1", 31)},
         .out = bin + "2147483647\n"},
        {.program = "binary_digit_prompt", .args = {"1" + repeat("0", 31)},
         .out = bin + "-2147483648\n"},
        {.program = "binary_digit_prompt", .args = {"1" + repeat("0", 32)},
         .out = bin + "0\n", .note = "33 digits: the last 32 count"},
        {.program = "binary_digit_prompt", .args = {repeat("1", 10000)},
         .out = bin + "-1\n", .input = repeat("x", 10000)},
        {.program = "binary_digit_prompt", .out = bin_usage},
        {.program = "binary_digit_prompt", .args = {""}, .out = bin_usage},
        {.program = "binary_digit_prompt", .args = {"1", "1"},
         .out = bin_usage},

        unique(4, "1 2 2 3", "5"),
        unique(4, "1 2 3 4", "7"),
        unique(4, "1 -1 2 3", "7"),
        unique(3, "1", "4", "unread values are 0"),
        unique(2, "x", "2", "a value that cannot be read counts as 0, as the program has it"),
        unique(1, "9", "1"),
        unique(2, "1 01", "2", "01 is 1"),
        {.program = "unique_inputs_counter", .args = {"0"}, .out = "The maximum number of unique inputs is 0\n"},
        {.program = "unique_inputs_counter", .args = {"-2147483648"},
         .out = "The maximum number of unique inputs is -2147483648\n"},
        {.program = "unique_inputs_counter", .out = "Usage: ./unique_inputs_counter <number of inputs>\n", .status = 1},
        {.program = "unique_inputs_counter", .args = {"1", "2"},
         .out = "Usage: ./unique_inputs_counter <number of inputs>\n", .status = 1},
    };
}

// The low 32 bits of a number, as an int.
int low32(long long v) { return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(v))); }

// Every program that shows the integer it read, on the reads of
// decimal_reads.hpp: number_or_prompt on all of them, the others on the main
// ones. A read that converts nothing is checked only where the variable is set
// beforehand, and counts only where the output stays short. Where two numbers
// are read, the second, -4, follows the text at once: the first read must
// leave its sign for the second.
std::vector<Case> decimal_read_cases() {
    using harness::DecimalRead;
    using Row = std::function<std::optional<Case>(const DecimalRead&)>;
    // Decimal text of an int, used for every value placed in the expected output.
    auto n = [](int v) { return std::to_string(v); };
    // The value a program holds after the read: what was read, or `before`.
    auto held = [](const DecimalRead& r, int before) { return r.converts ? r.as_int : before; };
    // A row that reads the text alone; it takes the read's note, so a failure names which read it
    // was.
    auto one = [](std::string program, const DecimalRead& r, std::string out, std::vector<std::string> args = {}) {
        return Case{.program = program, .args = args, .out = out, .input = r.text, .note = r.note};
    };
    // The -4 goes directly after the text with no blank, so the second read sees it only if the
    // first stops at the end of the number. The rows built with this skip reads that leave text
    // unconsumed.
    auto then_minus_4 = [](std::string program, const DecimalRead& r, std::string out, std::vector<std::string> args = {}) {
        return Case{.program = program, .args = args, .out = out, .input = r.text + "-4", .note = r.note};
    };
    // One line per number from 1 up to count, as count_up_to_input prints them: 3 gives
    // "1\n2\n3\n", and a count of 0 or less gives the empty string.
    auto lines_up_to = [&](int count) {
        std::string s;
        for (int i = 1; i <= count; ++i) s += n(i) + "\n";
        return s;
    };
    // number_or_prompt is checked on every read and starts from 0 when nothing converts; the other
    // programs are tried only on the main reads and their extra texts below.
    std::vector<Case> cases;
    for (const DecimalRead& r : harness::decimal_reads())
        cases.push_back(one("number_or_prompt", r, "Please enter a number: The input is " + n(held(r, 0)) + "\n"));

    // Each program's row for a read, if it has one, and the texts it is checked on besides the main ones.
    const std::vector<std::pair<Row, std::vector<std::string>>> programs = {
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts) return {};
             return one("entered_number_echo", r, "Enter a number: The entered number is " + n(r.as_int) + "\n");
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // Tested with != 0 because C++ gives a negative remainder for a negative odd value:
             // -3 % 2 is -1, so a test of == 1 would call it even.
             return one("parity_prompt", r,
                        std::string("Please enter a number: ") + (held(r, 0) % 2 != 0 ? "Odd number\n" : "Even number\n"));
         }, {"2147483647"}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             int v = held(r, 0);
             // The product is formed in 64 bits, where no product of two ints can overflow, and
             // then cut to its low 32 bits as the program's int multiply wraps: 46341 gives
             // 2147488281, shown as -2147479015.
             return one("square_prompt", r,
                        "Enter a number: The square of " + n(v) + " is " + n(low32(1LL * v * v)) + "\n");
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // 3 is the argument passed below; it stays when the read fails.
             int a = held(r, 3);
             // Zero passes; any negative held value is refused with status 1, and none of the four
             // results is printed.
             if (a < 0) {
                 Case refused = one("integer_ops_prompt", r, "Input integer: Negative input is not supported.\n", {"3"});
                 refused.status = 1;
                 return refused;
             }
             // Sum and product are widened before they are computed and then cut, since they can
             // exceed an int when a is large. a - 10 and a / 3 cannot overflow for a ≥ 0, and /
             // truncates, so 7 / 3 is 2.
             return one("integer_ops_prompt", r,
                        "Input integer: Sum: " + n(low32(a + 5LL)) + "\nDifference: " + n(a - 10) + "\nProduct: " +
                            n(low32(a * 2LL)) + "\nQuotient: " + n(a / 3) + "\n",
                        {"3"});
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // Only converted reads of at most 100 are checked.
             if (!r.converts || r.as_int > 100) return {};
             return one("count_up_to_input", r, lines_up_to(r.as_int));
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || r.as_int > 100) return {};
             // std::max brings negative counts to zero before the conversion to the size_t that
             // the string constructor takes, where a negative int would become an enormous size.
             return one("newline_repeater", r, "Enter the number: " + std::string(std::max(r.as_int, 0), '\n'));
         }, {}},
        // A negative count, like a failed read, prints nothing, as the program has it.
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // Only the upper bound is checked here, so failed reads and negative counts stay in
             // and both expect the prompt alone. The extra text "4294967296" (2^32) has low 32
             // bits 0 and expects no line.
             int k = held(r, 0);
             if (k > 100) return {};
             return one("repeat_line_countdown", r, "Enter a number (0 to quit): " + repeat("Hello, World!\n", std::max(k, 0)));
         }, {"4294967296"}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || r.as_int > 100) return {};
             double sum = 0;
             // Accumulates in the program's order, one term at a time; i + 1.0 makes each term a
             // double division, and 10 terms sum to 4.41.
             for (int i = 0; i < r.as_int; ++i) sum += (i + 1.0) / (2.0 * i + 3.0);
             char shown[32];
             // %.2f rounds as the program's own output does, so the sums compare as text. Every
             // term is below 1/2, so at most 100 terms stay far under what 32 bytes can show.
             snprintf(shown, sizeof shown, "%.2f", sum);
             return one("fraction_series_sum", r,
                        "Enter the number of terms in the sum: The sum of the first " + n(r.as_int) +
                            " terms in the sequence is: " + shown + "\n");
         }, {}},
        // The character for the value 0 is its own.
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || r.as_int == 0) return {};
             int digit = 0;
             // Keeps the last nonzero remainder, which is the leading digit carrying the value's
             // sign. For -472 the remainders are -2, -7 and then -4, leaving -4, and '0' - 4 is
             // ','.
             for (int rest = r.as_int; rest != 0; rest /= 10) digit = rest % 10;
             return one("leading_digit_char", r,
                        "Please enter a valid integer value: Integer to character conversion: " +
                            std::string(1, static_cast<char>('0' + digit)) + "\n");
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts) return {};
             // Only values from 48 to 57 are printed back; any other value gives the message
             // naming the argument "x".
             bool digit_code = r.as_int >= 48 && r.as_int <= 57;
             return one("digit_code_check", r,
                        "Enter a number: " + (digit_code ? n(r.as_int) + " is an integer." : "x is not a valid integer input."),
                        {"x"});
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts) return {};
             // The argument is the value's own decimal text, so the comparison always matches and
             // the row tests only the read.
             return one("argument_match_check", r, "Enter the number:" + n(r.as_int) + " is a valid input number.",
                        {n(r.as_int)});
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // Reads that leave text after the number are skipped, because the second read would
             // then start on that text instead of on -4.
             if (!r.converts || !r.rest.empty()) return {};
             Case c = then_minus_4("hex_guarded_adder", r,
                                   "Enter two numbers to add: The sum of " + n(r.as_int) + " and -4 is " +
                                       n(low32(r.as_int - 4LL)) + "\n",
                                   {"f"});
             // Argument "f" with argv0 "a.out" is a pairing the multi-value rows show printing the
             // sum.
             c.argv0 = "a.out";
             return c;
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || !r.rest.empty()) return {};
             // a + (-4), formed in 64 bits and cut to 32: -2147483648 gives 2147483644.
             return then_minus_4("silent_pair_adder", r,
                                 "The sum of " + n(r.as_int) + " and -4 is: " + n(low32(r.as_int - 4LL)) + "\n");
         }, {}},
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || !r.rest.empty()) return {};
             // a - (-4) is a + 4, wrapping as an int: 2147483647 gives -2147483645.
             return then_minus_4("subtract_prompt", r,
                                 "Enter two numbers: " + n(r.as_int) + " - -4 = " + n(low32(r.as_int + 4LL)) + "\n",
                                 {"5", "-"});
         }, {}},
        // A part that is not read is 0, as the program has it: after a failed
        // read, or a number not followed by its slash, nothing more is read.
        {[&](const DecimalRead& r) -> std::optional<Case> {
             // A read that converts and uses up its text leaves "/4/2023" to be read, so "12"
             // gives 12-04-2023; otherwise the month and year stay 0.
             std::string date = !r.converts     ? "0-00-0000"
                                : r.rest.empty() ? n(r.as_int) + "-04-2023"
                                                 : n(r.as_int) + "-00-0000";
             // Argument "0" makes the count loop print nothing, leaving only the date line.
             return Case{.program = "count_then_date", .args = {"0"},
                         .out = "The date is " + date + ".\n", .input = r.text + "/4/2023",
                         .note = r.note};
         }, {}},
        // The second number is the first one's value written out: the two are equal.
        {[&](const DecimalRead& r) -> std::optional<Case> {
             if (!r.converts || !r.rest.empty()) return {};
             // For the extra text -2147483649 the value written out is its low 32 bits,
             // 2147483647, so both reads still give equal ints.
             return Case{.program = "unique_inputs_counter", .args = {"2"},
                         .out = "Input 1: Input 2: The maximum number of unique inputs is 2\n",
                         .input = r.text + " " + n(r.as_int), .note = r.note};
         }, {"-2147483649"}},
    };
    // Each row also gets its own extra texts from main_decimal_reads; a row that returns an empty
    // optional adds no case.
    for (const auto& [row, also] : programs)
        for (const DecimalRead& r : harness::main_decimal_reads(also))
            if (std::optional<Case> c = row(r)) cases.push_back(*c);
    return cases;
}

// Lines read with fgets into fixed buffers, and single characters and words.
std::vector<Case> line_cases() {
    // string_thanks_echo gets 255 bytes with no newline and still echoes them. With 254 bytes it
    // meets the end of input instead and exits with status 1 after the prompt.
    const std::string a255 = repeat("a", 255);
    // Printed after the echoed line, with no trailing newline.
    const std::string thanks = "Thank you for using our program!";
    // hello_line_optimizer echoes the line as read, keeping its newline, then prints it with every
    // "hello" replaced by "hi". The match is case-sensitive, so "Hello" stays, and "hhelloo"
    // becomes "hhio". A long line keeps only its first 99 bytes.
    const std::string hello = "Enter a string: String entered is: ";
    // alnum_line_filter needs exactly one argument. It echoes the letters and digits of a line of
    // up to 1023 bytes and stops at a character such as a blank or a byte above 127, naming that
    // character on standard error with status 1. The argument "exit", in lower case only, makes it
    // print nothing.
    const std::string usage = "Usage: ./alnum_line_filter INPUT\n";
    // missing_number_prompt reads up to 19 characters and drops the last one read as if it were a
    // newline, so input without a newline loses a digit: "10" is taken as 1 and "25" as 2.
    const std::string miss = "Enter a list of integers: ";
    // Values below 0 or above 10 exit with status 255 after this message, and big lands here too.
    const std::string range = miss + "Invalid entry. Please enter a number between 0 and 10, inclusive.";
    // Followed by a bound that grows with the value read: 5 for 2, 20 for 5 and 45 for 10 in the
    // rows.
    const std::string highest = miss + "Invalid entry. The highest number in the sequence should be less than ";
    // newline_trim_echo prints two prompts and then the line without its newline, keeping at most
    // 99 bytes. line_atoi_echo shows the leading number of up to 99 characters and exits with
    // status 1 on no input. char_echo_reader echoes one character, or a NUL when nothing is read.
    return {
        {.program = "alnum_line_filter", .args = {"x"}, .out = "abc123\n", .input = "abc123\r\nnext\n"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = "Hello\n", .input = "Hello"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = "ab", .err = "Invalid character   in input.\n",
         .status = 1, .input = "ab c\n"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = "a", .err = "Invalid character \xc3 in input.\n",
         .status = 1, .input = "a\xc3\xa9\n"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = "\n", .input = "\n"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = "\n", .note = "no input"},
        {.program = "alnum_line_filter", .args = {"x"}, .out = repeat("a", 1023) + "\n",
         .input = repeat("a", 1500) + "!\n",
         .note = "one read of 1023 bytes"},
        {.program = "alnum_line_filter", .args = {"exit"}, .input = "ab c\n"},
        {.program = "alnum_line_filter", .args = {"EXIT"}, .out = "ab", .err = "Invalid character   in input.\n",
         .status = 1, .input = "ab c\n"},
        {.program = "alnum_line_filter", .out = usage, .status = 1},
        {.program = "alnum_line_filter", .args = {"exit", "x"}, .out = usage, .status = 1},

        {.program = "missing_number_prompt", .out = miss + "The missing number is: -7", .input = "0\n"},
        {.program = "missing_number_prompt", .out = miss + "The missing number is: -2", .input = "1 2 3\n"},
        {.program = "missing_number_prompt", .out = miss + "The missing number is: -7", .note = "no input"},
        {.program = "missing_number_prompt", .out = highest + "5", .status = 255, .input = "2\n"},
        {.program = "missing_number_prompt", .out = miss + "The missing number is: -2", .input = "10",
         .note = "no newline: the last digit is cut"},
        {.program = "missing_number_prompt", .out = highest + "5", .status = 255, .input = "25",
         .note = "no newline: the last digit is cut"},
        {.program = "missing_number_prompt", .out = highest + "45", .status = 255, .input = "10x\n"},
        {.program = "missing_number_prompt", .out = miss + "The missing number is: -7",
         .input = repeat("0", 18) + "5\n", .note = "19 characters read: the 5 is cut"},
        {.program = "missing_number_prompt", .out = highest + "20", .status = 255, .input = repeat("0", 17) + "5\n"},
        {.program = "missing_number_prompt", .out = miss + "The missing number is: -7",
         .input = repeat("0", 19) + "5\n",
         .note = "20th character not read"},
        {.program = "missing_number_prompt", .out = range, .status = 255, .input = "11\n"},
        {.program = "missing_number_prompt", .out = range, .status = 255, .input = "-1\n"},
        {.program = "missing_number_prompt", .out = range, .status = 255, .input = big + "\n"},

        {.program = "hello_line_optimizer", .out = hello + "abc\n\nOptimized String: abc\n\n", .input = "abc\n"},
        {.program = "hello_line_optimizer", .out = hello + "say hello\n\nOptimized String: say hi\n\n",
         .input = "say hello\n"},
        {.program = "hello_line_optimizer", .out = hello + "hellohello hhelloo\nOptimized String: hihi hhio\n",
         .input = "hellohello hhelloo"},
        {.program = "hello_line_optimizer", .out = hello + "Hello\n\nOptimized String: Hello\n\n", .input = "Hello\n"},
        {.program = "hello_line_optimizer", .args = {"hello"}, .out = hello + "say hello\n\nOptimized String: say hi\n\n",
         .input = "say hello\n", .note = "arguments are not used"},
        {.program = "hello_line_optimizer", .out = hello + "\nOptimized String: \n", .note = "no input"},
        {.program = "hello_line_optimizer",
         .out = hello + "hello" + repeat("x", 94) + "\nOptimized String: hi" + repeat("x", 94) + "\n",
         .input = "hello" + repeat("x", 145)},

        {.program = "string_thanks_echo", .out = "Please enter a string: You entered: hi\n\n" + thanks,
         .input = "hi\n"},
        {.program = "string_thanks_echo", .out = "Please enter a string: You entered: \n\n" + thanks, .input = "\n"},
        {.program = "string_thanks_echo", .out = "Please enter a string: ", .status = 1, .input = "hi"},
        {.program = "string_thanks_echo", .out = "Please enter a string: ", .status = 1},
        {.program = "string_thanks_echo", .out = "Please enter a string: You entered: " + a255 + "\n" + thanks,
         .input = a255, .note = "a full buffer stops before the end of input"},
        {.program = "string_thanks_echo", .out = "Please enter a string: ", .status = 1, .input = repeat("a", 254)},

        {.program = "newline_trim_echo", .out = "Input: Input: abc\n", .input = "abc\n\nmore\n"},
        {.program = "newline_trim_echo", .out = "Input: Input: abc\n", .input = "abc"},
        {.program = "newline_trim_echo", .out = "Input: Input: \n", .input = "\n"},
        {.program = "newline_trim_echo", .out = "Input: Input: \n", .note = "no input"},
        {.program = "newline_trim_echo", .out = "Input: Input: " + repeat("b", 98) + "\n",
         .input = repeat("b", 98) + "\n"},
        {.program = "newline_trim_echo", .out = "Input: Input: " + repeat("b", 99) + "\n", .input = repeat("b", 10000)},

        {.program = "line_atoi_echo", .out = "Enter a number: Input: 42\n", .input = "42\n"},
        {.program = "line_atoi_echo", .out = "Enter a number: Input: -7\n", .input = "  -7abc"},
        {.program = "line_atoi_echo", .out = "Enter a number: Input: 0\n", .input = "\n5\n"},
        {.program = "line_atoi_echo", .out = "Enter a number: Input: -2147483648\n", .input = "2147483648\n"},
        {.program = "line_atoi_echo", .out = "Enter a number: Input: -1\n", .input = big},
        {.program = "line_atoi_echo", .out = "Enter a number: Input: 0\n", .input = repeat("0", 99) + "5\n",
         .note = "100th character not read"},
        {.program = "line_atoi_echo", .out = "Enter a number: ", .status = 1},

        {.program = "char_echo_reader", .out = "You entered: x\n", .input = "xyz"},
        {.program = "char_echo_reader", .out = "You entered:  \n", .input = " x"},
        {.program = "char_echo_reader", .out = "You entered: \n\n", .input = "\n"},
        {.program = "char_echo_reader", .out = std::string("You entered: \0\n", 15), .note = "no input: NUL"},
        {.program = "silent_char_reader", .out = "Enter your input: ", .input = " \n x"},
        {.program = "silent_char_reader", .out = "Enter your input: "},
        {.program = "silent_word_reader", .out = "Enter your string: ", .input = "word rest\n"},
        {.program = "silent_word_reader", .out = "Enter your string: ", .input = repeat("w", 10000)},
        {.program = "silent_word_reader", .out = "Enter your string: "},
    };
}

// Each table is built once from its function, during initialization of this file's globals, in the
// order listed.
const std::vector<Case> integer_read_table = integer_read_cases();
const std::vector<Case> multi_value_table = multi_value_cases();
const std::vector<Case> argument_or_input_table = argument_or_input_cases();
const std::vector<Case> line_table = line_cases();
const std::vector<Case> decimal_read_table = decimal_read_cases();

}  // namespace

HARNESS_TABLE(IntegerReads, integer_read_table);
HARNESS_TABLE(MultiValueReads, multi_value_table);
HARNESS_TABLE(ArgumentOrInput, argument_or_input_table);
HARNESS_TABLE(LineReads, line_table);
HARNESS_TABLE(DecimalReads, decimal_read_table);

// Past i = 1073741822 the denominator 2i + 3 no longer fits in an int; the terms
// must stay near 1/2. The sum is t/2 less about 5.2, give or take the rounding
// accumulated over a billion additions.
PROGRAM_TEST(FractionSeriesSum, DenominatorsBeyondIntRange, "fraction_series_sum") {
    // A billion loop steps take about 15 s in a sanitized debug build: the run gets a minute.
    harness::Outcome o =
        harness::run({.program = "fraction_series_sum", .input = "1100000000", .timeout_seconds = 60});
    const std::string head =
        "Enter the number of terms in the sum: The sum of the first 1100000000 terms in the sequence is: ";
    // ASSERT ends the test on a wrong status or a wrong prefix, so the substr and stod below never
    // parse some other output.
    ASSERT_EQ(o.status, 0) << o.describe();
    // compare returns 0 only when the output begins with head.
    ASSERT_EQ(o.out.compare(0, head.size(), head), 0) << o.out;
    double sum = std::stod(o.out.substr(head.size()));
    // 550000000 less 5.2 is 549999994.8, and 3.0 leaves room for the rounding accumulated over the
    // additions.
    EXPECT_NEAR(sum, 549999994.8, 3.0) << o.out;
    // out cannot be empty here because the prefix check passed, so back() is defined.
    EXPECT_EQ(o.out.back(), '\n');
}

// A one-character line without a newline loses that character too: the rest is
// empty, n is 0 and the program names a missing number, whichever it is.
PROGRAM_TEST(MissingNumberPrompt, SingleCharacterCut, "missing_number_prompt") {
    // One character and no newline.
    harness::Outcome o = harness::run({.program = "missing_number_prompt", .input = "5"});
    const std::string head = "Enter a list of integers: The missing number is: ";
    EXPECT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.err, "");
    // compare returns 0 only when the output begins with head.
    ASSERT_EQ(o.out.compare(0, head.size(), head), 0) << o.out;
    std::string number = o.out.substr(head.size());
    // The sign is dropped so that a negative number also passes the digit check.
    if (number.starts_with("-")) number.erase(0, 1);
    // Any run of digits passes, since which number gets named is not fixed.
    EXPECT_TRUE(!number.empty() && number.find_first_not_of("0123456789") == std::string::npos) << o.out;
}
