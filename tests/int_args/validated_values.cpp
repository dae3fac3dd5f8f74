// Programs that walk a list of integer arguments, or validate one integer
// argument (by scan counts, character classes or ranges) and echo it or a
// simple function of it.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "harness/decimal_reads.hpp"
#include "harness/harness.hpp"

using harness::Case;
using harness::Run;

namespace {

// Used as the oversized input in both tables and in the probes. The tables expect -1 wherever a
// program prints it, for example entered_values_report, scanned_input_echo and
// indexed_values_echo. The probes also pass "-" + big to test the negative side.
const std::string big = "99999999999999999999";  // strtol saturates; low 32 bits are -1
// Built with the count constructor because constructing from the literal "\0" would stop at the
// NUL and give an empty string. It holds exactly one NUL byte, which the star_product_check case
// expects to be printed after "Invalid character: ".
const std::string nul(1, '\0');

// Each program's cases sit next to each other, and probe_runs depends on that grouping. Worked
// entries: the first even_sum_of_listed case reads n = 4, then 2, 3, -4 and 6, so the even sum is
// 2 - 4 + 6 = 4 and 100 is never read. In the wrap case, 2147483646 + 2 = 2^31, which shows as
// -2147483648 in 32 bits.
const std::vector<Case> list_table = {
    {.program = "even_sum_of_listed", .args = {"4", "2", "3", "-4", "6", "100"},
     .out = "Enter 4 numbers: Sum of even numbers: 4\n", .note = "argument after n+1 not read"},
    {.program = "even_sum_of_listed", .args = {"5", "2", "x"}, .out = "Enter 5 numbers: Sum of even numbers: 2\n",
     .note = "fewer values than n"},
    {.program = "even_sum_of_listed", .args = {"3"}, .out = "Enter 3 numbers: Sum of even numbers: 0\n",
     .note = "values not given add nothing, as the program has it"},
    {.program = "even_sum_of_listed", .out = "Enter 0 numbers: Sum of even numbers: 0\n"},
    {.program = "even_sum_of_listed", .args = {"0", "2"}, .out = "Enter 0 numbers: Sum of even numbers: 0\n",
     .note = "n of 0 reads no value"},
    {.program = "even_sum_of_listed", .args = {"2", "2147483646", "2"},
     .out = "Enter 2 numbers: Sum of even numbers: -2147483648\n", .note = "wraps"},
    {.program = "even_sum_of_listed", .args = {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     .out = "Enter 10 numbers: Sum of even numbers: 30\n"},

    {.program = "array_elements_echo", .args = {"1", "7"}, .out = "Array elements: 7 \n"},
    {.program = "array_elements_echo", .args = {"3", "7"}, .out = "Array elements: 7 \n",
     .note = "only the values present"},
    {.program = "array_elements_echo", .args = {"0", "7"}, .out = "Array elements: \n"},
    {.program = "array_elements_echo", .args = {"1", "2147483647"}, .out = "Array elements: 2147483647 \n"},
    {.program = "array_elements_echo", .args = {"2147483648", "7"}, .out = "Array elements: \n",
     .note = "low 32 bits: -2147483648"},
    {.program = "array_elements_echo", .args = {"1"}, .out = "Error: incorrect input\n", .status = 1},
    {.program = "array_elements_echo", .args = {"1", "2", "3"}, .out = "Error: incorrect input\n", .status = 1},

    {.program = "repeated_first_sum", .args = {"12", "x"}, .out = "The sum is: 24\n"},
    {.program = "repeated_first_sum", .args = {"5"}, .out = "The sum is: 5\n", .note = "exactly one argument"},
    {.program = "repeated_first_sum", .args = {"12"}, .out = "The sum is: 12\n",
     .note = "one argument: two slots filled, one summed"},
    {.program = "repeated_first_sum", .args = {"5", "x", "y"}, .out = "The sum is: 5\n",
     .note = "short first argument: unfilled slots are 0"},
    {.program = "repeated_first_sum", .args = [] {
         // The immediately invoked lambda builds the argument vector inside the designated
         // initializer. It makes 74 arguments, all "x", so the run has many arguments while only
         // the first one carries a value.
         std::vector<std::string> args(74, "x");
         // Per the case note, two slots receive 12 and the rest stay 0, so the expected sum is 12
         // + 12 = 24.
         args[0] = "12";
         return args;
     }(), .out = "The sum is: 24\n",
     .note = "two of the 74 slots summed are filled; the others are 0, as the program has it"},
    {.program = "repeated_first_sum", .out = "The sum is: 0\n"},
    {.program = "repeated_first_sum", .args = [] {
         // Here 32 arguments are passed, and only the first one matters for the sum.
         std::vector<std::string> args(32, "x");
         // "00007" has five characters, which fill five slots with 7 each, so the expected sum is
         // 5 × 7 = 35. The leading zeros only lengthen the text; they do not change the value.
         args[0] = "00007";
         // Returning the vector by value makes it the .args member of the Case.
         return args;
     }(), .out = "The sum is: 35\n", .note = "five characters fill five of the 32 slots summed"},
    {.program = "repeated_first_sum", .args = std::vector<std::string>(150, std::string(200, '1').replace(0, 1, "2")),
     .out = "The sum is: -102\n", .note = "list of 102 slots; each value saturates to -1"},

    {.program = "ten_values_sum", .args = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
     .out = "Input values: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\nSum of input values: 55\n", .note = "eleventh ignored"},
    {.program = "ten_values_sum", .out = "Input values: 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\nSum of input values: 0\n"},
    {.program = "ten_values_sum", .args = {"2147483647", "1"},
     .out = "Input values: 2147483647, 1, 0, 0, 0, 0, 0, 0, 0, 0\nSum of input values: -2147483648\n"},

    {.program = "entered_values_report", .args = {"1", "x"},
     .out = "The number of arguments: 2\nInvalid input format. Please enter an integer.\n"},
    {.program = "entered_values_report", .args = {"x", " -7z", big},
     .out = "The number of arguments: 3\nYou entered: -7\nYou entered: -1\n"},
    {.program = "entered_values_report", .args = {"5"}, .out = "The number of arguments: 1\n"},
    {.program = "entered_values_report", .args = {"x", "10"}, .out = "The number of arguments: 2\nYou entered: 10\n"},
    {.program = "entered_values_report", .out = "You need to pass at least one argument.\n"},

    {.program = "positive_inputs_sum", .args = {"5", "3", "-1", "7"},
     .out = "Sum of 5 and all positive integer inputs: 8\n"},
    {.program = "positive_inputs_sum", .args = {"2147483647", "1"},
     .out = "Sum of 2147483647 and all positive integer inputs: -2147483648\n"},
    {.program = "positive_inputs_sum", .args = {"10", "20"}, .out = "Sum of 10 and all positive integer inputs: 30\n"},
    {.program = "positive_inputs_sum", .args = {"1", "1"}, .out = "Sum of 1 and all positive integer inputs: 2\n",
     .note = "1 is positive"},
    {.program = "positive_inputs_sum", .args = {"0", "3"}, .out = "Invalid input: 0\n", .status = 1},
    {.program = "positive_inputs_sum", .args = {"5"}, .out = "Usage: ./program <n>\n", .status = 1},

    {.program = "maximum_value_notice", .args = {"3", "x", "17", "-4"}, .out = "Maximum value is 17\n"},
    {.program = "maximum_value_notice", .args = {"-9", "-3"}, .out = "Maximum value is -3\n"},
    {.program = "maximum_value_notice", .args = {"0", "-3"}, .out = "No valid input found.\n",
     .note = "a maximum of 0"},
    {.program = "maximum_value_notice", .args = {"x"}, .out = "No valid input found.\n"},
    {.program = "maximum_value_notice", .out = "No valid input found.\n"},

    {.program = "per_argument_parity", .args = {"9", "3", "-4", "x"},
     .out = "Input: 3\nOutput: Odd\nInput: -4\nOutput: Even\nInput: 0\nOutput: Even\n"},
    {.program = "per_argument_parity", .args = {"3"}, .out = ""},
    {.program = "per_argument_parity", .args = {"x", "10"}, .out = "Input: 10\nOutput: Even\n"},
    {.program = "per_argument_parity", .args = {"0", "1", "2"}, .out = "Input: 1\nOutput: Odd\nInput: 2\nOutput: Even\n"},

    {.program = "value_labels_by_position", .args = {"0", "1", "2", "3", "4", "5"},
     .out = "Original value: 1\nOriginal value: 2\nOriginal value: 3\nOptimized value: 4\nOriginal value: 5\n"},
    {.program = "value_labels_by_position", .args = {"0"}, .out = ""},
    {.program = "value_labels_by_position", .args = {"x", "2147483647", "-19"},
     .out = "Original value: 2147483647\nOriginal value: -19\n"},
    {.program = "value_labels_by_position", .out = "Please provide an argument for the optimization program.\n",
     .status = 255},

    {.program = "first_ten_sum_product", .args = {"2", "-3", "x5"}, .out = "Sum: -1\nProduct: -0.000000\n"},
    {.program = "first_ten_sum_product", .args = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
     .out = "Sum: 55\nProduct: 3628800.000000\n"},
    {.program = "first_ten_sum_product", .args = {"2147483647", "2147483647", "3"},
     .out = "Sum: 1\nProduct: 13835058042397261824.000000\n", .note = "sum shown by its low 32 bits"},
    {.program = "first_ten_sum_product", .out = "Sum: 0\nProduct: 1.000000\n"},
    {.program = "first_ten_sum_product", .args = {"1147492917", "1672999414", "1367192707"},
     .out = "Sum: -107282258\nProduct: 2624675004752265261936017408.000000\n",
     .note = "each product rounded once to a double"},

    {.program = "indexed_values_echo", .args = {"4", "x", big}, .out = "Value 0: 4\nValue 1: 0\nValue 2: -1\n"},
    {.program = "indexed_values_echo", .out = ""},
    {.program = "indexed_values_echo", .args = {"2147483647", "-10"}, .out = "Value 0: 2147483647\nValue 1: -10\n"},
    {.program = "indexed_values_echo", .args = {"-7"}, .out = "Value 0: -7\n", .note = "a single argument"},

    {.program = "digit_led_arguments_sum", .args = {"1", "-5", "x", "7y", " 3", "+2"}, .out = "The sum is 8\n"},
    {.program = "digit_led_arguments_sum", .args = {"9", "19"}, .out = "The sum is 28\n"},
    {.program = "digit_led_arguments_sum", .args = {"7"}, .out = "The sum is 7\n", .note = "exactly one argument"},
    {.program = "digit_led_arguments_sum", .out = "The sum is 0\n"},

    {.program = "halved_large_values", .args = {"4", "30", "-2", "8"},
     .out = "The result is 4\nThe result is 15\nInvalid input\n", .status = 1},
    {.program = "halved_large_values", .args = {"10", "11", "2147483647"},
     .out = "The result is 10\nThe result is 5\nThe result is 1073741823\n"},
    {.program = "halved_large_values", .args = {"0"}, .out = "The result is 0\n"},
    {.program = "halved_large_values", .args = {"-1"}, .out = "Invalid input\n", .status = 1},
    {.program = "halved_large_values", .out = ""},

    {.program = "integer_lines_echo", .args = {"12", "-3x", "abc", "4294967297", ""}, .out = "12\n-3\n0\n1\n0\n"},
    {.program = "integer_lines_echo", .args = {"7"}, .out = "7\n"},
    {.program = "integer_lines_echo", .out = ""},

    {.program = "star_product_check", .args = {"1"}, .out = "Product of first 1 integers is 1.\n"},
    {.program = "star_product_check", .args = {"-5", "x"}, .out = "Product of first -5 integers is 1.\n"},
    {.program = "star_product_check", .out = "Product of first 0 integers is 1.\n"},
    {.program = "star_product_check", .args = {"-2147483648"}, .out = "Product of first -2147483648 integers is 1.\n"},
    {.program = "star_product_check", .args = {"3", "4", "*", "5"}, .out = "Invalid character: *\n", .status = 1},
    {.program = "star_product_check", .args = {"2", "4", "*"}, .out = "Invalid character: *\n", .status = 1,
     .note = "argument 3 is the last"},
    {.program = "star_product_check", .args = {"2", "4"}, .out = "Invalid character: " + nul + "\n", .status = 1,
     .note = "missing argument 3 is empty text"},

    {.program = "counted_words_echo", .args = {"3"}, .out = "", .note = "no words after the count"},
    {.program = "counted_words_echo", .args = {"-1"}, .out = ""},
    {.program = "counted_words_echo", .args = {"-9"}, .out = "", .note = "n read in base 10"},
    {.program = "counted_words_echo", .args = {"x"},
     .err = "Usage: ./counted_words_echo <input> [input2] ... [inputN], where N is the number of inputs.\n",
     .status = 1},
    {.program = "counted_words_echo", .args = {"2", "a", "b"},
     .err = "Usage: ./counted_words_echo <input> [input2] ... [inputN], where N is the number of inputs.\n",
     .status = 1},
};

// Cases for programs that take one value. .argv0 replaces the program path shown in the usage
// line, as the "/x/y" case shows, and .files lists files to create before the run. Worked wraps:
// 4294967298 is 2^32 + 2, so it shows as 2. -2147483649 keeps its low 32 bits as 2147483647.
// 4294967286 is 2^32 - 10, which becomes -10 and gives -10 - 8 - 6 - 4 - 2 = -30. 65536 squared is
// 2^32, which shows as 0.
const std::vector<Case> value_table = {
    {.program = "scanned_input_echo", .args = {" -42abc"}, .out = "The input is -42\n"},
    {.program = "scanned_input_echo", .args = {big}, .out = "The input is -1\n"},
    {.program = "scanned_input_echo", .args = {"abc"}, .out = "Invalid input. Please enter an integer.\n", .status = 2},
    {.program = "scanned_input_echo", .out = "Usage: ./scanned_input_echo integer\n", .status = 1},
    {.program = "scanned_input_echo", .args = {"1", "2"}, .out = "Usage: /x/y integer\n", .status = 1,
     .argv0 = "/x/y"},

    {.program = "positive_scan_stderr", .args = {"7"}, .out = "Input: 7\n"},
    {.program = "positive_scan_stderr", .args = {"1"}, .out = "Input: 1\n"},
    {.program = "positive_scan_stderr", .args = {"2147483647"}, .out = "Input: 2147483647\n"},
    {.program = "positive_scan_stderr", .args = {"0"}, .err = "Error: input must be a positive integer.\n",
     .status = 1},
    {.program = "positive_scan_stderr", .args = {"q"}, .err = "Error: invalid input. Please enter an integer.\n",
     .status = 1},
    {.program = "positive_scan_stderr", .err = "Error: invalid input. Please enter an integer.\n", .status = 1},

    {.program = "duplicated_text_number", .args = {"-12ab"}, .out = "-12\n"},
    {.program = "duplicated_text_number", .args = {"4294967298"}, .out = "2\n"},
    {.program = "duplicated_text_number", .out = "Usage: ./duplicated_text_number <input-string>\n", .status = 1},

    {.program = "nonzero_input_echo", .args = {"-8"}, .out = "Input: -8\n"},
    {.program = "nonzero_input_echo", .args = {"4294967296"}, .out = "Error: invalid input\n", .status = 1,
     .note = "low 32 bits are 0"},
    {.program = "nonzero_input_echo", .out = "Error: too few or too many arguments\n", .status = 1},

    {.program = "bounded_value_prompt", .args = {"100x"},
     .out = "Please enter a value:\nInput value: 100x\nThe number is 100\n"},
    {.program = "bounded_value_prompt", .args = {"101"}, .out = "Please enter a value:\n",
     .err = "Error: Input too large.\n", .status = 1},
    {.program = "bounded_value_prompt", .out = "Please enter a value:\nInput value: (null)\nThe number is 0\n"},

    {.program = "input_and_greeting_word", .args = {"9z", "w"}, .out = "Input: 9\nInput: hello\n"},
    {.program = "input_and_greeting_word", .args = {"5"}, .out = "Input: 5\nInput: hello\n"},
    {.program = "input_and_greeting_word", .args = {"10"}, .out = "Input: 10\nInput: hello\n"},
    {.program = "input_and_greeting_word", .out = "No input provided.\n", .status = 1},

    {.program = "copied_int_and_double", .args = {"-25"}, .out = "Result: -25\nDouble Result: -25.000000\n"},
    {.program = "copied_int_and_double", .args = {std::string(99, ' ') + "5"},
     .out = "Result: 0\nDouble Result: 0.000000\n", .note = "copy holds the first 99 characters"},
    {.program = "copied_int_and_double", .out = "Usage: ./copied_int_and_double <input>\n", .status = 1},

    {.program = "int_and_double_scan", .args = {"3", "2.5e1"}, .out = "Input integer: 3\nInput floating-point: 25.000000\n"},
    {.program = "int_and_double_scan", .args = {"2147483647", "-0.5"},
     .out = "Input integer: 2147483647\nInput floating-point: -0.500000\n"},
    {.program = "int_and_double_scan", .args = {"3"},
     .out = "Error: invalid input. Please enter a valid floating-point number.\n", .status = 1},
    {.program = "int_and_double_scan", .args = {"x", "1"},
     .out = "Error: invalid input. Please enter a valid integer.\n", .status = 1},

    {.program = "integer_with_suffix", .args = {"12", "++"}, .out = "The integer is: 12\n"},
    {.program = "integer_with_suffix", .args = {"a", "++"},
     .out = "Invalid input. Please enter an integer and its suffix (e.g., '++' or '-1') as command-line arguments."},
    {.program = "integer_with_suffix", .args = {"12"},
     .out = "Invalid input. Please enter an integer and its suffix (e.g., '++' or '-1') as command-line arguments."},

    {.program = "number_word_check", .args = {"  42abc more"}, .out = "42abc is a number.\n"},
    {.program = "number_word_check", .args = {"x1", "2"}, .out = "x1 is not a number.\n"},
    {.program = "number_word_check", .args = {"abc"}, .out = "abc is not a number.\n", .note = "letters are not digits"},
    {.program = "number_word_check", .args = {"9"}, .out = "9 is a number.\n"},
    {.program = "number_word_check", .args = {"  "}, .out = " is not a number.\n", .note = "no word: empty"},
    {.program = "number_word_check", .args = {std::string(150, '7')}, .out = std::string(100, '7') + " is a number.\n",
     .note = "word cut to 100 characters"},
    {.program = "number_word_check", .out = "Usage: ./number_word_check <input>\n", .status = 1},

    {.program = "binary_text_value", .args = {"0101"}, .out = "Input: 0101\nOutput: 5\n"},
    {.program = "binary_text_value", .args = {std::string(32, '1')}, .out = "Input: " + std::string(32, '1') + "\nOutput: -1\n"},
    {.program = "binary_text_value", .args = {""}, .out = "Input: \nOutput: 0\n"},
    {.program = "binary_text_value", .args = {"012"}, .out = "Error: input is not a valid binary number\n", .status = 1},
    {.program = "binary_text_value", .out = "Error: insufficient input\n", .status = 1},

    {.program = "limit_tested_value", .args = {"2147483647"}, .out = "2147483647\n"},
    {.program = "limit_tested_value", .args = {"2147483648"}, .out = "Error: maximum value limit exceeded\n"},
    {.program = "limit_tested_value", .args = {"-2147483649"}, .out = "2147483647\n", .note = "low 32 bits"},
    {.program = "limit_tested_value", .args = {"x"}, .out = ""},
    {.program = "limit_tested_value", .out = ""},

    {.program = "repeated_value_lines", .args = {"42"}, .out = "42\n42\n"},
    {.program = "repeated_value_lines", .args = {"-3x"}, .out = "-3\n-3\n-3\n"},
    {.program = "repeated_value_lines", .args = {""}, .out = "", .note = "no characters, no lines"},
    {.program = "repeated_value_lines", .out = "Usage: ./repeated_value_lines integer\n", .status = 1},

    {.program = "odd_even_formatting", .args = {"1234567890"}, .out = "123456789\n"},
    {.program = "odd_even_formatting", .args = {"-2147483647"}, .out = "-2147483647\n"},
    {.program = "odd_even_formatting", .out = "0\n"},

    {.program = "integer_text_buffer", .args = {"42"}, .out = "42\n"},
    {.program = "integer_text_buffer", .args = {"-2147483648"}, .out = "-2147483648\n"},
    {.program = "integer_text_buffer", .out = "Usage: ./integer_text_buffer <integer>\n", .status = 1},

    {.program = "alphabetic_argument_value", .args = {"abc"}, .out = "abc: 0\n"},
    {.program = "alphabetic_argument_value", .args = {"7abc"}, .out = "Please provide a non-numeric argument\n",
     .status = 1},
    {.program = "alphabetic_argument_value", .args = {"a", "b"}, .out = "Please provide one argument\n", .status = 1},

    {.program = "digit_first_powers", .args = {"5"}, .out = "Input: 5\nSquare of 5 is 25.\nCube of 5 is 125.\n"},
    {.program = "digit_first_powers", .args = {"9"}, .out = "Input: 9\nSquare of 9 is 81.\nCube of 9 is 729.\n"},
    {.program = "digit_first_powers", .args = {"65536"},
     .out = "Input: 65536\nSquare of 65536 is 0.\nCube of 65536 is 0.\n", .note = "wraps"},
    {.program = "digit_first_powers", .args = {"-5"},
     .out = "Invalid input. Please provide a number as the first command-line argument.", .status = 1},
    {.program = "digit_first_powers",
     .out = "Invalid input. Please provide a number as the first command-line argument.", .status = 1},

    {.program = "input_txt_keyword", .args = {"input.txt"}, .out = "The input is: -17\n",
     .files = {{"input.txt", "  -17 4\n"}}},
    {.program = "input_txt_keyword", .args = {"input.txt"}, .out = "The input is: 0\n",
     .files = {{"input.txt", "none\n"}}, .note = "no number in the file"},
    {.program = "input_txt_keyword", .args = {"input.txt"}, .out = "The input is: -1\n",
     .files = {{"input.txt", "99999999999999999999\n"}}, .note = "held at the 64-bit limit, low 32 bits"},
    {.program = "input_txt_keyword", .args = {"input.txt"}, .out = "The input is: 0\n",
     .note = "no input.txt: still the value line and status 0"},
    {.program = "input_txt_keyword", .args = {"data.txt"},
     .out = "Invalid filename or input type. Please use 'input.txt' for integer input.", .status = 1},
    {.program = "input_txt_keyword", .out = "Usage: ./input_txt_keyword filename\n", .status = 1},

    {.program = "dead_word_conversion", .args = {"12x"}, .out = "Result: 12\n"},
    {.program = "dead_word_conversion", .args = {"deadbeef"}, .out = "Result: 0\n"},
    {.program = "dead_word_conversion", .args = {"dead"}, .out = "Input is invalid. Please enter a different input.\n",
     .status = 1},
    {.program = "dead_word_conversion", .out = "Usage: program.exe input\n", .status = 1},

    {.program = "wrapping_even_sum", .args = {"-10"}, .out = "The sum of all even numbers in the argument list is: -30\n"},
    {.program = "wrapping_even_sum", .args = {"-1"}, .out = "The sum of all even numbers in the argument list is: 0\n"},
    {.program = "wrapping_even_sum", .args = {"0"},
     .out = "The sum of all even numbers in the argument list is: -2147483648\n", .note = "every even value"},
    {.program = "wrapping_even_sum", .args = {"4294967286"},
     .out = "The sum of all even numbers in the argument list is: -30\n", .note = "taken as 32 bits"},
    {.program = "wrapping_even_sum",
     .out = "Error: Please provide an argument for the list of numbers to sum.", .status = 1},
};

// The even values from `from` to `to`, walked one by one, summed modulo 2^32.
int walked_even_sum(long long from, long long to) {
    // The sum is unsigned so that each addition wraps modulo 2^32 with defined behaviour; a signed
    // int would overflow without definition on long walks.
    uint32_t sum = 0;
    // The counter is long long so that `to` can be INT_MAX or the walk can start at INT_MIN
    // without the counter overflowing. Both ends are inclusive, and from > to yields 0. A negative
    // even v has v % 2 == 0, while a negative odd one gives -1, so odd values are skipped on both
    // sides of zero. Example: from -6 to -2 gives -6 - 4 - 2 = -12.
    for (long long v = from; v <= to; v++)
        if (v % 2 == 0) sum += static_cast<uint32_t>(v);
    // From C++20 this conversion is defined modulo 2^32, so an unsigned sum of 2147483648 comes
    // back as INT_MIN.
    return static_cast<int>(sum);
}

// Gathers every program name from the two tables and hands the names, together with a fixed set of
// awkward argument lists, to harness::runs_over. The resulting runs carry no expected output of
// their own.
std::vector<Run> probe_runs() {
    // Duplicates are dropped only by comparing with the previous name. This works because each
    // program's cases are contiguous within a table and no program appears in both tables. A
    // program whose cases were split into two groups would be listed twice.
    std::vector<std::string> programs;  // every program of the tables, once
    // list_table is walked before value_table, so the name order follows the tables' order.
    for (const auto* table : {&list_table, &value_table})
        for (const Case& c : *table)
            if (programs.empty() || programs.back() != c.program) programs.push_back(c.program);
    // The argument lists cover no arguments, empty strings, single values at INT_MAX, runs at
    // INT_MIN and -1, big and its negative, 10000-character digit and letter strings, and 300
    // copies of INT_MAX, which stress programs that loop over or store every argument.
    const std::vector<std::vector<std::string>> extremes = {
        {},
        {""},
        {"", ""},
        {"2147483647"},
        {"2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "-1"},
        {big, "-" + big, big},
        {std::string(10000, '7')},
        {std::string(10000, '1'), std::string(10000, 'x'), ""},
        std::vector<std::string>(300, "2147483647"),
    };
    // The result initialises probe_table below.
    return harness::runs_over(programs, extremes);
}

// Filled during dynamic initialisation. Within one translation unit that runs in definition order,
// so list_table and value_table are already built when probe_runs reads them.
const std::vector<Run> probe_table = probe_runs();

// input_txt_keyword reads the first integer of input.txt as "%d" reads it, on
// the main reads of decimal_reads.hpp; a file without a number at its start
// shows 0, as the program has it.
std::vector<Case> decimal_read_cases() {
    // One case is produced per entry of harness::main_decimal_reads, all for input_txt_keyword.
    std::vector<Case> cases;
    // The expected value is as_int when the text converts and 0 when it does not. For example, a
    // file beginning with "none" yields "The input is: 0", matching the hand-written case in
    // value_table. Each entry's own text becomes input.txt, and its note is carried into the case.
    for (const harness::DecimalRead& r : harness::main_decimal_reads())
        cases.push_back({.program = "input_txt_keyword", .args = {"input.txt"},
                         .out = "The input is: " + std::to_string(r.converts ? r.as_int : 0) + "\n",
                         .files = {{"input.txt", r.text}}, .note = r.note});
    // The cases keep the order of main_decimal_reads.
    return cases;
}

// Built during dynamic initialisation, like probe_table.
const std::vector<Case> decimal_read_table = decimal_read_cases();

}  // namespace

// Each table is passed to the harness under its own suite name.
HARNESS_TABLE(ValidatedListWalks, list_table);
HARNESS_TABLE(ValidatedSingleValues, value_table);
HARNESS_TABLE(ValidatedDecimalReads, decimal_read_table);
// The probe runs are registered through a separate macro because they come with arguments only and
// no expected text.
HARNESS_PROBES(ValidatedValuesProbes, probe_table);

// How the double sum shows through "%d" is the program's own affair; the
// product line is not.
PROGRAM_TEST(FirstTenSumProduct, OneArgument, "first_ten_sum_product") {
    // A single argument "2" is passed, so the product is 2 × 1 with nothing else multiplied in.
    harness::Outcome o = harness::run({.program = "first_ten_sum_product", .args = {"2"}});
    // describe() is attached so that a failing status shows the whole outcome.
    EXPECT_EQ(o.status, 0) << o.describe();
    // Only the prefix is checked; the digits after "Sum: " are left unchecked.
    EXPECT_TRUE(o.out.starts_with("Sum: ")) << harness::escape(o.out);
    // The product starts at 1, as the no-argument table case shows "Product: 1.000000", so one
    // argument 2 prints 2.000000.
    EXPECT_TRUE(o.out.ends_with("\nProduct: 2.000000\n")) << harness::escape(o.out);
}

// The direct sum agrees with the walk: from below -1 the walk is short; from
// n >= 0 it covers every even value (whose sum is INT_MIN) except those below n.
PROGRAM_TEST(WrappingEvenSum, MatchesWalk, "wrapping_even_sum") {
    // The starts reach both branches below. They include negative even and odd values, the INT_MIN
    // end, and positive values on each side of small and 16-bit boundaries. For -2147483648 the
    // walk covers about 2^30 even values.
    const long long starts[] = {-2, -3, -1001, -65536, -2147483647, -2147483648LL, 1, 2, 3, 1000, 65537};
    for (long long n : starts) {
        // For n < 0, the expected value is the walked sum of the evens from n to -2; for example,
        // n = -3 gives -2. For n >= 0, the evens below n are removed from INT_MIN using unsigned
        // subtraction, so the wrap is defined. For example, n = 3 walks 0 and 2 to get 2, and
        // INT_MIN - 2 wraps to 2147483646. For n = 1, the walk 0..0 is 0, which leaves INT_MIN.
        int expected = n < 0 ? walked_even_sum(n, -2)
                             : static_cast<int>(static_cast<uint32_t>(INT_MIN) -
                                                static_cast<uint32_t>(walked_even_sum(0, n - 1)));
        // The argument is the plain decimal text of n, including a leading '-' for negative
        // starts.
        auto o = harness::run({.program = "wrapping_even_sum", .args = {std::to_string(n)}});
        // n is streamed with the failure so that a mismatch points to the start that caused it.
        EXPECT_EQ(o.out, "The sum of all even numbers in the argument list is: " + std::to_string(expected) + "\n")
            << "n = " << n;
        // Every start, including INT_MIN, is expected to end with status 0.
        EXPECT_EQ(o.status, 0);
    }
}
