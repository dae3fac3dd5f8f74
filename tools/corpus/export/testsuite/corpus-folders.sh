#!/bin/sh
# corpus-folders.sh PROGRAM SIZE N...: run after the program is built in its
# folder of the test-suite's build: case N's folder cases/N with the link
# ./PROGRAM to the program (lit looks for the program there before the case's
# PREPARE makes the folder afresh), and with SIZE=1, caseN.size, a link to
# the program's llvm-size output that the codesize module reads for caseN.test.
program=$1
size=$2
shift 2
for n in "$@"; do
    mkdir -p "cases/$n" && ln -sfn "../../$program" "cases/$n/$program" || exit 1
    if [ "$size" = 1 ]; then ln -sfn "$program.size" "case$n.size" || exit 1; fi
done
