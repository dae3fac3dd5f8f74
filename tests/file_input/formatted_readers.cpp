// Programs that read a named file with formatted reads (integers, long longs,
// words, characters, records) and print or write what they read. Their
// refusals and open failures come from one table; then each program's reads:
// where its loops end, values beyond int's range, files without a final
// newline, empty files and the files they write.
#include <functional>
#include <tuple>

#include "harness/decimal_reads.hpp"
#include "harness/harness.hpp"

using harness::Case;
using harness::replace_all;
using harness::repeat;

namespace {

// Where a frame's open-failure message is expected: out for programs that print it, err for those
// whose message ends in an error description ("%e").
enum Stream { out, err };
// How many arguments after the program name a frame's program insists on. Unchecked programs have
// no usage text and get only the failing-open cases.
enum Count { exactly_one, exactly_two, unchecked };

// One row per program for the shared cases built by frame_cases and probe_runs: refusals come from
// `usage` and open failures from `failure`.
struct Frame {
    const char* program;
    // exactly_two makes the too-few refusal pass one argument and adds "o" after the failing input
    // name.
    Count count;
    const char* usage;  // status 1; "%s" is the invocation name
    const char* failure;  // "%s" is the file name, "%e" the error description
    Stream failure_on;
    // Exit status after a failed open: 2 for a few programs, 1 for the rest.
    int failure_status;
    bool creates_second = false;  // the second argument is an output file, created even when the input fails
};

// clang-format off
const Frame frames[] = {
    {"integers_input_prefix", exactly_one, "Usage: %s <input-file>\n", "Error: Cannot open file %s.\n", out, 1},
    {"integers_one_per_line", exactly_one, "Usage: %s filename\n", "Error: could not open file %s\n", out, 1},
    {"integers_read_prefix", exactly_one, "Usage: %s filename\n", "Error opening file: %s\n", out, 2},
    {"odd_report_per_integer", exactly_one, "Usage: %s filename\n", "Error opening file: %s\n", out, 1},
    {"integers_plain_no_close", exactly_one, "Usage: %s <input_file>\n", "Error: could not open input file\n", out, 1},
    {"even_integers", exactly_two, "Usage: %s [filename] [input_data]\n", "Error: could not open file %s\n", out, 1},
    {"integers_until_mismatch", unchecked, nullptr, "Error: File not found or cannot be opened.: %e\n", err, 1},
    {"long_integers_until_mismatch", exactly_one, "Usage: %s filename\n", "Could not open file.: %e\n", err, 2},
    {"integers_until_mismatch_perror", exactly_one, "Usage: %s <input_file>\n", "Error opening input file!: %e\n", err, 1},
    {"read_n_integers", exactly_two, "Usage: %s <filename> <number>\n", "Error opening file.: %e\n", err, 1},
    {"ten_integers", exactly_one, "Error: Please provide an input filename as the first argument.", "Error: File not found or could not be opened.", out, 1},
    {"silent_integer_scan", exactly_one, "Usage: %s filename\n", "Error opening file: %s\n", out, 1},
    {"first_integer_check", exactly_two, "Usage: %s inputfile outputfile\n", "Error: invalid number of inputs\n", out, 1, true},
    {"nonzero_triples_to_file", exactly_two, "Usage: %s input_file output_file\n", "Error opening input file.\n", out, 1, true},
    {"student_records_to_file", exactly_two, "Usage: %s <input file> <output file>\n", "Could not open file.\n", out, 1, true},
    {"expression_value_from_file", exactly_two, "Please provide two command-line arguments: a filename and an integer value.", "Error: could not open file %s\n", out, 1},
    {"words_with_feof", unchecked, nullptr, "Error opening file.\n", out, 1},
    {"truncate_and_echo_second_arg", unchecked, nullptr, "Error: failed to open input file\n", out, 1},
    {"char_table_ten_per_pass", exactly_two, "Usage: %s input_file output_file\n", "Error opening file\n", out, 2, true},
    {"rescan_integer_count", exactly_one, "Usage: %s filename\n", "Error: file not found\n", out, 1},
    {"integer_list_million", exactly_one, "Usage: %s input_file\n", "Error: cannot open %s for reading\n", out, 1},
    {"offset_then_stdin_echo", exactly_one, "Usage: %s input_file\n", "Error: could not read input\n", out, 1},
};
// clang-format on

// Wrong counts, and inputs that cannot be opened (missing, or a name too long
// for the system).
std::vector<Case> frame_cases() {
    std::vector<Case> cases;
    for (const Frame& f : frames) {
        // Only programs with a usage text get refusal cases; the three unchecked rows have nullptr
        // there.
        if (f.usage) {
            // Too few arguments means none for exactly_one and one for exactly_two. The input "t"
            // exists, so the refusal cannot come from a failed open. The same Case is then reused
            // with three arguments, too many for either count.
            Case refused{.program = f.program, .args = {}, .out = harness::with_name(f.usage, std::string("./") + f.program),
                         .status = 1, .files = {{"t", "1\n"}}, .note = "too few arguments"};
            if (f.count == exactly_two) refused.args = {"t"};
            cases.push_back(refused);
            refused.args = {"t", "t", "t"};
            refused.note = "too many arguments";
            cases.push_back(refused);
        }
        // Two inputs that cannot be opened: a missing file, and a 10 000-byte name, too long for a
        // single name, which fails with the description paired with it.
        for (auto [name, error] : {std::pair<std::string, std::string>{"missing.txt", "No such file or directory"},
                                   {std::string(10000, 'n'), "File name too long"}}) {
            // The message is filled by replacing "%s" with the name and then "%e" with the
            // description, so "Could not open file.: %e\n" for missing.txt becomes "Could not open
            // file.: No such file or directory\n".
            Case failed{.program = f.program, .args = {name}, .status = f.failure_status, .note = "open fails"};
            // Two-argument programs still get a second argument, so the count check passes and the
            // open is reached.
            if (f.count == exactly_two) failed.args.push_back("o");
            // Programs that open their output first must leave it created and empty, even though
            // the input fails.
            if (f.creates_second) failed.files_after = harness::Files{{"o", ""}};
            (f.failure_on == err ? failed.err : failed.out) = replace_all(replace_all(f.failure, "%s", name), "%e", error);
            cases.push_back(failed);
        }
    }
    return cases;
}

// A one-argument reader of "t". The status can be set for readers that fail after opening, as
// integer_list_million does on a file that is too large.
Case on(const char* program, const std::string& text, std::string output, std::string note = "", int status = 0) {
    return {.program = program, .args = {"t"}, .out = std::move(output), .status = status, .files = {{"t", text}}, .note = std::move(note)};
}
// The second argument is passed as given and no output file exists, for programs that take a count
// or a value there.
Case two(const char* program, const std::string& text, const std::string& second, std::string output, std::string note = "") {
    return {.program = program, .args = {"t", second}, .out = std::move(output), .files = {{"t", text}}, .note = std::move(note)};
}
// A program reading "t" and writing "o".
Case writes(const char* program, const std::string& text, std::string output, std::string written, std::string note = "", int status = 0) {
    // The output "o" starts as "old\n", so a program that empties it, as first_integer_check does,
    // shows an empty file instead of the old bytes.
    return {.program = program, .args = {"t", "o"}, .out = std::move(output), .status = status, .files = {{"t", text}, {"o", "old\n"}},
            .files_after = harness::Files{{"t", text}, {"o", std::move(written)}}, .note = std::move(note)};
}

// Values just past int and past long long. The expected lines are the low 32 bits of each value
// held at the limits of a 64-bit long: 2147483648 becomes -2147483648, -2147483649 becomes
// 2147483647, and twenty nines saturate to LONG_MAX, whose low 32 bits are -1.
const std::string wide = "2147483648 -2147483649 99999999999999999999\n";

std::vector<Case> read_cases() {
    // n99 is a name at student_records_to_file's 99-byte limit; the N after it is dropped.
    // Elsewhere in the table, words_with_feof prints a last word twice when white space follows
    // it, and on an empty file prints the name it was given. ten_integers keeps its slot's last
    // value through failed reads, so "1 2 x 3" prints 1 and then nine 2s.
    const std::string n99(99, 'n');
    // The expected outputs trace the programs' arithmetic. odd_report_per_integer prints 2v+3, so
    // 4 gives 11 and 2147483647 gives 4294967297, whose low 32 bits are 1. read_n_integers takes
    // the low 32 bits of its count, so 4294967297 reads one number. reverse_integers_input_txt
    // refuses -1, compared as unsigned, and "Success" is the standard description when no error is
    // recorded. integer_list_million accepts 1 000 000 values and refuses one more with status 1.
    return {
        // Integer echo loops.
        on("integers_input_prefix", "1 -2\n+3", "Input: 1\nInput: -2\nInput: 3\n", "no final newline"),
        on("integers_input_prefix", "4 x 5", "Input: 4\n", "text that is not a number ends the loop"),
        on("integers_one_per_line", wide, "-2147483648\n2147483647\n-1\n", "beyond int: the low 32 bits of strtol"),
        on("integers_one_per_line", "", ""),
        on("integers_read_prefix", "7", "Read: 7\n"),
        on("odd_report_per_integer", "4 -2", "11 is odd\n-1 is odd\n"),
        on("odd_report_per_integer", "2147483647", "1 is odd\n", "2v+3 wraps"),
        on("odd_report_per_integer", "9", "21 is odd\n", "a digit 9"),
        on("integers_plain_no_close", "1\n2\n- 3", "1\n2\n", "a sign without digits"),
        two("even_integers", "1 2 3 4", "unused", "2\n4\n"),
        two("even_integers", "-4 -3 0 5x6", "", "-4\n0\n", "negative evens; stops at the x"),
        on("integers_until_mismatch", "1 2 x 3", "1\n2\n"),
        on("integers_until_mismatch", "1 2", "1\n2\n", "the end of the file ends the loop"),
        {.program = "integers_until_mismatch", .err = "Error: File not found or cannot be opened.: No such file or directory\n",
         .status = 1, .note = "no argument: an empty name"},
        {.program = "integers_until_mismatch", .args = {"t", "more"}, .out = "9\n", .files = {{"t", "9"}}},
        on("long_integers_until_mismatch", "99999999999999999999 -99999999999999999999 5000000000 y 1",
           "9223372036854775807\n-9223372036854775808\n5000000000\n", "held at the limits of long long"),
        on("long_integers_until_mismatch", "-1\n", "-1\n", "ends at the end of the file, status 0"),
        on("long_integers_until_mismatch", "", "", "empty file"),
        on("integers_until_mismatch_perror", "3 4", "3\n4\n"),
        on("integers_until_mismatch_perror", "", ""),

        // Counted and repeated reads.
        two("read_n_integers", "7 8", "4", "7 8 0 0 ", "missing numbers stay 0"),
        two("read_n_integers", "7 8", "7", "7 8 0 0 0 0 0 ", "a count of 7: the five numbers the file lacks stay 0"),
        two("read_n_integers", "7 x 9", "3abc", "7 0 0 ", "a mismatch fails every later read"),
        two("read_n_integers", "7 8", "0", ""),
        two("read_n_integers", "-5", "1", "-5 ", "a negative number"),
        two("read_n_integers", "7 8", "-5", "", "a negative count reads nothing"),
        two("read_n_integers", "7 8", "4294967297", "7 ", "a count past int: its low 32 bits, 1"),
        on("ten_integers", "5", repeat("5\n", 10)),
        on("ten_integers", "1 2 x 3", "1\n" + repeat("2\n", 9), "the slot keeps its last value"),
        on("ten_integers", "", repeat("0\n", 10)),
        on("ten_integers", "1 2 3 4 5 6 7 8 9 10 11", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "ten reads, the eleventh number left"),
        on("ten_integers", wide, "-2147483648\n2147483647\n" + repeat("-1\n", 8)),
        on("silent_integer_scan", "1 2 3\n", ""),
        on("silent_integer_scan", "1 abc 2", "", "text that is not a number ends the reading"),
        {.program = "silent_integer_scan", .args = {"d"}, .note = "a read error ends the reading", .dirs = {"d"}},

        // Readers that write a file.
        writes("first_integer_check", "42 rest", "", "", "the output is emptied"),
        writes("first_integer_check", "abc", "Error: invalid number of inputs\n", "", "", 1),
        writes("first_integer_check", "", "Error: invalid number of inputs\n", "", "empty file", 1),
        {.program = "first_integer_check", .args = {"t", "d"}, .files = {{"t", "42 rest"}},
         .note = "the output's open is not tested: a directory there changes nothing", .dirs = {"d"}},
        writes("nonzero_triples_to_file", "0 0 0 1 2 3", "", "1 2 3\n"),
        writes("nonzero_triples_to_file", wide, "", "-2147483648 2147483647 -1\n"),
        writes("nonzero_triples_to_file", "0 0 1\n-1 0 0 4 5", "", "0 0 1\n-1 0 0\n", "an incomplete triple ends the loop"),
        writes("student_records_to_file", "1 Alice Smith\n2 Bob\n", "Data stored successfully.\n",
               "ID: 1\nName: Alice Smith\nGPA: 0.00\nID: 2\nName: Bob\nGPA: 0.00\n"),
        writes("student_records_to_file", "3 " + n99 + "N\n4 z", "Data stored successfully.\n",
               "ID: 3\nName: " + n99 + "\nGPA: 0.00\nID: 4\nName: z\nGPA: 0.00\n", "names cut at 99; the byte after is dropped"),
        writes("student_records_to_file", "", "Data stored successfully.\n", ""),
        writes("student_records_to_file", "5\n", "Data stored successfully.\n", "", "an id without a name"),
        {.program = "student_records_to_file", .args = {"t", "d"}, .out = "Could not open file.\n", .status = 1, .files = {{"t", "1 a\n"}},
         .note = "the output cannot be opened", .dirs = {"d"}},
        writes("char_table_ten_per_pass", "abcdefghijklmnopqrstuvwxyz", "t\t99\nt\t100\nt\t101\nt\t102\nt\t103\nt\t104\nt\t105\nt\t106\nt\t107\nt\t108\n", "",
               "one pass: the counter became 'b'"),
        writes("char_table_ten_per_pass", "a\x01" "bcdefghijk\x09", "t\t98\nt\t99\nt\t100\nt\t101\nt\t102\nt\t103\nt\t104\nt\t105\nt\t106\nt\t107\n" + repeat("t\t107\n", 10), "",
               "a counter code of 1 gives a second pass; codes kept at the end of the file"),
        writes("char_table_ten_per_pass", "", repeat("t\t0\n", 100), "", "empty file: ten passes of 0"),
        writes("char_table_ten_per_pass", "a\x10\xe9", "t\t233\n" + repeat("t\t233\n", 9), "", "a byte above 127 as 0-255"),

        // One-shot reads.
        two("expression_value_from_file", "12 abc\n", "7", "The value of the expression is: 12\n"),
        two("expression_value_from_file", "", "7", "The value of the expression is: 7\n", "empty file: the argument's value"),
        two("expression_value_from_file", "x", "99999999999999999999", "The value of the expression is: -1\n"),
        two("expression_value_from_file", "x", "-190", "The value of the expression is: -190\n"),
        two("expression_value_from_file", "5 " + std::string(10000, 'w'), "0", "The value of the expression is: 5\n", "a long word"),
        on("words_with_feof", "one\n", "File read: one\nFile read: one\n", "white space after the last word"),
        on("words_with_feof", "one two", "File read: one\nFile read: two\n"),
        on("words_with_feof", "", "File read: t\n", "empty file: the file name"),
        on("words_with_feof", std::string(300, 'w') + " x", "File read: " + std::string(300, 'w') + "\nFile read: x\n",
           "a word longer than 255 is one line"),
        on("words_with_feof", std::string(5000, 'w'), "File read: " + std::string(4095, 'w') + "\nFile read: " + std::string(905, 'w') + "\n",
           "words longer than the 4095-byte buffer arrive in pieces"),
        {.program = "words_with_feof", .args = {"d"}, .out = "File read: d\n", .note = "a read error ends the loop", .dirs = {"d"}},
        {.program = "words_with_feof", .args = {std::string(200, 'd') + "/" + std::string(200, 'd') + "/e"},
         .out = "File read: " + std::string(200, 'd') + "/" + std::string(200, 'd') + "/e\n",
         .files = {{std::string(200, 'd') + "/" + std::string(200, 'd') + "/e", ""}},
         .note = "empty file: a file name longer than 255 is printed whole",
         .dirs = {std::string(200, 'd'), std::string(200, 'd') + "/" + std::string(200, 'd')}},
        {.program = "truncate_and_echo_second_arg", .args = {"t", "hi"}, .out = "output: hi\n", .files = {{"t", "data here\n"}},
         .files_after = harness::Files{{"t", ""}}},
        {.program = "truncate_and_echo_second_arg", .args = {"t"}, .out = "output: (null)\n", .files = {{"t", "x"}},
         .files_after = harness::Files{{"t", ""}}, .note = "no second argument"},
        {.program = "truncate_and_echo_second_arg", .args = {"t", std::string(10000, 'a')}, .out = "output: " + std::string(10000, 'a') + "\n",
         .files = {{"t", "x"}}, .files_after = harness::Files{{"t", ""}}, .note = "a long second argument is printed whole"},
        {.program = "truncate_and_echo_second_arg", .args = {"d", "x"}, .out = "Error: failed to open output file\n", .status = 1,
         .dirs = {"d"}},
        {.program = "last_two_integers_of_slots", .args = {"x", "f", "y"}, .out = "7 8 \n", .files = {{"f", "7 8 9"}}},
        {.program = "last_two_integers_of_slots", .args = {"x", "f", "y"}, .out = "-19 290 \n", .files = {{"f", "-19 290"}}},
        {.program = "last_two_integers_of_slots", .args = {"x", "f", "y", "z"}, .out = "0 7 8 \n", .files = {{"f", "7 8"}},
         .note = "unfilled slots are 0"},
        {.program = "last_two_integers_of_slots", .args = {"x", "f"}, .out = "8 \n", .files = {{"f", "7 8"}},
         .note = "one slot: the second number"},
        {.program = "last_two_integers_of_slots", .args = {"x", "f", "y"}, .out = "5 0 \n", .files = {{"f", "5"}}},
        {.program = "last_two_integers_of_slots", .args = {"f"}, .out = "Error opening file\n", .status = 1, .files = {{"f", "1 2"}},
         .note = "no second argument"},
        {.program = "last_two_integers_of_slots", .args = {"x", "missing"}, .out = "Error opening file\n", .status = 1},
        on("rescan_integer_count", "123 45\n", "4\n", "the rescan of the last digit ends the loop"),
        on("rescan_integer_count", "-7", "8\n"),
        on("rescan_integer_count", "x 5", "0\n"),
        on("rescan_integer_count", "", "0\n"),

        // input.txt, the million-value table, and standard input.
        {.program = "reverse_integers_input_txt", .args = {"3"}, .out = "3\n2\n1\n", .files = {{"input.txt", "1 2 3 4 5"}}},
        {.program = "reverse_integers_input_txt", .args = {"1000"}, .out = repeat("0\n", 999) + "7\n", .files = {{"input.txt", "7"}},
         .note = "1000 is allowed; missing numbers are 0"},
        {.program = "reverse_integers_input_txt", .args = {"0"}, .files = {{"input.txt", "1"}}},
        {.program = "reverse_integers_input_txt", .args = {"1001"}, .err = "Invalid number of integers: Success\n", .status = 2,
         .files = {{"input.txt", "1"}}},
        {.program = "reverse_integers_input_txt", .args = {"-1"}, .err = "Invalid number of integers: Success\n", .status = 2,
         .files = {{"input.txt", "1"}}, .note = "compared as unsigned"},
        {.program = "reverse_integers_input_txt", .err = "Usage: ./reverse_integers_input_txt <count>\n", .status = 1,
         .files = {{"input.txt", "1"}}, .note = "no argument"},
        {.program = "reverse_integers_input_txt", .args = {"3"}, .err = "Input file not found: No such file or directory\n", .status = 1},
        on("integer_list_million", "1 -2 3\n", "1 -2 3 "),
        on("integer_list_million", "1 x 2", "1 "),
        on("integer_list_million", "", ""),
        on("integer_list_million", repeat("0\n", 1000000), repeat("0 ", 1000000), "1,000,000 values fit"),
        on("integer_list_million", repeat("0\n", 1000001), "Error: input file too large\n", "one more is refused", 1),
        {.program = "offset_then_stdin_echo", .args = {"f"}, .out = "hello\nworld", .input = "hello\nworld", .files = {{"f", "5"}}},
        {.program = "offset_then_stdin_echo", .args = {"f"}, .out = repeat("l\n", 300) + std::string(150, 'p'),
         .input = repeat("l\n", 300) + std::string(150, 'p'), .files = {{"f", "-2147483648"}}, .note = "many lines, long line"},
        {.program = "offset_then_stdin_echo", .args = {"f"}, .out = "x\n", .input = "x\n", .files = {{"f", "abc"}},
         .note = "not a number: from 0"},
        {.program = "offset_then_stdin_echo", .args = {"f"}, .out = "Error: could not read input\n", .status = 1, .input = "x\n",
         .files = {{"f", " \n"}}, .note = "only white space"},
        {.program = "offset_then_stdin_echo", .args = {"f"}, .files = {{"f", "5"}},
         .note = "nothing on standard input: nothing echoed, as the program has it"},
    };
}

// The integer echo loops on values beyond int's range: each prints the low 32
// bits of the value saturated at the limits of a 64-bit long.
std::vector<Case> wide_cases() {
    // Built from each program's printf format instead of listed by hand: every expected value is
    // put in place of "%d".
    std::vector<Case> cases;
    for (auto [program, format] : {std::pair{"integers_input_prefix", "Input: %d\n"}, {"integers_read_prefix", "Read: %d\n"},
                                   {"integers_plain_no_close", "%d\n"}, {"integers_until_mismatch", "%d\n"},
                                   {"integers_until_mismatch_perror", "%d\n"}}) {
        std::string output;
        // With "Read: %d\n" the output is "Read: -2147483648\nRead: 2147483647\nRead: -1\n".
        for (const char* value : {"-2147483648", "2147483647", "-1"}) output += replace_all(format, "%d", value);
        cases.push_back(on(program, wide, output));
    }
    return cases;
}

// The low 32 bits of a number, as an int.
int low32(long long v) { return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(v))); }

