// The entry of every test program. Besides gtest's own flags it takes
//   --program=NAME    run only the cases of program NAME (fails when it has none);
//                     --program=A,B,... those of several
//   --list-programs   print "<program> <cases>" for every program tested here
//   --list-tests      print "<suite>.<test> <program>" for every test here
// Every test must belong to a program: table rows by their name, other tests
// through PROGRAM_TEST.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "harness/harness.hpp"

int main(int argc, char** argv) {
    // Only the selected program's table rows become tests: each CTest entry
    // then builds and registers just its own cases.
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--program=", 10) != 0) continue;
        std::string names = argv[i] + 10;
        for (size_t at = 0; at <= names.size();) {
            size_t comma = names.find(',', at);
            if (comma == std::string::npos) comma = names.size();
            if (comma > at) harness::selected_programs.insert(names.substr(at, comma - at));
            at = comma + 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    bool only = false, list = false, list_tests = false;
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "--program=", 10) == 0)
            only = true;
        else if (strcmp(argv[i], "--list-programs") == 0)
            list = true;
        else if (strcmp(argv[i], "--list-tests") == 0)
            list_tests = true;
        else {
            fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::map<std::string, int> cases;
    std::string filter;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            std::string program = harness::program_of(info);
            if (program.empty()) {
                fprintf(stderr, "test %s.%s belongs to no program: use PROGRAM_TEST\n", info.test_suite_name(),
                        info.name());
                return 2;
            }
            ++cases[program];
            if (list_tests) printf("%s.%s %s\n", info.test_suite_name(), info.name(), program.c_str());
            if (only && harness::selected(program))
                filter += std::string(filter.empty() ? "" : ":") + info.test_suite_name() + "." + info.name();
        }
    }
    if (list_tests) return 0;
    if (list) {
        for (const auto& [program, n] : cases) printf("%s %d\n", program.c_str(), n);
        return 0;
    }
    if (only) {
        for (const std::string& program : harness::selected_programs)
            if (cases.count(program) == 0) {
                fprintf(stderr, "no cases for program %s here\n", program.c_str());
                return 1;
            }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
