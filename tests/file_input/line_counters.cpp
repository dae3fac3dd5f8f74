// Programs that read a named file without echoing it: they report on its first
// piece, or read it whole and report a count or a summary, or read it
// silently. Their refusals and open failures come from one table; then each
// program's own report, around its buffer size, for empty files and files
// without a final newline.
#include "harness/harness.hpp"

using harness::Case;
using harness::replace_all;

namespace {

// Selects which expected stream of a Case, out or err, receives a message; the ternaries in
// frame_cases pick that member as the target of the assignment.
enum Stream { out, err };
// How many arguments a program insists on, which decides which refusal cases are built and whether
// a second argument "x" comes with the file; rows marked unchecked pair with a null usage, so they
// get no refusal case.
enum Count { exactly_one, exactly_two, at_least_one, unchecked };

// One row per program, covering its argument rule, the text and stream of its refusal, and the
// text, stream and status of its failed open.
struct Frame {
    // Also forms the invocation "./" plus this name, which fills %s in the usage text.
    const char* program;
    Count count;
    // A null pointer here means frame_cases builds no refusal case for the row; refusals are
    // always expected with status 1, so the row has no field for that status.
    const char* usage;  // status 1; "%s" is the invocation name
    Stream usage_on;
    // A few rows spell out a fixed name, such as "./first_line_copy_print", instead of %s, so the
    // text matches only under that invocation.
    const char* failure;  // "%s" is the file name, "%e" the error description
    Stream failure_on;
    // Kept apart from the refusal status because some rows expect 2 here while their refusal still
    // expects 1.
    int failure_status;
};

// clang-format off
const Frame frames[] = {
    {"concatenated_lines_report", exactly_one, "Please provide a BASH file as input\n", out, "Error opening input file\n", out, 2},
    {"xor_report_after_pieces", exactly_one, "Usage: %s <input_file>\n", err, "Error: File %s not found\n", err, 1},
    {"line_length_characters", exactly_one, "Usage: %s <file_name>\n", out, "Error opening file: %e\n", err, 1},
    {"first_line_character_codes", exactly_one, "Usage: %s filename\n", out, "Error opening file.\n", out, 2},
    {"first_line_identifier_chars", exactly_one, "Error: Invalid number of arguments. Usage: %s [input_file]\n", out, "Error: Could not open input file.\n", out, 2},
    {"first_line_nonzero_number", exactly_one, "Error: Please provide one argument\n", out, "Error: Could not open file %s\n", out, 1},
    {"read_all_print_empty_output", exactly_one, "Usage: %s input_file\n", out, "Error: cannot open input file.\n", out, 1},
    {"count_lines_named", unchecked, nullptr, out, "Error opening file.\n", out, 1},
    {"last_piece_after_feof", exactly_one, "Please enter a filename\n", out, "Error opening file\n", out, 1},
    {"empty_lines_chars_bytes", exactly_one, "Usage: %s filename\n", out, "Error opening file %s\n", out, 1},
    {"getline_drain", exactly_one, "Usage: %s input_file\n", out, "Error opening file.\n", out, 2},
    {"file_name_once_if_nonempty", exactly_one, "Usage: %s filename\n", out, "Could not open file: %s\n", out, 1},
    {"input_name_once_if_nonempty", exactly_one, "Usage: %s filename\n", out, "Error opening file: %s\n", out, 2},
    {"word_count_zero_width", exactly_one, "Usage: %s <input_file>\n", out, "Error: File not found.\n", out, 1},
    {"line_count_report", exactly_one, "Usage: %s <file>\n", out, "Error: file not found.\n", out, 1},
    {"silent_read_copied_name", exactly_one, "Usage: %s filename\n", out, "Error: cannot open %s\n", out, 1},
    {"silent_read_8192", exactly_one, "Usage: %s <input_file>\n", out, "Error: File not found or cannot be accessed.\n", out, 1},
    {"silent_read_1024_unchecked", exactly_one, "Usage: %s <input_file>\n", out, "Error opening file: %e\n", err, 1},
    {"silent_read_100_unchecked", exactly_one, "Usage: %s filename\n", out, "Error opening file: %e\n", err, 1},
    {"first_line_contents_of", at_least_one, "Usage: %s filename\n", out, "Error opening file: %e\n", err, 1},
    {"first_seven_processed", exactly_two, "Usage: %s filename.c\n", out, "Error: unable to open file %s\n", out, 1},
    {"first_line_8192", exactly_one, "Usage: %s input_file\n", out, "Error opening file: %s\n", out, 1},
    {"silent_first_line_512", exactly_one, "Usage: %s <input_file>\n", out, "Error opening file: %s\n", out, 2},
    {"first_line_input_output", exactly_one, "Usage: %s input_file\n", out, "Error: file not found or cannot be opened.\n", out, 1},
    {"first_line_read_check", at_least_one, "Usage: %s input_file\n", out, "Error reading input file: %s\n", out, 1},
    {"hello_first_line", exactly_one, "Usage: %s input_file\n", out, "Error opening file: %s\n", out, 1},
    {"first_line_input_output_heading", exactly_one, "Usage: %s input_file\n", out, "Error: file not found\n", out, 1},
    {"pieces_after_first_contents", unchecked, nullptr, out, "Error: could not open file %s\n", out, 1},
    {"name_then_input_pieces", exactly_one, "Usage: program.exe <input_file>\n", out, "The input file name is: %s\nError: %s is not a valid file\n", out, 1},
    {"first_piece_filename_line", exactly_one, "Usage: %s filename\n", out, "Error opening file: %s\n", out, 1},
    {"first_nine_file_contents", exactly_one, "Usage: %s inputFile\n", out, "Error: cannot open file %s\n", out, 2},
    {"first_line_unfilled_output", exactly_one, "Usage: %s input_file\n", out, "Error opening file: %s\n", out, 1},
    {"silent_first_49", exactly_one, "Error: Invalid number of arguments. Please provide only one input file as an argument.", out, "Error: Could not open input file. Please check that the file exists and is in a valid format.", out, 1},
    {"silent_first_line_1000", exactly_one, "Usage: %s file\n", err, "Error opening file.\n", err, 2},
    {"first_nonempty_line", exactly_two, "Usage: %s INPUT_FILE", out, "Error: could not open input file\n", out, 1},
    {"first_line_input_prefix", at_least_one, "Usage: %s input_file\n", out, "Error: could not open file %s\n", out, 1},
    {"first_line_copy_print", exactly_one, "Usage: %s filename\n", err, "./first_line_copy_print: cannot open file %s\n", err, 1},
};
// clang-format on

// The refusals of a wrong count and the failure to open a missing file, or
// one whose name is too long for the system.
std::vector<Case> frame_cases() {
    // Each row yields up to two refusal cases and always two open failures, so the 37 rows give
    // 32×4 + 3×3 + 2×2 = 141 cases.
    std::vector<Case> cases;
    for (const Frame& f : frames) {
        // The usage expectation assumes the program sees this as its invocation name.
        const std::string invocation = std::string("./") + f.program;
        // Template argument list for the open-failure cases; its first slot is overwritten with
        // each bad name below.
        std::vector<std::string> one = {"missing.txt"};
        // Two-argument programs need the extra "x" to get past their count check and reach the
        // open; first_seven_processed, for example, runs as {name, "x"}.
        if (f.count == exactly_two) one.push_back("x");
        if (f.usage) {
            Case refused{.program = f.program, .status = 1, .note = "too few arguments"};
            (f.usage_on == err ? refused.err : refused.out) = harness::with_name(f.usage, invocation);
            // A two-argument program is refused with one argument, while the others are given no
            // argument at all.
            if (f.count == exactly_two) refused.args = {"t"};
            // The file t exists and has content, so the refusal can only come from the argument
            // count and never from a failed open.
            refused.files = {{"t", "x\n"}};
            // push_back stores a copy, so refused can be altered below to make the second case
            // without changing the first.
            cases.push_back(refused);
            // Three arguments are too many for exactly_one and exactly_two programs, but an
            // at_least_one program would accept them, so those rows skip this case.
            if (f.count != at_least_one) {
                refused.args = {"t", "t", "t"};
                refused.note = "too many arguments";
                cases.push_back(refused);
            }
        }
        // One name that is absent from the directory and one of 10000 characters, too long for the
        // system, each paired with the error description that %e stands for in the failure text.
        for (auto [name, error] : {std::pair<std::string, std::string>{"missing.txt", "No such file or directory"},
                                   {std::string(10000, 'n'), "File name too long"}}) {
            // Copying keeps the trailing "x" of two-argument programs while the bad name takes the
            // first slot.
            std::vector<std::string> args = one;
            args[0] = name;
            // The status comes from the row (1 or 2), unlike the refusal status, which is fixed at
            // 1.
            Case failed{.program = f.program, .args = args, .status = f.failure_status, .note = "open fails"};
            (f.failure_on == err ? failed.err : failed.out) = replace_all(replace_all(f.failure, "%s", name), "%e", error);
            cases.push_back(failed);
        }
    }
    return cases;
}

// Sized against the 99-character pieces several programs read. a98 plus its newline fills a piece
// exactly, while b99 fills a piece and leaves its newline for the next one.
const std::string a98(98, 'a'), b99(99, 'b');

// Shorthand for the usual shape: one argument t naming a file t that holds the given text, the
// expected standard output, and status 0 unless another is given.
Case on(const char* program, const std::string& text, std::string out, std::string note = "", int status = 0) {
    return {.program = program, .args = {"t"}, .out = std::move(out), .status = status, .files = {{"t", text}}, .note = std::move(note)};
}

// Each program's report on files that probe its buffer and its quirks.
std::vector<Case> report_cases() {
    // Worked through for line_count_report: a98 and its newline form one full piece, b99 a second,
    // its newline a third and "last" a fourth, giving 4. In the same way, 198 L's split into two
    // full pieces. count_lines_named reads up to 255 bytes, so 255 x's, the lone newline and "end"
    // give 3. For pieces_after_first_contents, "abcdefghijklmnopqrstu" drops its first seven
    // characters and prints hijklmn and opqrstu. Texts sit on these borders so that a buffer one
    // byte off changes the expected output.
    std::vector<Case> c = {
        // Counters.
        on("line_count_report", "", "Line count: 0\n", "empty file"),
        on("line_count_report", a98 + "\n" + b99 + "\nlast", "Line count: 4\n", "a 99-byte line is two pieces"),
        on("line_count_report", std::string(198, 'L'), "Line count: 2\n", "two full pieces"),
        on("line_count_report", b99 + "c", "Line count: 2\n", "a 100-byte first line is two pieces"),
        on("count_lines_named", "", "Number of lines in t: 0\n", "empty file"),
        on("count_lines_named", std::string(255, 'x') + "\nend", "Number of lines in t: 3\n", "255 bytes fill the buffer"),
        {.program = "count_lines_named", .args = {"t", "more"}, .out = "Number of lines in t: 1\n", .files = {{"t", "x"}},
         .note = "later arguments ignored"},
        {.program = "count_lines_named", .out = "Invalid filename.\n", .status = 1, .note = "no argument"},
        {.program = "count_lines_named", .args = {""}, .out = "Invalid filename.\n", .status = 1},
        on("empty_lines_chars_bytes", "abc\n\n", "Lines: 1\nCharacters: 4\nBytes: 5\n", "the newline of abc is a character"),
        on("empty_lines_chars_bytes", "", "Lines: 0\nCharacters: 0\nBytes: 0\n"),
        on("empty_lines_chars_bytes", b99 + "\n\nz", "Lines: 2\nCharacters: 100\nBytes: 102\n",
           "the newline after 99 bytes is a line of its own"),
        on("empty_lines_chars_bytes", "\n" + b99, "Lines: 1\nCharacters: 99\nBytes: 100\n", "a later piece of 99 bytes"),
        on("word_count_zero_width", "one two three\nfour\n", "The number of words in t is: 0\n"),
        on("word_count_zero_width", "", "The number of words in t is: 0\n"),
        on("line_length_characters", std::string(64, 'x') + "\n" + std::string(65, 'y') + "\n" + std::string(64, 'z') + "\n",
           "A\nB\n", "lengths 65 and 66, once each, in order"),
        on("line_length_characters", "", ""),
        on("line_length_characters", std::string(300, 'x'), "-\n\xff\n", "pieces of 255 and 45"),
        on("line_length_characters", std::string(600, 'x'), "Z\n\xff\n", "pieces of 255, 255 and 90"),
        on("line_length_characters", std::string("\0x\n", 3), std::string("\0\n", 2), "a piece that starts with NUL has length 0"),
        on("concatenated_lines_report", "echo a\necho b\n", "Input file:\necho a\necho b\n\n"),
        on("concatenated_lines_report", "", "Input file:\n\n"),
        on("concatenated_lines_report", std::string(60, 'p') + "\n" + std::string(60, 'q') + "\n",
           "Input file:\n" + std::string(60, 'p') + "\n" + std::string(38, 'q') + "\n", "cut at 99 characters"),
        on("concatenated_lines_report", std::string(198, '\0') + "ab", "Input file:\nab\n",
           "99-byte pieces: those that start with a NUL add nothing"),
        on("xor_report_after_pieces", "x", "a: 6\nb: 3\na^=b: 6\n"),
        on("xor_report_after_pieces", std::string(1000, 'x'), "a: 6\nb: 3\na^=b: 6\n", "more than 11 pieces"),
        on("xor_report_after_pieces", "", "", "empty file", 1),
        on("read_all_print_empty_output", "data\n", "Output: \n"),
        on("read_all_print_empty_output", "", "Output: \n"),
        on("last_piece_after_feof", "one\ntwo\nthree", "Input: three\n"),
        on("last_piece_after_feof", "one\ntwo\n", "Input: two\n\n", "the final newline is the end of file"),
        on("last_piece_after_feof", "", "Input: \n"),
        on("last_piece_after_feof", std::string(200, 'L'), "Input: LL\n", "99-byte pieces"),
        {.program = "last_piece_after_feof", .args = {"d"}, .out = "Input: \n", .note = "a read error ends the loop", .dirs = {"d"}},
        on("file_name_once_if_nonempty", "a\nb\nc\n", "File: t\n"),
        on("file_name_once_if_nonempty", "", ""),
        on("file_name_once_if_nonempty", "a\n", "File: t\n", "a single line"),
        on("input_name_once_if_nonempty", std::string(50, 'k'), "Input: t\n"),
        on("input_name_once_if_nonempty", "", ""),
        on("input_name_once_if_nonempty", "one\n", "Input: t\n", "a single piece"),

        // Silent readers.
        on("getline_drain", std::string(10000, 'g') + "\nx", ""),
        on("getline_drain", "", ""),
        on("silent_read_8192", std::string(10000, 's'), ""),
        on("silent_read_8192", "", ""),
        on("silent_read_1024_unchecked", "x\n", ""),
        on("silent_read_1024_unchecked", "", ""),
        on("silent_read_100_unchecked", "", ""),
        on("silent_first_line_512", "x\n", ""),
        on("silent_first_49", std::string(100, 'x'), ""),
        on("silent_first_line_1000", "", ""),
        {.program = "silent_read_copied_name", .args = {std::string(99, 'c')}, .files = {{std::string(99, 'c'), "x\n"}}},
        {.program = "silent_read_copied_name", .args = {"t"}, .files = {{"t", ""}}},
        {.program = "silent_read_copied_name", .args = {std::string(100, 'c')}, .out = "Error: cannot open " + std::string(100, 'c') + "\n",
         .status = 1, .files = {{std::string(100, 'c'), "x\n"}}, .note = "a name that does not fit the copy is refused"},
        on("first_line_read_check", "x", ""),
        on("first_line_read_check", "", "Error reading input file: t\n", "empty file", 1),
        {.program = "first_line_read_check", .args = {"t", "u"}, .files = {{"t", "x\n"}}},

        // First-piece readers.
        on("first_line_number_length", "42 apples\nmore\n", "Input length: 42\n"),
        on("first_line_number_length", "  -7\n", "Input length: -7\n"),
        on("first_line_number_length", "99999999999999999999\n", "Input length: -1\n", "beyond long: the low 32 bits"),
        on("first_line_number_length", "abc\n", "Error: input string must contain a number.\n", "no number", 1),
        on("first_line_number_length", "", "Error: input string must contain a number.\n", "empty file", 1),
        {.program = "first_line_number_length", .args = {"--help", "x"}, .out = "Usage: ./first_line_number_length [filename]\n", .status = 1},
        {.program = "first_line_number_length", .args = {"t", "x", "y"}, .out = "Input length: 5\n", .files = {{"t", "5"}}},
        {.program = "first_line_number_length", .args = {"--help"}, .out = "Error: file --help not found.\n", .status = 1},
        {.program = "first_line_number_length", .out = "Error: file (null) not found.\n", .status = 1, .note = "no argument"},
        on("first_line_character_codes", "A\xe9\n", "A: 65\n\xe9: -23\n\n: 10\n", "codes as signed char, newline included"),
        on("first_line_character_codes", "", "", "empty file", 1),
        on("first_line_character_codes", std::string(300, 'L'), harness::repeat("L: 76\n", 255), "a piece of 255 bytes"),
        on("first_line_character_codes", std::string("\0x\n", 3), "", "a piece that starts with NUL"),
        on("first_line_identifier_chars", "a1_b\n", "a._b."),
        on("first_line_identifier_chars", "Hello World 123456\n", "Hello.World....", "15 characters at most"),
        on("first_line_identifier_chars", "", ""),
        on("first_line_identifier_chars", std::string("\0x\n", 3), "", "a piece that starts with NUL"),
        on("first_line_nonzero_number", "  -12abc\n", "Result: -12\n"),
        on("first_line_nonzero_number", "4294967301\n", "Result: 5\n", "the low 32 bits"),
        {.program = "first_line_nonzero_number", .args = {"t"}, .err = "Error: Invalid input\n", .status = 1, .files = {{"t", "zero\n"}}},
        on("first_line_nonzero_number", "", "Error: No input provided\n", "empty file", 1),
        on("first_line_nonzero_number", std::string("\0" "5\n", 3), "Error: No input provided\n", "empty piece", 1),
        on("first_line_contents_of", "abc\ndef\n", "Contents of t: abc\n\n"),
        on("first_line_contents_of", "", "Contents of t: \n"),
        on("first_line_contents_of", std::string(1100, 'L'), "Contents of t: " + std::string(1023, 'L') + "\n"),
        {.program = "first_line_contents_of", .args = {"t", "missing"}, .out = "Contents of t: z\n", .files = {{"t", "z"}}},
        {.program = "first_seven_processed", .args = {"t", "x"}, .out = "Processed input string:\nabcdefg\n", .files = {{"t", "abcdefghij\n"}}},
        {.program = "first_seven_processed", .args = {"t", "x"}, .out = "Error: unable to read input string from file t\n", .status = 1,
         .files = {{"t", ""}}},
        on("first_line_8192", std::string(8191, 'e') + "f", "Input: " + std::string(8191, 'e') + "\n"),
        on("first_line_8192", "", "Input: \n"),
        on("first_line_input_output", "hi\n", "Input string:\nhi\n\nOutput string:\nhi\n\n"),
        on("first_line_input_output", "", "Error: file read error.\n", "empty file", 1),
        on("first_line_input_output", b99 + "c", "Input string:\n" + b99 + "\nOutput string:\n" + b99 + "\n",
           "99 characters read"),
        on("hello_first_line", "world", "Hello, world!\n"),
        on("hello_first_line", "world\n", "Hello, world\n!\n"),
        on("hello_first_line", "", "Hello, !\n"),
        on("hello_first_line", b99 + "c", "Hello, " + b99 + "!\n", "99 characters read"),
        on("first_line_input_output_heading", "abc\nd\n", "Input:\nabc\n\nOutput:\n"),
        on("first_line_input_output_heading", "", "Input:\n\nOutput:\n"),
        on("first_line_input_output_heading", b99 + "c", "Input:\n" + b99 + "\nOutput:\n", "99 characters read"),
        on("pieces_after_first_contents", "first\nsecond line\nz", "File contents:\nsecond \nline\n\nz\n"),
        on("pieces_after_first_contents", "one", "File contents:\n"),
        on("pieces_after_first_contents", "abcdefghijklmnopqrstu", "File contents:\nhijklmn\nopqrstu\n",
           "pieces of seven characters"),
        on("pieces_after_first_contents", "abcdefghijklmnopqrstuvwxyz123", "File contents:\nhijklmn\nopqrstu\nvwxyz12\n3\n",
           "seven characters to the last piece"),
        on("pieces_after_first_contents", "", "Error: could not read from file t\n", "empty file", 1),
        {.program = "pieces_after_first_contents", .out = "Error: could not open file (null)\n", .status = 1, .note = "no argument"},
        on("name_then_input_pieces", "abcdefghi\n\n", "The input file name is: t\nInput: abcdefg\nInput: hi\n\nInput: \n\n"),
        on("name_then_input_pieces", "", "The input file name is: t\n"),
        on("name_then_input_pieces", "abcdefghijklmnopq", "The input file name is: t\nInput: abcdefg\nInput: hijklmn\nInput: opq\n"),
        on("first_piece_filename_line", "abcdefghi\n", "Input filename:\tabcdefg\nInput line:\tabcdefg\n"),
        on("first_piece_filename_line", "ab\n", "Input filename:\tab\n\nInput line:\tab\n\n"),
        on("first_piece_filename_line", "", "Error reading from file: t\n", "empty file", 1),
        on("first_nine_file_contents", "123456789abc\n", "File contents: \n123456789\n"),
        on("first_nine_file_contents", "", "File contents: \n\n"),
        on("first_line_unfilled_output", "text\n", ""),
        on("first_line_unfilled_output", std::string(3000, 'u'), ""),
        {.program = "first_nonempty_line", .args = {"t", "x"}, .out = "First line: b\n\n", .files = {{"t", std::string("\0a\nb\n", 5)}},
         .note = "a piece that starts with NUL is skipped"},
        {.program = "first_nonempty_line", .args = {"t", "x"}, .out = "First line: \n\n", .files = {{"t", "\n"}}},
        {.program = "first_nonempty_line", .args = {"t", "x"}, .out = "First line: " + std::string(99, 'L') + "\n",
         .files = {{"t", std::string(150, 'L')}}},
        {.program = "first_nonempty_line", .args = {"t", "x"}, .out = "First line: \n", .files = {{"t", ""}}, .note = "no piece at all"},
        on("first_line_input_prefix", b99 + "c", "Input: " + b99 + "\n"),
        on("first_line_input_prefix", "", "Input: \n"),
        on("first_line_copy_print", "one\ntwo\n", "one\n"),
        on("first_line_copy_print", "no newline", "no newline"),
        on("first_line_copy_print", std::string(1100, 'L'), std::string(1023, 'L')),
        on("first_line_copy_print", "", ""),
        {.program = "first_line_copy_print", .args = {"m"}, .err = "/x/fl: cannot open file m\n", .status = 1, .argv0 = "/x/fl"},
    };
    // The vector is returned whole and copied into report_table once, at static initialization.
    return c;
}

// Every program on a 10 000-byte line and on NUL bytes, with its second
// argument where it needs one: it must end normally.
std::vector<harness::Run> probe_runs() {
    // Two runs per program: the 37 rows plus one program added by hand give 76 runs.
    std::vector<harness::Run> runs;
    // Appends one run per text for the given program, and adds "x" as a second argument when two
    // is set.
    auto add = [&](const char* program, bool two) {
        // The first text is a single 10000-byte line with no newline, longer than every buffer in
        // the table. The second begins with 10000 NULs, then a newline and a 5000-byte line, so
        // many pieces that start with a NUL come before any readable text.
        for (const std::string& text : {std::string(10000, 'L'), std::string(10000, '\0') + "\n" + std::string(5000, 'x') + "\n"}) {
            harness::Run r{.program = program, .args = {"t"}, .files = {{"t", text}}};
            // Without the second argument, an exactly_two program would stop at its count check
            // and never read the file.
            if (two) r.args.push_back("x");
            runs.push_back(r);
        }
    };
    // Only exactly_two rows get the second argument; at_least_one and unchecked programs run with
    // the file alone.
    for (const Frame& f : frames) add(f.program, f.count == exactly_two);
    // first_line_number_length has no row in frames because its refusals differ in shape and are
    // checked in the report table, so it is probed here with a single argument.
    add("first_line_number_length", false);
    return runs;
}

// The three tables are built once, during static initialization, in the order they are declared;
// none of them reads another.
const std::vector<harness::Run> probe_table = probe_runs();
const std::vector<Case> frame_table = frame_cases();
const std::vector<Case> report_table = report_cases();

}  // namespace

// Each table is handed to the harness under its own suite name.
HARNESS_TABLE(LineCounterFrames, frame_table);
HARNESS_TABLE(LineCounterReports, report_table);
// probe_table goes through HARNESS_PROBES rather than HARNESS_TABLE because its entries are Runs,
// not Cases.
HARNESS_PROBES(LineCounterProbes, probe_table);
