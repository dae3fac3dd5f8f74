// Programs that classify an integer argument (parity, primality, sign, a
// threshold, FizzBuzz words) or list a series derived from it (counts,
// divisors, primes, bit patterns, tables).
#include <algorithm>
#include <string>
#include <vector>

#include "harness/harness.hpp"

using harness::Case;
using harness::Run;
using harness::with_name;

namespace {

// ---------------------------------------------------------------------------
// Argument-count refusals: each with its text, stream and status.

struct Refusal {
    // This is matched against the .program of table rows and is also what probe_runs runs.
    const char* program;
    // probe_runs also passes this many copies of each quick text, so its probes get past the count
    // check.
    int args;             // the count accepted
    // When this is set, refusal_cases leaves out the count above. parity_stderr_usage,
    // number_classifier_demo and prime_trial_lines set it, and their table rows pass an extra
    // argument.
    bool at_least;        // more are accepted too
    // Texts are kept verbatim, with or without a trailing newline; fizz_variant_sevens has none.
    const char* text;     // "%s" is the invocation name
    // Only the parity_stderr_usage row sets this; every other row keeps the default of false.
    bool on_stderr = false;
};

// Each row feeds both refusal_cases and probe_runs. A program listed here is therefore also probed
// with every quick text at its accepted count.
const Refusal refusals[] = {
    {"power_of_two_exponent", 2, false, "Usage: %s <base> <exponent>\n"},
    {"prime_claim_early_notice", 1, false, "Error: Expecting exactly one command-line argument.\n"},
    {"parity_prime_claim", 1, false, "Usage: %s [number]\n"},
    {"parity_then_tokens", 1, false, "Invalid number of arguments\n"},
    {"parity_stderr_usage", 1, true, "Please provide a number as an argument.\n", true},
    {"number_classifier_demo", 1, true, "Usage: %s <number>\n"},
    {"sign_report", 1, false, "Please provide an input using the following format: 'num'.\n"},
    {"hundred_threshold", 1, false, "Usage: %s input\n"},
    {"fizz_variant_sevens", 1, false, "Please provide an integer value as input."},
    {"parity_listing", 1, false, "Usage: %s integer\n"},
    {"even_odd_words", 1, false, "Usage: %s N\n"},
    {"and_table", 1, false, "Usage: program [number]\n"},
    {"nested_counters", 1, false, "Usage: %s [n]\n"},
    {"prime_trial_lines", 1, true, "Usage: %s NUM\n"},
    {"count_up_line", 1, false, "usage: %s integer\n"},
    {"binary_decimal_hex", 1, false, "Usage: %s <integer>\n"},
    {"binary_groups_of_seven", 1, false, "Usage: %s <integer>\n"},
    {"factor_lines_cse", 2, false, "Error: Invalid number of arguments\n"},
    {"pair_sums_descending", 1, false, "Usage: %s <input>\n"},
    {"grid_rows", 2, false, "Usage: %s input1 input2\n"},
    {"digit_operator_pattern", 1, false, "Usage: %s argument\n"},
    {"fixed_array_halving", 1, false, "Usage: %s <n>\n"},
};

// Turns each refusal into a harness::CountRule: the refused counts, the expected text, status 1
// and the stream. harness::count_refusals then builds the cases from those rules.
std::vector<Case> refusal_cases() {
    std::vector<harness::CountRule> rules;
    for (const Refusal& r : refusals) {
        // One below the accepted count. For the many rows that accept 1, this is 0, meaning no
        // argument at all.
        std::vector<int> refused = {r.args - 1};
        // For an exact count, one above is refused too. power_of_two_exponent, which accepts 2,
        // gets refused counts 1 and 3. parity_stderr_usage, which accepts 1 or more, gets only 0.
        if (!r.at_least) refused.push_back(r.args + 1);
        // The literal 1 is the expected exit status, the same for every refusal.
        rules.push_back({r.program, refused, r.text, 1, r.on_stderr});
    }
    // The returned cases fill refusal_table during static initialization.
    return harness::count_refusals(rules);
}

// Each item is followed by a newline, so lines({"1", "2"}) is "1\n2\n" and an empty list gives an
// empty string.
std::string lines(const std::vector<std::string>& items) {
    std::string s;
    // Each item gets its own "\n", including the last, matching programs that end every line.
    for (const auto& i : items) s += i + "\n";
    return s;
}

// ---------------------------------------------------------------------------
// Classifiers: worked examples, bounds and the extremes of int.

const std::vector<Case> classifier_table = {
    {.program = "power_of_two_exponent", .args = {"3", "0"}, .out = "3^0 is a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"3", "8"}, .out = "3^8 is a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"3", "1"}, .out = "3^1 is a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"3", "6"}, .out = "3^6 is not a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"3", "-4"}, .out = "3^-4 is not a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"x", "1073741824"}, .out = "0^1073741824 is a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"3", "2"}, .out = "3^2 is a power of two.\n"},
    {.program = "power_of_two_exponent", .args = {"-2147483648", "-2147483648"},
     .out = "-2147483648^-2147483648 is not a power of two.\n"},
    {.program = "prime_claim_early_notice", .args = {"9"}, .out = "The program has terminated early.\n", .status = 1,
     .note = "the early notice ends with status 1, flushed"},
    {.program = "prime_claim_early_notice", .args = {"7"}, .out = "The number 7 is prime.\n"},
    {.program = "prime_claim_early_notice", .args = {"2"}, .out = "The number 2 is prime.\n"},
    {.program = "prime_claim_early_notice", .args = {"3"}, .out = "The number 3 is prime.\n"},
    {.program = "prime_claim_early_notice", .args = {"101"}, .out = "The number 101 is prime.\n",
     .note = "trial division up to 10"},
    {.program = "prime_claim_early_notice", .args = {"1"}, .out = "The program has terminated early.\n", .status = 1},
    {.program = "prime_claim_early_notice", .args = {"-7"}, .out = "The program has terminated early.\n", .status = 1},
    {.program = "prime_claim_early_notice", .args = {"2147483647"}, .out = "The number 2147483647 is prime.\n",
     .note = "trial division near INT_MAX without overflow"},
    {.program = "prime_claim_early_notice", .args = {"2147395600"}, .out = "The program has terminated early.\n",
     .status = 1, .note = "46340 squared"},
    {.program = "prime_list_to_three", .args = {"99", "x"}, .out = "2 is prime.\n3 is prime.\n"},
    {.program = "parity_prime_claim", .args = {"0"}, .out = "Cannot divide by zero.\n", .status = 2},
    {.program = "parity_prime_claim", .args = {"-3"}, .out = "Number is odd.\nNumber is prime.\n"},
    {.program = "parity_prime_claim", .args = {"4294967300"}, .out = "Number is even.\nThe number is composite.\n"},
    {.program = "parity_prime_claim", .args = {"-2147483648"}, .out = "Number is even.\nThe number is composite.\n"},
    {.program = "parity_then_tokens", .args = {",,12,34"}, .out = "0 is even\n./parity_then_tokens\n12\n"},
    {.program = "parity_then_tokens", .args = {"-3"}, .out = "-3 is odd\na\n-3\n", .argv0 = "a,b"},
    {.program = "parity_then_tokens", .args = {",,,"}, .out = "0 is even\n./parity_then_tokens\n\n",
     .note = "commas only: no token, an empty line"},
    {.program = "parity_then_tokens", .args = {"12"}, .out = "12 is even\n./parity_then_tokens\n12\n"},
    {.program = "parity_stderr_usage", .args = {"-3", "4"}, .out = "-3 is odd.\n"},
    {.program = "parity_stderr_usage", .args = {"-2147483648"}, .out = "-2147483648 is even.\n"},
    {.program = "number_classifier_demo", .args = {"7"}, .out = "7 is a natural number.\n"},
    {.program = "number_classifier_demo", .args = {"-2147483648", "1"}, .out = "-2147483648 is an integer.\n"},
    {.program = "number_classifier_demo", .args = {"1"}, .out = "1 is a natural number.\n"},
    {.program = "sign_report", .args = {"5"}, .out = "Input: 5\n"},
    {.program = "sign_report", .args = {"-5"}, .out = "Input: -5 is negative.\n"},
    {.program = "sign_report", .args = {"-1"}, .out = "Input: -1 is negative.\n"},
    {.program = "sign_report", .args = {"-2147483648"}, .out = "Input: -2147483648 is negative.\n"},
    {.program = "sign_report", .args = {"abc"}, .out = "Invalid input. Please enter a positive integer.\n"},
    {.program = "hundred_threshold", .args = {"101"}, .out = "The number is greater than 100.\n"},
    {.program = "hundred_threshold", .args = {"100"}, .out = "The number is less than or equal to 100.\n"},
    {.program = "hundred_threshold", .args = {"4294967397"}, .out = "The number is greater than 100.\n",
     .note = "the argument read as by atoi: low 32 bits give 101"},
    {.program = "fizzbuzz_second", .args = {"x", "9"}, .out = "FizzBuzz\n"},
    {.program = "fizzbuzz_second", .args = {"x", "7"}, .out = "7\n"},
    {.program = "fizzbuzz_second", .args = {"x", "-10"}, .out = "Buzz\n"},
    {.program = "fizzbuzz_second", .out = "FizzBuzz\n", .note = "missing arguments count as 0"},
    {.program = "not_fizzbuzz_tail", .args = {"4"}, .out = "FizzBuzz\n"},
    {.program = "not_fizzbuzz_tail", .args = {"-1"}, .out = "Not FizzBuzz\n", .note = "remainder -1"},
    {.program = "not_fizzbuzz_tail", .args = {"5"}, .out = "Not FizzBuzz\n"},
    {.program = "not_fizzbuzz_tail", .args = {"14"}, .out = "Not FizzBuzz\n", .note = "a two-digit value"},
    {.program = "not_fizzbuzz_tail", .args = {"-2147483648"}, .out = "Not FizzBuzz\n", .note = "remainder -2"},
    {.program = "not_fizzbuzz_tail", .args = {"x5"}, .out = "Invalid input\n", .status = 1},
    {.program = "not_fizzbuzz_tail", .out = "Invalid input\n", .status = 1, .note = "missing argument"},
    {.program = "digit_operator_pattern", .args = {"5"}, .out = "5 , * , * , * , * , "},
    {.program = "digit_operator_pattern", .args = {"150"}, .out = "1 , + , * , * , * , "},
    {.program = "digit_operator_pattern", .args = {"109"}, .out = "10 , * , + , * , * , "},
    {.program = "digit_operator_pattern", .args = {"10"}, .out = "10 , * , + , * , * , ",
     .note = "only values above 10 are cut"},
    {.program = "digit_operator_pattern", .args = {"1234"}, .out = "1 , + , * , * , * , "},
    {.program = "digit_operator_pattern", .args = {"-7"}, .out = "-7 , * , * , * , * , "},
    {.program = "loop_until_stop", .args = {"stop"}, .out = "Loop stopped.\n"},
    {.program = "loop_until_stop", .args = {"101"}, .out = "Input: 101\n"},
    {.program = "loop_until_stop", .args = {"2"}, .out = "Input: 2\nLooping...\nLooping...\n",
     .note = "ends after one round"},
    {.program = "loop_until_stop", .args = {"Stop"}, .out = "Input: 0\n"},
    {.program = "loop_until_stop", .out = "Input: 0\n", .note = "missing argument"},
};