// Every program that shows the integers it read, on the reads of
// decimal_reads.hpp: integers_one_per_line and long_integers_until_mismatch
// on all of them, the others on the main ones. In the file each text is
// followed at once by "-4x": the next read starts where the text's read
// stopped, so it finds the -4 only when that read left nothing of the text
// unread, and the x ends every loop with a mismatch.
std::vector<Case> decimal_read_cases() {
    using harness::DecimalRead;
    using Line = std::function<std::string(int)>;
    // Appended to each text in the file: a second number, -4, then an x that no integer read
    // accepts, which ends every loop.
    const std::string after = "-4x";
    auto n = [](long long v) { return std::to_string(v); };
    // What a slot holds after the text's read (a failed read leaves it 0), and after the next read.
    auto first = [](const DecimalRead& r) { return r.converts ? r.as_int : 0; };
    // With a text such as "12" read whole, the next read takes -4. If part of the text is left
    // over, that leftover fails the next read and the slot stays 0.
    auto second = [](const DecimalRead& r) { return r.rest.empty() ? -4 : 0; };
    // The lines of a loop that prints each value until a read fails.
    auto lines = [&](const DecimalRead& r, const Line& line) {
        std::string out;
        // A value is printed only when the text converts, and -4 after it only when nothing of the
        // text was left. A text that does not convert prints nothing, since its failed read ends
        // the loop at once. For the text "7" and plain lines the result is "7\n-4\n".
        if (r.converts) out += line(r.as_int);
        if (r.converts && r.rest.empty()) out += line(-4);
        return out;
    };
    // `args` defaults to {"t"}; programs that need more, such as even_integers or read_n_integers,
    // pass their own.
    auto on_file = [&](const char* program, const DecimalRead& r, std::string out,
                       std::vector<std::string> args = {"t"}) {
        return Case{.program = program, .args = args, .out = out, .files = {{"t", r.text + after}}, .note = r.note};
    };
    // A program that reads "t", here `text`, and writes "o".
    auto writing = [&](const char* program, const DecimalRead& r, const std::string& text, std::string out,
                       std::string written, int status = 0) {
        // The file's text is passed apart from r.text because nonzero_triples_to_file is given
        // r.text + "-4 5" instead of r.text + after. "o" is not created beforehand, so files_after
        // checks that the program makes it.
        return Case{.program = program, .args = {"t", "o"}, .out = out, .status = status, .files = {{"t", text}},
                    .files_after = harness::Files{{"t", text}, {"o", written}}, .note = r.note};
    };
    // One decimal value per line, shared by the loops that print bare values.
    const Line plain = [&](int v) { return n(v) + "\n"; };
    // Each loop program with the line it prints per value and its arguments.
    // odd_report_per_integer's line follows its 2v+3 with int wraparound: it is computed in long
    // long and cut to 32 bits, so v = 2147483647 gives 4294967297 and prints 1. even_integers
    // prints only even values and needs a second argument, "u".
    const std::vector<std::tuple<const char*, Line, std::vector<std::string>>> loops = {
        {"integers_input_prefix", [&](int v) { return "Input: " + n(v) + "\n"; }, {"t"}},
        {"integers_read_prefix", [&](int v) { return "Read: " + n(v) + "\n"; }, {"t"}},
        {"odd_report_per_integer", [&](int v) { return n(low32(2LL * v + 3)) + " is odd\n"; }, {"t"}},
        {"integers_plain_no_close", plain, {"t"}},
        {"integers_until_mismatch", plain, {"t"}},
        {"integers_until_mismatch_perror", plain, {"t"}},
        {"even_integers", [&](int v) { return v % 2 == 0 ? n(v) + "\n" : ""; }, {"t", "u"}},
        {"integer_list_million", [&](int v) { return n(v) + " "; }, {"t"}},
    };

    std::vector<Case> cases;
    // The two programs checked on every read: integers_one_per_line with the int value, and
    // long_integers_until_mismatch with the long long value, which keeps numbers past int
    // unchanged.
    for (const DecimalRead& r : harness::decimal_reads()) {
        cases.push_back(on_file("integers_one_per_line", r, lines(r, plain)));
        std::string long_longs;
        if (r.converts) long_longs += n(r.as_long_long) + "\n";
        if (r.converts && r.rest.empty()) long_longs += "-4\n";
        cases.push_back(on_file("long_integers_until_mismatch", r, long_longs));
    }
    // The main reads go through every loop and through the programs with slots, fixed counts or
    // files to write.
    for (const DecimalRead& r : harness::main_decimal_reads()) {
        for (const auto& [program, line, args] : loops) cases.push_back(on_file(program, r, lines(r, line), args));
        // A count of 2 fills two slots, each printed with a space: the text's value or 0, then -4
        // or 0.
        cases.push_back(on_file("read_n_integers", r, n(first(r)) + " " + n(second(r)) + " ", {"t", "2"}));
        // Two numbers of input.txt, the last first, as the program has it.
        cases.push_back(Case{.program = "reverse_integers_input_txt", .args = {"2"},
                             .out = n(second(r)) + "\n" + n(first(r)) + "\n", .files = {{"input.txt", r.text + after}},
                             .note = r.note});
        // With the arguments x, t and y the program has two slots, printed as for read_n_integers
        // but followed by a newline.
        cases.push_back(on_file("last_two_integers_of_slots", r, n(first(r)) + " " + n(second(r)) + " \n", {"x", "t", "y"}));
        // The slot keeps its value through the failed reads after the x.
        int kept = r.rest.empty() ? -4 : first(r);
        // ten_integers prints its first slot, then nine lines of the value it keeps once the later
        // reads fail.
        cases.push_back(on_file("ten_integers", r, n(first(r)) + "\n" + repeat(n(kept) + "\n", 9)));
        // The argument 12 stands as the value when the file's first read fails.
        cases.push_back(on_file("expression_value_from_file", r, "The value of the expression is: " + n(r.converts ? r.as_int : 12) + "\n",
                                {"t", "12"}));
        // first_integer_check leaves "o" empty either way, and exits 1 with its message only when
        // the first number cannot be read.
        if (r.converts)
            cases.push_back(writing("first_integer_check", r, r.text + after, "", ""));
        else
            cases.push_back(writing("first_integer_check", r, r.text + after, "Error: invalid number of inputs\n", "", 1));
        // The name is the rest of the line after the id.
        cases.push_back(writing("student_records_to_file", r, r.text + after, "Data stored successfully.\n",
                                r.converts ? "ID: " + n(r.as_int) + "\nName: " + r.rest + after + "\nGPA: 0.00\n" : ""));
        // Triples of the text's number, -4 and 5.
        cases.push_back(writing("nonzero_triples_to_file", r, r.text + "-4 5", "",
                                r.converts && r.rest.empty() ? n(r.as_int) + " -4 5\n" : ""));
        // The number's last digit is read again as a number of its own, and
        // that read, ending where the one before it ended, ends the loop, as
        // the program has it: it shows that digit plus 1; a file that starts
        // with no number shows 0.
        const std::string number = r.text.substr(0, r.text.size() - r.rest.size());
        // The number is the text minus its unread rest, so "-7" gives 7 + 1 = 8, as in read_cases.
        cases.push_back(on_file("rescan_integer_count", r, r.converts ? n(number.back() - '0' + 1) + "\n" : "0\n"));
    }
    return cases;
}

