#!/usr/bin/env bash
# Checks drawn option sets: the stand-in compiler made to miscompile only
# when -funroll-loops is on fails the matrix in the drawn configuration that
# turns it on, and the bisect that follows names the flag; a seed draws the
# same sets again and another seed other ones; a printed set reruns with
# --options to the same executables; the sets drawn for g++ and clang++ build
# a program of the suite without a warning.
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
scratch_folder
corpus() { python3 "$tools/corpus.py" --tests "$build" -j 2 "$@"; }
stand_in=$here/miscompiling_cxx
program='^two_function_outputs$'

# A seed whose draw turns -funroll-loops on, and which set does.
found=
for seed in $(seq 1 80); do
    corpus matrix --cxx "$stand_in" --random-options 6 --seed "$seed" --list-options > "$scratch/sets" 2>&1
    k=$(grep -v '^#' "$scratch/sets" | awk '{ on = 0; for (i = 1; i <= NF; i++) { if ($i == "-funroll-loops") on = 1;
        if ($i == "-fno-unroll-loops") on = 0 } if (on) { print NR; exit } }')
    if [ -n "$k" ]; then found=$seed; break; fi
done
if [ -z "$found" ]; then echo "FAIL: no seed of 1 to 80 draws -funroll-loops"; exit 1; fi
echo "ok: seed $found turns -funroll-loops on in drawn set $k"
MISCOMPILING_WHEN=-funroll-loops corpus matrix --cxx "$stand_in" --random-options "$k" --seed "$found" \
    --only "$program" -o "$scratch/m" > "$scratch/log" 2>&1
expect "the matrix of drawn sets fails" 1 $?
config=$(printf 'drawn%02d' "$k")
has "in the drawn configuration that turns the flag on" "$scratch/log" "FAILED two_function_outputs in $config"
has "its bisect names the flag" "$scratch/log" "bisect in $config"
grep -A1 "bisect in $config" "$scratch/log" | grep -q -- "-fno-unroll-loops"
expect "the flag named is -funroll-loops taken back" 0 $?
[ "$(grep -c '^FAILED' "$scratch/log")" -eq 1 ]
expect "no other drawn configuration fails" 0 $?

# The same sets for a seed, others for another.
corpus matrix --cxx g++ --random-options 4 --seed 7 --list-options > "$scratch/a" 2>&1
corpus matrix --cxx g++ --random-options 4 --seed 7 --list-options > "$scratch/b" 2>&1
corpus matrix --cxx g++ --random-options 4 --seed 8 --list-options > "$scratch/c" 2>&1
cmp -s "$scratch/a" "$scratch/b"
expect "a seed draws the same sets" 0 $?
[ "$(grep -v '^#' "$scratch/a" | sort | comm -12 - <(grep -v '^#' "$scratch/c" | sort) | wc -l)" -eq 0 ]
expect "another seed draws other sets" 0 $?

# A printed set reruns with --options to the same executables.
set1=$(grep -v '^#' "$scratch/m/drawn-options.txt" | head -1 | sed 's/  # .*//')
corpus matrix --cxx g++ --options "$set1" --only '^(two_function_outputs|count_one_to_n)$' -o "$scratch/r1" \
    > "$scratch/log" 2>&1
corpus matrix --cxx g++ --random-options 1 --seed "$found" --only '^(two_function_outputs|count_one_to_n)$' \
    -o "$scratch/r2" > "$scratch/log" 2>&1
python3 - "$scratch" <<'PY' || failed=1
import glob, json, sys
d = sys.argv[1]
one = json.load(open(glob.glob(d + "/r1/*/report.json")[0]))["programs"]
two = json.load(open(glob.glob(d + "/r2/drawn01*/report.json")[0]))["programs"]
assert one.keys() == two.keys() and all(one[n]["code_hash"] == two[n]["code_hash"] for n in one), (one, two)
print("ok: a printed set reruns with --options to the same executables")
PY

# The sets drawn for each compiler build a program without a word.
source=$(find "$root/int_args" -name count_one_to_n.cpp)
for cxx in g++ clang++; do
    command -v $cxx > /dev/null || continue
    corpus matrix --cxx $cxx --random-options 4 --seed 3 --list-options > "$scratch/sets" 2>&1
    bad=0
    while read -r flags; do
        $cxx -std=c++20 -ffp-contract=off $flags -Werror -I"$root" "$source" -o "$scratch/p" > "$scratch/out" 2>&1
        if [ $? -ne 0 ] || [ -s "$scratch/out" ]; then echo "refused or warned: $cxx $flags"; cat "$scratch/out"; bad=1; fi
    done < <(grep -v '^#' "$scratch/sets")
    expect "$cxx builds a program with every set drawn, without a warning" 0 $bad
done

# Nothing that licenses other floating-point results is drawn, in many sets.
for cxx in g++ clang++; do
    command -v $cxx > /dev/null || continue
    found=$(cd "$root/tools" && python3 -c '
import random, sys
from corpus.builds import compiler
cxx = sys.argv[1]
pools = compiler.Pools(cxx, compiler.identify(cxx)[0])
rng = random.Random(5)
print(sum(1 for _ in range(2000) if compiler.FP_LICENCE.search(pools.draw(rng))))' $cxx)
    expect "no $cxx set of 2000 drawn licenses other floating-point results" 0 "$found"
done
exit "$failed"