// ---------------------------------------------------------------------------
// Listings.

std::string bits_lines(const char* msb_first) {
    // Emits one line per character in the given order, so the most significant bit comes first.
    // For example, "0110" gives 0, 1, 1, 0 on four lines.
    std::string s;
    // The loop stops at the terminating NUL. Callers pass 32-character literals, one per bit of an
    // int.
    for (const char* p = msb_first; *p; p++) s += std::string(1, *p) + "\n";
    return s;
}

// Traces from the rows. and_table prints i & j for i and j below n, so for 3 the middle row is 0,
// 1, 0, since 1 & 2 is 0. prime_trial_lines writes one line per candidate from 2 to n. For 4: 4 %
// 2 is 0, so "not a prime"; 4 % 3 is 1, so "a prime"; 4 % 4 is 0, so "not a prime".
// binary_digits_lines then writes the bits low first until none are left, so 6 gives 011. For
// sccp_char_echo's empty-argument row, the length 14 keeps the NUL byte: 7 + 5 + NUL + newline.
// Without it, the const char* constructor would stop at the NUL.
const std::vector<Case> listing_table = {
    {.program = "fizz_variant_sevens", .args = {"7"}, .out = lines({"1", "2", "FizzBuzz", "4", "Buzz", "FizzBuzz", "Fizz"})},
    {.program = "fizz_variant_sevens", .args = {"10"},
     .out = lines({"1", "2", "FizzBuzz", "4", "Buzz", "FizzBuzz", "Fizz", "8", "FizzBuzz", "Buzz"})},
    {.program = "fizz_variant_sevens", .args = {"-1"}},
    {.program = "fizz_variant_sevens", .args = {"1"}, .out = "1\n"},
    {.program = "fizzbuzz_basic", .args = {"15"},
     .out = lines({"1", "2", "Fizz", "4", "Buzz", "Fizz", "7", "8", "Fizz", "Buzz", "11", "Fizz", "13", "14", "Fizz"})},
    {.program = "fizzbuzz_basic", .note = "missing argument counts as 0"},
    {.program = "parity_listing", .args = {"3"}, .out = "The number you entered is: 3\nEven number 0\nOdd number 1\nEven number 2\n"},
    {.program = "parity_listing", .args = {"0"}, .out = "The number you entered is: 0\n"},
    {.program = "parity_listing", .args = {"10"},
     .out = "The number you entered is: 10\n" +
            lines({"Even number 0", "Odd number 1", "Even number 2", "Odd number 3", "Even number 4", "Odd number 5",
                   "Even number 6", "Odd number 7", "Even number 8", "Odd number 9"})},
    {.program = "parity_listing", .args = {"-1"}, .out = "Invalid input. Please enter a positive integer.\n", .status = 1},
    {.program = "even_odd_words", .args = {"3"}, .out = "Even\nOdd\nEven\n"},
    {.program = "even_odd_words", .args = {"1"}, .out = "Even\n"},
    {.program = "even_odd_words", .args = {"10"}, .out = harness::repeat("Even\nOdd\n", 5)},
    {.program = "even_odd_words", .args = {"0"}, .note = "no words"},
    {.program = "and_table", .args = {"3"}, .out = "0\t0\t0\t\n0\t1\t0\t\n0\t0\t2\t\n"},
    {.program = "and_table", .args = {"1"}, .out = "0\t\n", .note = "one row of one"},
    {.program = "and_table", .args = {"-2"}},
    {.program = "and_table", .args = {"2147483648"}, .note = "low 32 bits: -2147483648"},
    {.program = "nested_counters", .args = {"2"}, .out = "i: 0\nj: 0\ni: 1\nj: 0\nj: 1\n"},
    {.program = "nested_counters", .args = {"4294967297"}, .out = "i: 0\nj: 0\n", .note = "low 32 bits: 1"},
    {.program = "divisor_lines", .args = {"12"},
     .out = lines({"12 is divisible by 2", "12 is divisible by 3", "12 is divisible by 4", "12 is divisible by 6",
                   "12 is divisible by 12"})},
    {.program = "divisor_lines", .args = {"1"}},
    {.program = "divisor_lines", .args = {"2"}, .out = "2 is divisible by 2\n"},
    {.program = "divisor_lines", .args = {"7"}, .out = "7 is divisible by 7\n", .note = "a prime: itself only"},
    {.program = "divisor_lines", .args = {"0"}, .out = "Error: Input must be a positive integer\n", .status = 1},
    {.program = "divisor_lines", .out = "Error: Input must be a positive integer\n", .status = 1, .note = "missing"},
    {.program = "prime_trial_lines", .args = {"4", "9"},
     .out = "4 is not a prime number.\n4 is a prime number.\n4 is not a prime number.\n"},
    {.program = "prime_trial_lines", .args = {"1"}},
    {.program = "prime_trial_lines", .args = {"2"}, .out = "2 is not a prime number.\n", .note = "one candidate, 2"},
    {.program = "prime_trial_lines", .args = {"10"},
     .out = lines({"10 is not a prime number.", "10 is a prime number.", "10 is a prime number.",
                   "10 is not a prime number.", "10 is a prime number.", "10 is a prime number.",
                   "10 is a prime number.", "10 is a prime number.", "10 is not a prime number."})},
    {.program = "primes_up_to_second", .args = {"x", "20"}, .out = lines({"2", "3", "5", "7", "11", "13", "17", "19"})},
    {.program = "primes_up_to_second", .args = {"x", "19"}, .out = lines({"2", "3", "5", "7", "11", "13", "17", "19"})},
    {.program = "primes_up_to_second", .args = {"x", "2"}, .out = "2\n"},
    {.program = "primes_up_to_second", .args = {"50", "1"}},
    {.program = "primes_up_to_second", .note = "missing arguments count as 0"},
    {.program = "input_then_count", .args = {"3"}, .out = "Input: 3\n0\n1\n2\n"},
    {.program = "input_then_count", .args = {"1"}, .out = "Input: 1\n0\n"},
    {.program = "input_then_count", .args = {"-4"}, .out = "Input: -4\n"},
    {.program = "input_then_count", .args = {"-2147483648"}, .out = "Input: -2147483648\n"},
    {.program = "input_then_count", .out = "Input: 0\n", .note = "missing argument"},
    {.program = "count_up_line", .args = {"3"}, .out = "0 1 2 \n"},
    {.program = "count_up_line", .args = {"0"}, .out = "\n"},
    {.program = "count_up_line", .args = {"1"}, .out = "0 \n"},
    {.program = "count_up_line", .args = {"2147483648"}, .out = "\n", .note = "low 32 bits: -2147483648"},
    {.program = "countdown_line", .args = {"3"}, .out = "Input is a valid integer:\n3 2 1 \n"},
    {.program = "countdown_line", .args = {"1"}, .out = "Input is a valid integer:\n1 \n"},
    {.program = "countdown_line", .args = {"-2"}, .out = "Input is a valid integer:\n\n"},
    {.program = "countdown_line", .args = {"0"}, .out = "Input is a valid integer:\n\n"},
    {.program = "countdown_line", .args = {"99999999999999999999"}, .out = "Input is a valid integer:\n\n",
     .note = "saturated, low 32 bits: -1"},
    {.program = "countdown_line", .args = {""}, .err = "Error: no input provided.\n", .status = 1},
    {.program = "countdown_line", .err = "Error: no input provided.\n", .status = 1, .note = "missing argument"},
    {.program = "countdown_line", .args = {"abc"}, .err = "Input is not a valid integer.\n", .status = 1},
    {.program = "countdown_line", .args = {" "}, .err = "Input is not a valid integer.\n", .status = 1},
    {.program = "binary_digits_lines", .args = {"6"},
     .out = "Binary representation of 6: " + bits_lines("00000000000000000000000000000110") +
            "\nConverted back to decimal: 011\n"},
    {.program = "binary_digits_lines", .args = {"2"},
     .out = "Binary representation of 2: " + bits_lines("00000000000000000000000000000010") +
            "\nConverted back to decimal: 01\n"},
    {.program = "binary_digits_lines", .args = {"1"},
     .out = "Binary representation of 1: " + bits_lines("00000000000000000000000000000001") +
            "\nConverted back to decimal: 1\n"},
    {.program = "binary_digits_lines", .args = {"-2147483648"},
     .out = "Binary representation of -2147483648: " + bits_lines("10000000000000000000000000000000") +
            "\nConverted back to decimal: \n"},
    {.program = "binary_digits_lines", .args = {"2147483647"},
     .out = "Binary representation of 2147483647: " + bits_lines("01111111111111111111111111111111") +
            "\nConverted back to decimal: " + std::string(31, '1') + "\n"},
    {.program = "binary_digits_lines",
     .out = "Binary representation of 0: " + bits_lines("00000000000000000000000000000000") +
            "\nConverted back to decimal: \n",
     .note = "a missing argument counts as 0, as the program has it"},
    {.program = "binary_decimal_hex", .args = {"5"},
     .out = "Binary: 101" + std::string(29, '0') + "\nDecimal: 5\nHexadecimal: 5"},
    {.program = "binary_decimal_hex", .args = {"-1"},
     .out = "Binary: " + std::string(32, '1') + "\nDecimal: -1\nHexadecimal: FFFFFFFF"},
    {.program = "binary_decimal_hex", .args = {"-2147483648"},
     .out = "Binary: " + std::string(31, '0') + "1\nDecimal: -2147483648\nHexadecimal: 80000000"},
    {.program = "binary_groups_of_seven", .args = {"5"},
     .out = "Binary representation: \n0000000\n0000000\n0000000\n0000101"},
    {.program = "binary_groups_of_seven", .args = {"10"},
     .out = "Binary representation: \n0000000\n0000000\n0000000\n0001010"},
    {.program = "binary_groups_of_seven", .args = {"-2"},
     .out = "Binary representation: \n1111111\n1111111\n1111111\n1111110", .note = "arithmetic shift"},
    {.program = "ratio_lines", .args = {"5"}, .out = "1\n2\n5\n-2147483648\n", .note = "i = n divides by zero"},
    {.program = "ratio_lines", .args = {"2"}, .out = "-2147483648\n"},
    {.program = "ratio_lines", .args = {"1"}},
    {.program = "factor_lines_cse", .args = {"12", "5"},
     .out = "1 is a factor of 12\n2 is a factor of 12\n3 is a factor of 12\n4 is a factor of 12\n"
            "Common subexpression elimination optimization complete.\n"},
    {.program = "factor_lines_cse", .args = {"12", "0"}, .out = "Common subexpression elimination optimization complete.\n"},
    {.program = "factor_lines_cse", .args = {"12", "1"},
     .out = "1 is a factor of 12\nCommon subexpression elimination optimization complete.\n", .note = "b of 1: 1 only"},
    {.program = "factor_lines_cse", .args = {"3", "3"},
     .out = "1 is a factor of 3\n3 is a factor of 3\nCommon subexpression elimination optimization complete.\n",
     .note = "b itself is tried"},
    {.program = "factor_lines_cse", .args = {"-12", "5"},
     .out = "1 is a factor of -12\n2 is a factor of -12\n3 is a factor of -12\n4 is a factor of -12\n"
            "Common subexpression elimination optimization complete.\n", .note = "negative a"},
    {.program = "factor_lines_cse", .args = {"12", "2147483648"},
     .out = "Common subexpression elimination optimization complete.\n", .note = "low 32 bits: -2147483648"},
    {.program = "pair_sums_descending", .args = {"3"}, .out = "3 + 2 = 5\n3 + 1 = 4\n"},
    {.program = "pair_sums_descending", .args = {"2"}, .out = "2 + 1 = 3\n"},
    {.program = "pair_sums_descending", .args = {"1"}, .note = "no k from 0 down to 1"},
    {.program = "pair_sums_descending", .args = {"0"}, .note = "0 is accepted"},
    {.program = "pair_sums_descending", .args = {"-1"}, .out = "Error: input must be positive.\n", .status = 2},
    {.program = "pair_sums_descending", .args = {"2147483648"}, .out = "Error: input must be positive.\n", .status = 2,
     .note = "low 32 bits: -2147483648"},
    {.program = "grid_rows", .args = {"2", "3"}, .out = "0 1 2 \n\n3 4 5 \n\n"},
    {.program = "grid_rows", .args = {"2", "0"}, .out = "\n\n\n\n"},
    {.program = "grid_rows", .args = {"9", "0"}, .out = harness::repeat("\n", 18), .note = "nine empty rows"},
    {.program = "grid_rows", .args = {"0", "3"}, .note = "no rows"},
    {.program = "grid_rows", .args = {"1", "10"}, .out = "0 1 2 3 4 5 6 7 8 9 \n\n"},
    {.program = "sccp_char_echo", .args = {"3", "ab", "+c"}, .out = "sccp_3\na" "sccp_+\n"},
    {.program = "sccp_char_echo", .args = {"9", "Zed"}, .out = "sccp_9\nZ", .note = "n past the last argument"},
    {.program = "sccp_char_echo", .args = {"2", ""}, .out = std::string("sccp_2\nsccp_\0\n", 14)},
    {.program = "sccp_char_echo", .args = {"1"}, .out = "sccp_1\n"},
    {.program = "sccp_char_echo", .args = {"1", "a"}, .out = "sccp_1\n", .note = "n items only"},
    {.program = "sccp_char_echo", .args = {"0"}},
    {.program = "sccp_char_echo", .note = "no arguments"},
    {.program = "fixed_array_halving", .args = {"1"}, .out = "1\nSum: 0\n"},
    {.program = "fixed_array_halving", .args = {"4"}, .out = "1\n2\n3\n4\nSum: 11\n"},
    {.program = "fixed_array_halving", .args = {"6"}, .out = "1\n2\n3\n4\n5\n0\nSum: 9\n"},
    {.program = "fixed_array_halving", .args = {"7"}, .out = "1\n2\n3\n4\n5\n0\n0\nSum: 9\n",
     .note = "entries past the list read as 0"},
    {.program = "fixed_array_halving", .args = {"-3"}, .out = "Sum: 0\n"},
    {.program = "fixed_array_halving", .args = {"-1000000000"}, .out = "Sum: 0\n"},
};

