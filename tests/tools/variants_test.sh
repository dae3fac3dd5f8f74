#!/usr/bin/env bash
# Checks the variants: a stand-in compiler that miscompiles factorial_plain
# only when its source has lost its refusal of a wrong argument count passes
# the matrix and fails it with --variants 4, naming the variant and its case,
# with a repro folder of the variant's source that reruns it; a stand-in that
# miscompiles a summing loop is caught by the added code's own check;
# variants repeat for a seed, are kept as sources with -o, and bisect takes
# a variant's repro folder.
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
[ -f /usr/lib/python3/dist-packages/clang/cindex.py ] || { echo "skipped: no python3-clang-19"; exit 77; }
scratch_folder
export CORPUS_FUZZ_CACHE=$scratch/cache
corpus() { python3 "$tools/corpus.py" --tests "$build" -j 2 "$@"; }

corpus matrix --cxx "$here/miscompiling_variant_cxx" --options '-O0;-O2' --only '^factorial_plain$' -o "$scratch/m" \
    > "$scratch/log" 2>&1
expect "a miscompile that needs the refusal deleted passes the matrix" 0 $?
corpus matrix --cxx "$here/miscompiling_variant_cxx" --options '-O0;-O2' --only '^factorial_plain$' -o "$scratch/m" \
    --variants 4 > "$scratch/log" 2>&1
expect "and fails it with --variants 4" 1 $?
has "the table counts the variants" "$scratch/log" "variants  vdiffer"
grep -q "^DIFFERS factorial_plain in O2: variant [0-9] (deleted .*) on case [0-9]*: factorial_plain '" "$scratch/log"
expect "the variant, what it deleted and its case" 0 $?
grep -q "^DIFFERS factorial_plain in O0" "$scratch/log"
expect "and not at -O0" 1 $?
repro=$(sed -n 's/^    rerun: \(.*\)\/run.sh$/\1/p' "$scratch/log" | head -1)
grep -q "Usage: %s <integer>" "$repro/variant.cpp"
expect "the repro folder holds the variant's source, its refusal deleted" 1 $?
"$repro/run.sh" "$scratch/m/O2/variants/bin" > "$scratch/repro.log" 2>&1
expect "its run.sh shows the difference" 1 $?
has "the miscompiled line" "$scratch/repro.log" "+The factorial for"
corpus bisect factorial_plain --good "$here/miscompiling_variant_cxx -O0" --bad "$here/miscompiling_variant_cxx -O2" \
    --input "$repro" -o "$scratch/bisect" > "$scratch/log" 2>&1
has "bisect builds the variant's source" "$scratch/log" "the good build against the bad: stdout differs"

MISCOMPILING_LOOPS=1 corpus variants --cxx "$here/miscompiling_variant_cxx" --options -O2 \
    --only '^(factorial_plain|fibonacci_lines|square_prompt|count_one_to_n|whole_file_contents)$' -o "$scratch/v" > "$scratch/log" 2>&1
expect "a miscompiled summing loop of the added code" 1 $?
has "is caught by the added code's check" "$scratch/log" "the added code's own check failed (added check"
ls "$scratch/v/fibonacci_lines/"[1-4].cpp > /dev/null 2>&1
expect "-o keeps every vetted variant's source" 0 $?
cp -r "$scratch/v/fibonacci_lines" "$scratch/first"
rm -rf "$scratch/cache"
corpus variants --cxx g++ --options -O2 --only '^fibonacci_lines$' -o "$scratch/v" > "$scratch/log" 2>&1
expect "g++ -O2 builds the variants right" 0 $?
diff -r "$scratch/first" "$scratch/v/fibonacci_lines" > /dev/null
expect "the same variants for the same seed" 0 $?
has "every variant vetted and checked" "$scratch/log" "1 programs, 4 variants each (seed 1): 4 made, 4 vetted, 0 dropped"
exit $failed
