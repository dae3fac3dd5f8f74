#!/usr/bin/env bash
# Checks the generated inputs: a planted miscompile that no written case
# reaches (miscompiling_sign_cxx reads "+7" as -7) passes the matrix without
# --fuzz and fails it with --fuzz, naming the input, with a repro folder that
# reruns it; a scratch copy of a program given a signed overflow is caught by
# the vetting as a fault of the corpus, not reported as a difference; the
# inputs repeat for a seed and change with it; bisect takes a difference's
# repro folder and names the flag; a program whose output holds a clock's
# reading is compared on the rest (miscompiling_sum_cxx changes only its
# sum); the vetting's sanitized build holds only the programs asked for.
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
scratch_folder
export CORPUS_FUZZ_CACHE=$scratch/cache
corpus() { python3 "$tools/corpus.py" --tests "$build" -j 2 "$@"; }
source_of() { find "$root" -path "$root/build*" -prune -o -name "$1.cpp" -print | head -1; }
sanitized() {  # sanitized <out> <source>: a program built as the sanitize preset builds it
    g++ -std=c++20 -ffp-contract=off -g -fsanitize=address,undefined -fno-sanitize-recover=all -I"$root" "$2" -o "$1"
}

# The programs with the sanitizers, for the vetting.
mkdir -p "$scratch/san"
sanitized "$scratch/san/square_prompt" "$(source_of square_prompt)"

corpus matrix --cxx "$here/miscompiling_sign_cxx" --options '-O2' --only '^square_prompt$' -o "$scratch/m" \
    > "$scratch/log" 2>&1
expect "a miscompile of the plus sign passes the written cases" 0 $?
corpus matrix --cxx "$here/miscompiling_sign_cxx" --options '-O2' --only '^square_prompt$' -o "$scratch/m" \
    --fuzz 50 --sanitized "$scratch/san" > "$scratch/log" 2>&1
expect "and fails with --fuzz" 1 $?
has "the table counts the inputs and the program that differs" "$scratch/log" "inputs  differ"
has "the input in plain terms" "$scratch/log" "DIFFERS square_prompt in O2: input "
grep -q "^DIFFERS square_prompt in O2: input [0-9]*: square_prompt .*\[stdin '+" "$scratch/log"
expect "the input is one with a plus sign" 0 $?
repro=$(sed -n 's/^    rerun: \(.*\)\/run.sh$/\1/p' "$scratch/log" | head -1)
"$repro/run.sh" "$scratch/m/O2/bin" > "$scratch/repro.log" 2>&1
expect "the repro folder shows the difference on the miscompiled build" 1 $?
"$repro/run.sh" "$build/bin" > "$scratch/repro.log" 2>&1
expect "and none on the checker's programs" 0 $?
corpus fuzz "$scratch/m/O2" --only '^square_prompt$' --sanitized "$scratch/san" -o "$scratch/d" > "$scratch/log" 2>&1
expect "fuzz of the miscompiled build against the checker's finds it" 1 $?
[ -x "$(ls -d "$scratch"/d/square_prompt-*/run.sh | head -1)" ]
expect "fuzz writes a repro folder" 0 $?

# The difference's folder, bisected: the stand-in miscompiles unless -fno-tree-vrp is given.
next=$(sed -n 's/^    next:  \(.*\)$/\1/p' "$scratch/log" | head -1)
echo "$next" | grep -q "^tools/corpus.py bisect square_prompt --good '.*miscompiling_sign_cxx -O0' --bad '.*miscompiling_sign_cxx -O2' --input "
expect "the difference line gives the bisect command to run next" 0 $?
MISCOMPILING_UNLESS=-fno-tree-vrp corpus bisect square_prompt --good "$here/miscompiling_sign_cxx -O0" \
    --bad "$here/miscompiling_sign_cxx -O2" --input "$repro" -o "$scratch/bisect" > "$scratch/log" 2>&1
expect "bisect takes the repro folder of a generated input" 0 $?
has "and names the flag" "$scratch/log" "the difference vanishes with -fno-tree-vrp"
has "on that input" "$scratch/log" "the given input of square_prompt: square_prompt  [stdin '+"

# A clock's reading in the output: the sum alone is miscompiled, which only generated inputs reach.
sanitized "$scratch/san/timed_argument_sum" "$(source_of timed_argument_sum)"
corpus matrix --cxx "$here/miscompiling_sum_cxx" --options '-O2' --only '^timed_argument_sum$' -o "$scratch/t" \
    > "$scratch/log" 2>&1