// ---------------------------------------------------------------------------
// Extreme texts: every program ends normally. Listings loop up to n, so they
// get only the texts whose value ends them quickly.

std::vector<Run> probe_runs() {
    // Per the rows' notes, INT_MIN and the saturated texts read as values of zero or below, and so
    // do the empty and letter texts. That ends every listing's loop at once.
    // "-99999999999999999999" saturates to LONG_MIN, whose low 32 bits read as 0.
    const std::vector<std::string> quick = {"-2147483648", "99999999999999999999", "-99999999999999999999", "",
                                            std::string(10000, '7'), std::string(10000, 'x')};
    // Runs are collected in three groups below, then a single comma run.
    std::vector<Run> runs;
    // Each refusal program gets exactly its accepted count of copies of each text, so the run
    // reaches the argument parsing instead of the refusal.
    for (const Refusal& r : refusals)
        for (const auto& t : quick) runs.push_back({.program = r.program, .args = std::vector<std::string>(r.args, t)});
    // None of these programs has a refusal row. Each is run with no argument, then with each text
    // twice. The second copy fills the second argument that fizzbuzz_second and
    // primes_up_to_second read.
    for (const char* p : {"fizzbuzz_basic", "fizzbuzz_second", "not_fizzbuzz_tail", "divisor_lines",
                          "primes_up_to_second", "input_then_count", "countdown_line", "binary_digits_lines",
                          "ratio_lines", "loop_until_stop", "sccp_char_echo", "prime_list_to_three"}) {
        // With no argument, the missing values count as 0, per the table notes.
        runs.push_back({.program = p});
        // With the same text twice, whichever argument a program reads gets the extreme value.
        for (const auto& t : quick) runs.push_back({.program = p, .args = {t, t}});
    }
    // INT_MAX and INT_MIN as a pair. power_of_two_exponent, factor_lines_cse and
    // number_classifier_demo accept two arguments, as do the programs without a refusal row. For
    // the remaining programs, with an exact count of 1, this pair is a refused count.
    for (const char* p : {"power_of_two_exponent", "prime_claim_early_notice", "parity_prime_claim",
                          "parity_then_tokens", "number_classifier_demo", "sign_report", "hundred_threshold",
                          "binary_decimal_hex", "binary_groups_of_seven", "digit_operator_pattern",
                          "fizzbuzz_second", "not_fizzbuzz_tail", "binary_digits_lines", "loop_until_stop",
                          "factor_lines_cse", "fixed_array_halving"})
        runs.push_back({.program = p, .args = {"2147483647", "-2147483648"}});
    // 10000 commas as both the argument and the invocation name, so splitting on commas finds only
    // separators. .argv0 replaces the invocation name, as in the "a,b" row where only "a" is
    // printed.
    runs.push_back({.program = "parity_then_tokens", .args = {std::string(10000, ',')}, .argv0 = std::string(10000, ',')});
    return runs;
}

