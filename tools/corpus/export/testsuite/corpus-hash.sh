#!/bin/sh
# corpus-hash.sh OUTPUT: replaces OUTPUT with the md5 of its bytes, as the
# test-suite's HashProgramOutput.sh does, for the standalone runs of cases
# whose reference output is kept as its hash.
md5sum < "$1" | cut -d' ' -f1 > "$1.md5" && mv "$1.md5" "$1"