expect "a miscompiled sum beside a clock's reading passes the written cases" 0 $?
corpus matrix --cxx "$here/miscompiling_sum_cxx" --options '-O2' --only '^timed_argument_sum$' -o "$scratch/t" \
    --fuzz 50 --sanitized "$scratch/san" > "$scratch/log" 2>&1
expect "and fails with --fuzz" 1 $?
has "the sum differs, the reading of the clock put aside" "$scratch/log" "'The sum is "
has "the reading of the clock shown as varying" "$scratch/log" "Time taken: <varies>s"
repro=$(sed -n 's/^    rerun: \(.*\)\/run.sh$/\1/p' "$scratch/log" | head -1)
"$repro/run.sh" "$build/bin" > "$scratch/repro.log" 2>&1
expect "its repro folder matches the checker's program, whatever the clock reads" 0 $?
corpus reduce timed_argument_sum --good "$here/miscompiling_sum_cxx -O0" --bad "$here/miscompiling_sum_cxx -O2" \
    --input "$repro" -o "$scratch/reduce" > "$scratch/log" 2>&1
expect "reduce takes the repro folder, its interestingness test holding whatever the clock reads" 0 $?
has "for that input" "$scratch/log" "the given input of timed_argument_sum: timed_argument_sum "

# From nothing, the vetting builds the one sanitized program asked for.
corpus fuzz --vet --only '^factorial_plain$' --sanitized "$scratch/sanitize-build" > "$scratch/log" 2>&1
expect "fuzz --vet --only builds its sanitized program" 0 $?
has "one program, its progress shown" "$scratch/log" "building with the sanitizers: 2/2"
[ "$(ls "$scratch/sanitize-build/bin")" = factorial_plain ]
expect "and no other" 0 $?

# A copy of a program that multiplies without wrapping: signed overflow at large values.
mkdir -p "$scratch/overflow"
sed 's/common::wrap_mul(v, 2)/v * 2/' "$(source_of doubled_result_report)" > "$scratch/overflow/doubled_result_report.cpp"
sanitized "$scratch/overflow/san" "$scratch/overflow/doubled_result_report.cpp"
mkdir -p "$scratch/overflow/san-bin" "$scratch/overflow/bin"
mv "$scratch/overflow/san" "$scratch/overflow/san-bin/doubled_result_report"
g++ -std=c++20 -O2 -I"$root" "$scratch/overflow/doubled_result_report.cpp" -o "$scratch/overflow/bin/doubled_result_report"
corpus fuzz --vet --only '^doubled_result_report$' --sanitized "$scratch/overflow/san-bin" > "$scratch/log" 2>&1
expect "the vetting finds the overflow" 1 $?
has "a fault of the corpus with the sanitizer's report" "$scratch/log" "the sanitizers report"
has "the report" "$scratch/log" "signed integer overflow"
corpus fuzz --only '^doubled_result_report$' --sanitized "$scratch/overflow/san-bin" "$build/bin" "$scratch/overflow/bin" \
    -o "$scratch/d2" > "$scratch/log" 2>&1
expect "fuzz of the copy: no difference" 0 $?
if grep -q "^FAULT doubled_result_report: input" "$scratch/log" && ! grep -q "^DIFFERS" "$scratch/log"; then
    echo "ok: the overflowing input is a fault, not compared"
else
    echo "FAIL: the overflowing input:"; cat "$scratch/log"; failed=1
fi

# The same inputs for a seed, others for another.
for seed in 1 2; do
    CORPUS_FUZZ_CACHE=$scratch/seed$seed corpus fuzz --vet --only '^square_prompt$' --sanitized "$scratch/san" \
        --seed $seed > "$scratch/log" 2>&1
done
python3 - "$scratch" <<'PY' || failed=1
import json, sys
d = sys.argv[1]
one, again, two = (json.load(open("%s/%s/vetted/square_prompt.json" % (d, c)))["inputs"]
                   for c in ("cache", "seed1", "seed2"))
assert len(one) == 50 and one == again, "seed 1 drew other inputs on a second run"
assert one != two and len([r for r in two if r not in one]) >= 10, "seed 2 drew the same inputs"
print("ok: the inputs repeat for a seed and change with it")
PY
exit $failed