// Within one file, dynamic initialization follows definition order, and refusals is defined above
// this line. Both refusals and these tables therefore exist before main runs.
const std::vector<Case> refusal_table = refusal_cases();
// Built once from the quick texts and the program lists in probe_runs.
const std::vector<Run> probe_table = probe_runs();

}  // namespace

// The refusal cases come from the refusals array through harness::count_refusals.
HARNESS_TABLE(ClassifierListingRefusals, refusal_table);
// Classifiers run over single values, including INT_MIN, INT_MAX and values that wrap past 32
// bits.
HARNESS_TABLE(Classifiers, classifier_table);
// Listings have rows kept small enough that each loop ends after a few lines.
HARNESS_TABLE(Listings, listing_table);
// Probes for both classifiers and listings, from probe_runs.
HARNESS_PROBES(ClassifierListingProbes, probe_table);

// n = 2^24 + 2: at i = n - 1 the float of i is 2^24, so the line before the
// last shows 2^24 + 1, not i + 1. The 16777217 lines are checked by their
// count and their end.
PROGRAM_TEST(RatioLines, FloatDropsTheLowestBit, "ratio_lines") {
    // This single run prints about 16.8 million lines, and all of them are held in o.out for the
    // checks below.
    harness::Outcome o = harness::run({.program = "ratio_lines", .args = {"16777218"}});
    // A failed run stops the test here, so the count and the tail are never checked against its
    // output; describe() adds the outcome to the message.
    ASSERT_EQ(o.status, 0) << o.describe();
    EXPECT_EQ(o.err, "");
    // The expected count, 16777217, is n - 1 for n = 16777218.
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 16777217);
    // The tail includes the newline before the third-to-last line, so it also checks that 8388609
    // is a whole line and not the end of a longer one.
    const std::string tail = "\n8388609\n16777217\n-2147483648\n";
    // This guards the substr below. With a shorter output, size() - tail.size() would wrap around
    // as a size_t, and substr would throw std::out_of_range.
    ASSERT_GE(o.out.size(), tail.size());
    // Compares only the last tail.size() bytes, leaving the millions of earlier lines unchecked
    // beyond their count.
    EXPECT_EQ(o.out.substr(o.out.size() - tail.size()), tail);
}