// Every program on a 10 000-byte word and on numbers at the extremes, with
// its second argument where it needs one: it must end normally.
std::vector<harness::Run> probe_runs() {
    // Each frame program reads a 10 000-byte word and 200 rounds of extreme numbers, both from "t"
    // and from standard input. Two-argument programs get INT_MIN as their second argument.
    std::vector<harness::Run> runs;
    for (const Frame& f : frames)
        for (const std::string& text : {std::string(10000, 'L'), repeat(wide + "2147483647 -2147483648 ", 200)}) {
            harness::Run r{.program = f.program, .args = {"t"}, .input = text, .files = {{"t", text}}};
            if (f.count == exactly_two) r.args.push_back("-2147483648");
            runs.push_back(r);
        }
    // A count past long long, and a third argument of 10 000 bytes.
    runs.push_back({.program = "reverse_integers_input_txt", .args = {"99999999999999999999"}, .files = {{"input.txt", wide}}});
    runs.push_back({.program = "last_two_integers_of_slots", .args = {"x", "t", std::string(10000, 'y')}, .files = {{"t", wide}}});
    return runs;
}

// Filled in order at start-up, before the registrations that follow in this file.
const std::vector<Case> frame_table = frame_cases();
const std::vector<Case> read_table = read_cases();
const std::vector<Case> wide_table = wide_cases();
const std::vector<Case> decimal_read_table = decimal_read_cases();
const std::vector<harness::Run> probe_table = probe_runs();

}  // namespace

HARNESS_TABLE(FormattedReaderFrames, frame_table);
HARNESS_TABLE(FormattedReaderReads, read_table);
HARNESS_TABLE(FormattedReaderWideValues, wide_table);
HARNESS_TABLE(FormattedReaderDecimalReads, decimal_read_table);
HARNESS_PROBES(FormattedReaderProbes, probe_table);

// A table too large for the memory the program may use is refused, not used.
PROGRAM_TEST(FormattedReaderMemory, TableTooLarge, "read_n_integers") {
    // The test is skipped, with the harness's reason, when a data limit cannot be applied.
    if (const char* why = harness::data_limit_unusable()) GTEST_SKIP() << why;
    // 500 000 000 ints, about 2 GB at four bytes each, far over the 64 MiB limit. The program must
    // refuse with status 1, print nothing on standard output, and report the allocation failure on
    // standard error.
    harness::Outcome o = harness::run(
        {.program = "read_n_integers", .args = {"t", "500000000"}, .files = {{"t", "1"}}, .data_limit = 64UL << 20});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Error allocating memory: Cannot allocate memory\n");
}
