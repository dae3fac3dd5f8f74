// Programs that walk the argument vector and print its words with a label, an
// index or a count, some after a heading or a count check of their own.
#include <string>
#include <vector>

#include "harness/harness.hpp"

using harness::Case;
using harness::Run;

namespace {

using Args = std::vector<std::string>;

// Replaces the first "%d" of `format` by `number` and the first "%s" by `word`.
std::string fill(std::string format, int number, const std::string& word = "") {
    // Only the first of each marker is replaced, %d before %s, so a word put in for %s is never
    // scanned for %d. For example, fill("arg%d: %s", 2, "b") gives "arg2: b", while a format
    // holding neither marker, such as an empty heading, comes back unchanged.
    if (size_t at = format.find("%d"); at != std::string::npos) format.replace(at, 2, std::to_string(number));
    if (size_t at = format.find("%s"); at != std::string::npos) format.replace(at, 2, word);
    return format;
}

// ---------------------------------------------------------------------------
// Programs that print a heading, one item per argument and a closing text,
// with no count rule.

struct Listed {
    // Program name, matching the name used in the harness rows.
    const char* program;
    const char* heading;  // "%d": the word count; "" for none
    const char* item;     // "%d": the index; "%s": the argument
    // Text appended once after all items, taken as it stands with no markers filled; "" for none.
    const char* trailer;
};

// Fourteen programs whose whole expected output listing() derives from the four texts of a row.
// numbered_arguments_trailer has no heading and prints its trailer after the items.
const Listed listed[] = {
    {"argv_index_listing", "This program takes input from the command line arguments.\n", "argv[%d] = %s\n", ""},
    {"arg_index_listing", "Input:\n", "arg%d: %s\n", ""},
    {"dash_arg_listing", "All command line arguments:\n", "-arg%d: %s\n", ""},
    {"hello_numbered_arguments", "Hello world!\n", "Argument %d: %s\n", ""},
    {"numbered_arguments_trailer", "", "Argument %d: %s\n", "You provided these arguments: \n"},
    {"counted_numbered_arguments", "Number of arguments: %d\n", "Argument #%d: %s\n", ""},
    {"bare_count_numbered_arguments", "%d\n", "Argument %d: %s\n", ""},
    {"quoted_numbered_arguments", "Number of command-line arguments: %d\n", "Argument %d: '%s'\n", ""},
    {"quoted_hash_numbered_arguments", "The number of arguments: %d\n", "Argument #%d is '%s'\n", ""},
    {"dash_tab_argument_line", "Input Arguments:\n", "-%s\t", ""},
    {"argv_array_inline_echo", "Input from argv array: ", "%s ", ""},
    {"inline_quoted_count_listing", "Input argument count: %d\n", "Argument %d is '%s': ", ""},
    {"count_then_puts_arguments", "There are %d arguments\n", "%s\n", ""},
    {"count_label_then_puts_arguments", "Command line argument count: %d\n", "%s\n", ""},
};

// Builds the expected output. The heading gets the word count including the invocation name, and
// items are numbered from 1 because the invocation name itself is not listed. For
// counted_numbered_arguments with the single argument "one", the result is "Number of arguments:
// 2" and then "Argument #1: one", each ending in a newline.
std::string listing(const Listed& l, const Args& args) {
    // The count passes through int because fill takes an int. With four arguments, the heading
    // shows 5.
    std::string out = fill(l.heading, static_cast<int>(args.size()) + 1);
    for (size_t i = 0; i < args.size(); i++) {
        std::string item = l.item;
        // Items without an index take the argument only.
        out += item.find("%d") == std::string::npos ? fill(item, 0, args[i]) : fill(item, static_cast<int>(i) + 1, args[i]);
    }
    // The trailer follows the last item, or follows the heading directly when there are no
    // arguments.
    return out + l.trailer;
}

// Gives every listed program the same three argument sets, 42 rows in all, each noted with its
// argument count.
std::vector<Case> listed_cases() {
    std::vector<Case> cases;
    for (const Listed& l : listed) {
        // The four-argument set covers a word with a space, a word starting with a dash and an
        // empty word, each of which the listings must print as it stands. With "argv[%d] = %s",
        // the empty word gives the line "argv[4] = " followed by a newline.
        for (const Args& args : {Args{}, Args{"one"}, Args{"one", "two words", "-x", ""}})
            cases.push_back({.program = l.program, .args = args, .out = listing(l, args),
                             .note = std::to_string(args.size()) + " arguments"});
    }
    return cases;
}

// ---------------------------------------------------------------------------
// The other members, one row per behaviour.

const std::vector<Case> member_table = {
    // Pairs the first two arguments once per argument, whatever is visited.
    {.program = "program_name_pair_lines", .out = "Program Name: ./program_name_pair_lines\nCommand Line Arguments:\n",
     .note = "no argument: headings only"},
    {.program = "program_name_pair_lines", .args = {"-o", "file"},
     .out = "Program Name: ./program_name_pair_lines\nCommand Line Arguments:\n-o - file\n-o: file\n",
     .note = "dash chooses the separator of each line"},
    {.program = "program_name_pair_lines", .args = {"a", "b", "-c"},
     .out = "Program Name: /opt/p\nCommand Line Arguments:\na: b\na: b\na - b\n", .argv0 = "/opt/p", .note = "invocation name as started"},
    {.program = "program_name_pair_lines", .args = {"only"},
     .out = "Program Name: ./program_name_pair_lines\nCommand Line Arguments:\nonly: (null)\n",
     .note = "missing second argument"},

    {.program = "null_terminated_argument_list",
     .out = "The number of arguments passed is: 1\n(null) is a null pointer.\n", .note = "no argument"},
    {.program = "null_terminated_argument_list", .args = {"a", "b c"},
     .out = "The number of arguments passed is: 3\nThe command-line argument 1: a\nThe command-line argument 2: b c\n"
            "(null) is a null pointer.\n",
     .note = "n+1 lines, the last for the null entry"},
    {.program = "null_terminated_argument_list", .args = {""},
     .out = "The number of arguments passed is: 2\nThe command-line argument 1: \n(null) is a null pointer.\n",
     .note = "one argument"},

    {.program = "numbered_arguments_at_least_one", .out = "Error: Too few arguments\n", .status = 1},
    {.program = "numbered_arguments_at_least_one", .args = {"x", "y"}, .out = "Argument #1: x\nArgument #2: y\n"},
    {.program = "numbered_arguments_at_least_one", .args = {"x"}, .out = "Argument #1: x\n", .note = "one argument"},

    {.program = "numbered_words_limit_ten", .out = "Argument 1: ./numbered_words_limit_ten\n",
     .note = "invocation name numbered 1"},
    {.program = "numbered_words_limit_ten", .args = {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     .out = "Argument 1: ./numbered_words_limit_ten\nArgument 2: 1\nArgument 3: 2\nArgument 4: 3\nArgument 5: 4\n"
            "Argument 6: 5\nArgument 7: 6\nArgument 8: 7\nArgument 9: 8\nArgument 10: 9\n",
     .note = "nine arguments accepted"},
    {.program = "numbered_words_limit_ten", .args = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
     .out = "Error: too many arguments\n", .status = 1, .note = "ten arguments refused"},

    {.program = "input_per_argument", .out = "No input provided.\n", .note = "refusal with status 0"},
    {.program = "input_per_argument", .args = {"a", "b"}, .out = "Input a\nInput b\n"},
    {.program = "input_per_argument", .args = {"a"}, .out = "Input a\n"},

    {.program = "input_argument_listing", .out = "No input provided. Please enter command line arguments.",
     .status = 1},
    {.program = "input_argument_listing", .args = {"a", "b"}, .out = "Input argument #1: a\nInput argument #2: b\n"},
    {.program = "input_argument_listing", .args = {"a"}, .out = "Input argument #1: a\n",
     .note = "one argument is enough"},

    {.program = "quoted_argv_inline_listing", .out = "Please enter an input: ", .note = "refusal with status 0"},
    {.program = "quoted_argv_inline_listing", .args = {"a", "b c"}, .out = "argv[1] is 'a': argv[2] is 'b c': "},
    {.program = "quoted_argv_inline_listing", .args = {"a"}, .out = "argv[1] is 'a': "},

    {.program = "two_argument_listing", .args = {"a", "b"}, .out = "Input argument 1: a\nInput argument 2: b\n"},
    {.program = "two_argument_listing", .args = {"a"}, .out = "Error: incorrect number of arguments.\n",
     .note = "too few, status 0"},
    {.program = "two_argument_listing", .args = {"a", "b", "c"}, .out = "Error: incorrect number of arguments.\n",
     .note = "too many, status 0"},

    {.program = "first_three_words_listing", .args = {"a", "b", "c"},
     .out = "Inputs are: \nargv[0] = ./first_three_words_listing\nargv[1] = a\nargv[2] = b\n",
     .note = "later arguments ignored"},
    {.program = "first_three_words_listing",
     .out = "Inputs are: \nargv[0] = ./first_three_words_listing\nargv[1] = (null)\nargv[2] = (null)\n",
     .note = "missing arguments"},
    {.program = "first_three_words_listing", .args = {"a"},
     .out = "Inputs are: \nargv[0] = ./first_three_words_listing\nargv[1] = a\nargv[2] = (null)\n",
     .note = "one argument; the missing one shown as (null), as the program has it"},
    {.program = "first_three_words_listing", .args = {"a", "b"},
     .out = "Inputs are: \nargv[0] = ./first_three_words_listing\nargv[1] = a\nargv[2] = b\n", .note = "two arguments"},

    {.program = "first_three_arguments_listing", .args = {"a", "b", "c", "d"},
     .out = "Argument 1: a\nArgument 2: b\nArgument 3: c\n", .note = "later arguments ignored"},
    {.program = "first_three_arguments_listing", .args = {"a", "b", "c"},
     .out = "Argument 1: a\nArgument 2: b\nArgument 3: c\n", .note = "exactly three arguments"},
    {.program = "first_three_arguments_listing", .args = {"a"},
     .out = "Argument 1: a\nArgument 2: (null)\nArgument 3: (null)\n", .note = "missing arguments"},
    {.program = "first_three_arguments_listing", .args = {"a", "b"},
     .out = "Argument 1: a\nArgument 2: b\nArgument 3: (null)\n",
     .note = "two arguments; the missing one shown as (null), as the program has it"},
    {.program = "first_three_arguments_listing", .out = "Argument 1: (null)\nArgument 2: (null)\nArgument 3: (null)\n"},

    {.program = "bracket_index_listing_ten", .note = "no argument: nothing"},
    {.program = "bracket_index_listing_ten", .args = {"a"}, .out = "arg[1] = a\n"},
    {.program = "bracket_index_listing_ten", .args = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
     .out = "arg[1] = a\narg[2] = b\narg[3] = c\narg[4] = d\narg[5] = e\narg[6] = f\narg[7] = g\narg[8] = h\n"
            "arg[9] = i\narg[10] = j\n",
     .note = "twelve arguments give ten lines"},

    {.program = "listing_from_second_argument", .args = {"a"}, .note = "one argument: nothing"},
    {.program = "listing_from_second_argument", .args = {"a", "b", "c"}, .out = "arg2: b\narg3: c\n"},
    {.program = "listing_from_second_argument", .args = {"a", "b"}, .out = "arg2: b\n", .note = "exactly two arguments"},

    {.program = "all_but_last_inline_echo", .args = {"a"}, .note = "one argument: nothing"},
    {.program = "all_but_last_inline_echo", .args = {"a", "b", "c"}, .out = "a b "},
    {.program = "all_but_last_inline_echo", .args = {"a", "b"}, .out = "a "},

    {.program = "word_line_until_x", .out = "Please provide an argument\n", .note = "refusal with status 0"},
    {.program = "word_line_until_x", .args = {"a", "b"}, .out = "./word_line_until_x a b \n"},
    {.program = "word_line_until_x", .args = {"a"}, .out = "./word_line_until_x a \n", .note = "exactly one argument"},
    {.program = "word_line_until_x", .args = {"a", "xy", "b"}, .out = "./word_line_until_x a \n",
     .note = "a word beginning with x ends the line"},

    {.program = "hello_single_or_later_arguments", .out = "Hello world!\n", .note = "no argument"},
    {.program = "hello_single_or_later_arguments", .args = {"a"},
     .out = "Hello world!\nYou passed a single argument: a.\n"},
    {.program = "hello_single_or_later_arguments", .args = {"a", "b"}, .out = "Hello world!\n",
     .note = "two arguments: greeting only"},
    {.program = "hello_single_or_later_arguments", .args = {"a", "b", "c", "d"},
     .out = "Hello world!\nArgument 3: c\nArgument 4: d\n", .note = "from the third argument on"},
    {.program = "hello_single_or_later_arguments", .args = {"a", "b", "c"}, .out = "Hello world!\nArgument 3: c\n",
     .note = "exactly three arguments"},

    {.program = "source_name_argument_summary",
     .out = "No input provided.\nProgram: source_name_argument_summary\nArguments: 1\n"},
    {.program = "source_name_argument_summary", .args = {"a", "b", "c"},
     .out = "Input: a\nProgram: source_name_argument_summary\nArguments: 4\nArgument 2: b\nArgument 3: c\n",
     .argv0 = "/x/other", .note = "source name, not invocation name"},
    {.program = "source_name_argument_summary", .args = {"a"},
     .out = "Input: a\nProgram: source_name_argument_summary\nArguments: 2\n", .note = "exactly one argument"},

    {.program = "help_version_puts_loop", .out = "Input: ", .note = "no argument"},
    {.program = "help_version_puts_loop", .args = {"a"}, .out = "Input: a\nLoop 1: a\n"},
    {.program = "help_version_puts_loop", .args = {"a", "b"}, .out = "Input: a\nb\nLoop 1: a\nLoop 2: b\n"},
    {.program = "help_version_puts_loop", .args = {"./file"}, .out = "Input: ./file\nLoop 1: ./file\n",
     .note = "a word that sorts just after every keyword"},
    {.program = "help_version_puts_loop", .args = {"a", "-v", "b"},
     .out = "Input: a\nVersion: ./help_version_puts_loop\n", .status = 1, .note = "-v after a word"},
    {.program = "help_version_puts_loop", .args = {"-h", "a"}, .out = "Input: Usage: ./help_version_puts_loop [option]\n",
     .status = 1},
    {.program = "help_version_puts_loop", .args = {"a", "--help"},
     .out = "Input: a\nUsage: /opt/hv [option]\n", .status = 1, .argv0 = "/opt/hv"},

    {.program = "help_keyword_puts", .args = {"a", "b"}, .out = "Input: a\nb\n"},
    {.program = "help_keyword_puts", .out = "Input: ", .note = "no argument, status 0"},
    {.program = "help_keyword_puts", .args = {"-h", "a"}, .out = "Input: ", .note = "-h ends at once, status 0"},
    {.program = "help_keyword_puts", .args = {"a", "-h", "b"}, .out = "Input: a\n", .note = "-h after a word"},
    {.program = "help_keyword_puts", .args = {"a", "--help", "b"}, .out = "Input: a\nUsage: ./help_keyword_puts [-h]",
     .status = 1},

    {.program = "concatenated_argument_list_order", .out = "Input argument list:\nModification order: 15\n",
     .note = "no argument"},
    {.program = "concatenated_argument_list_order", .args = {"ab", "c d", "e"},
     .out = "Input argument list:\nabc deModification order: 15\n"},
    {.program = "concatenated_argument_list_order", .args = {"ab"},
     .out = "Input argument list:\nabModification order: 15\n", .note = "exactly one argument"},

    {.program = "five_argument_minimum_puts", .args = {"1", "2", "3", "4"},
     .out = "Invalid input. Program requires at least 5 arguments.\n", .status = 1},
    {.program = "five_argument_minimum_puts", .args = {"1", "2", "3", "4", "5"},
     .out = "./five_argument_minimum_puts\n1\n2\n3\n4\n5\n"},

    {.program = "argument_slot_address_listing", .note = "no argument: nothing"},
};

// ---------------------------------------------------------------------------
// Every member at the extremes: no argument, an empty one, a long one, many.

const char* const members[] = {
    "program_name_pair_lines", "null_terminated_argument_list", "argv_index_listing", "arg_index_listing",
    "dash_arg_listing", "hello_numbered_arguments", "numbered_arguments_at_least_one", "numbered_words_limit_ten",
    "numbered_arguments_trailer", "counted_numbered_arguments", "input_per_argument",
    "bare_count_numbered_arguments", "input_argument_listing", "quoted_argv_inline_listing", "two_argument_listing",
    "quoted_numbered_arguments", "quoted_hash_numbered_arguments", "dash_tab_argument_line",
    "first_three_words_listing", "argument_slot_address_listing", "argv_array_inline_echo",
    "bracket_index_listing_ten", "inline_quoted_count_listing", "listing_from_second_argument",
    "all_but_last_inline_echo", "first_three_arguments_listing", "word_line_until_x",
    "hello_single_or_later_arguments", "source_name_argument_summary", "help_version_puts_loop",
    "help_keyword_puts", "count_then_puts_arguments", "count_label_then_puts_arguments",
    "concatenated_argument_list_order", "five_argument_minimum_puts",
};

// Pairs every member with each of seven argument sets, 245 runs with no expected output. The sets
// are: none, one empty word, two empty words, one 10000-character word, twelve words (past the
// ten-word limits of numbered_words_limit_ten and bracket_index_listing_ten), a lone "x" (the word
// that ends the line of word_line_until_x) and forty dashes.
std::vector<Run> probe_runs() {
    const std::vector<Args> extremes = {
        {}, {""}, {"", ""}, {harness::repeat("a", 10000)}, Args(12, "w"), {"x"}, Args(40, "-"),
    };
    std::vector<Run> runs;
    // members names all 35 programs with rows in listed or member_table, so every one of them is
    // probed.
    for (const char* program : members)
        for (const Args& args : extremes) runs.push_back({.program = program, .args = args});
    return runs;
}

// Namespace-scope objects of one file are initialized in order of definition, so listed is already
// filled in when listed_cases() runs here.
const std::vector<Case> listed_table = listed_cases();
const std::vector<Run> probe_table = probe_runs();

}  // namespace

// Three registrations: the rows generated from listed, the hand-written member rows and the
// extreme-input probes.
HARNESS_TABLE(LabelledListings, listed_table);
HARNESS_TABLE(LabelledMembers, member_table);
HARNESS_PROBES(LabelledProbes, probe_table);

// Addresses change from run to run.
HARNESS_LABELS(argument_slot_address_listing, nondeterministic target)
HARNESS_VARIES(argument_slot_address_listing, R"( \((0x[0-9a-f]+)\)\n)");

// The addresses are those of consecutive slots of the argument vector, a
// pointer's size apart on the target the program was built for.
PROGRAM_TEST(LabelledAddresses, ConsecutiveSlots, "argument_slot_address_listing") {
    // Three arguments, one holding a space, so the listing has three lines and three addresses.
    harness::Outcome o = harness::run({.program = "argument_slot_address_listing", .args = {"a", "b c", "d"}});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // fixed() puts "<varies>" in place of each hexadecimal group that the HARNESS_VARIES pattern
    // captures, keeping the parentheses, so the rest of every line is compared exactly.
    EXPECT_EQ(harness::fixed("argument_slot_address_listing", o.out),
              "Argument 1: a (<varies>)\nArgument 2: b c (<varies>)\nArgument 3: d (<varies>)\n");
    // varying() returns the captured hexadecimal texts, one per matching line, in output order.
    std::vector<std::string> addresses = harness::varying("argument_slot_address_listing", o.out);
    // ASSERT stops the test when the count is wrong, so the loop below never pairs addresses from
    // a malformed listing. escape() makes the raw output readable in the message.
    ASSERT_EQ(addresses.size(), 3u) << harness::escape(o.out);
    // Each address is parsed in base 16, which accepts the 0x prefix, and must exceed the one
    // before it by the target's pointer size. With 8-byte pointers, 0x1000 must be followed by
    // 0x1008 and then 0x1010.
    for (size_t n = 1; n < addresses.size(); ++n) {
        EXPECT_EQ(std::stoull(addresses[n], nullptr, 16),
                  std::stoull(addresses[n - 1], nullptr, 16) + harness::program_pointer_size("argument_slot_address_listing"));
    }
}
