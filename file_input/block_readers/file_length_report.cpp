// Measures a file by moving to its end and prints its length in bytes (-1
// for what is not a regular file, or cannot be measured).
#include <cstdio>

#include "common/args.hpp"
#include "common/measure.hpp"

int main(int argc, char* argv[]) {
    if (!common::has_args(argc, 1)) return common::usage(1, "Usage: %s file_name\n", argv[0]);
    FILE* in = fopen(argv[1], "r");
    if (!in) {
        printf("Error: %s not found.\n", argv[1]);
        return 1;
    }
    long long size = common::measured_size(in);  // -1 for what cannot be measured
    fclose(in);
    printf("File %s has a length of %lld\n", argv[1], size);
    return 0;
}
