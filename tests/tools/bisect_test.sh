#!/usr/bin/env bash
# Checks bisect on a real optimisation difference: circle_area built with
# -ffast-math gives other digits for a large radius. For clang++ it must name
# a pass, for g++ a flag set, and the commands it prints must build programs
# that differ and agree as it says (checked with the case's run.sh). Two
# identical commands are "no difference" (status 1); a difference made in the
# front end (the stand-in miscompiling_clangxx) is said to be one (status 2).
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
scratch_folder
bisect() { python3 "$root/tools/corpus.py" --tests "$build" -j 2 bisect "$@" > "$scratch/log" 2>&1; }
# The printed command of one side ("differs:" or "agrees:"), built into $scratch/<name>/circle_area;
# the case's run.sh then passes (status 0) or fails (status 1) on it.
replay() {  # replay <out> <side> <wanted run.sh status>
    local command
    command=$(sed -n "s/^  $2: *//p" "$scratch/log")
    command=${command% -o circle_area}
    mkdir -p "$scratch/$1-$2"
    eval "$command -o '$scratch/$1-$2/circle_area'" 2> /dev/null || { echo "FAIL: the $2 command does not build"; failed=1; return; }
    "$scratch/$1/case/run.sh" "$scratch/$1-$2" > /dev/null 2>&1
    expect "$1: the $2 command's build on the case (run.sh status)" "$3" $?
}

for cxx in clang++ g++; do
    if ! command -v $cxx > /dev/null; then echo "skipped: no $cxx"; continue; fi
    bisect circle_area --good "$cxx -O2" --bad "$cxx -O2 -ffast-math" -o "$scratch/$cxx"
    expect "$cxx -ffast-math: a point found" 0 $?
    has "$cxx: the case" "$scratch/log" "case 5 of circle_area: circle_area '278347529'"
    if [ $cxx = clang++ ]; then
        grep -qE '^pass [0-9]+ of [0-9]+, [A-Za-z0-9<>:_-]+ on [^ ]+, makes the difference$' "$scratch/log" &&
            grep -q -- '-mllvm -opt-bisect-limit=' "$scratch/log"
        expect "clang++: a pass and the function it ran on" 0 $?
        grep -q '^BISECT: running pass (1) ' "$scratch/$cxx/listing.txt"
        expect "clang++: the pass listing written" 0 $?
    else
        grep -qE '^the difference vanishes with (-f[a-z-]+ ?)+' "$scratch/log"
        expect "g++: the flags" 0 $?
    fi
    replay "$cxx" differs 1
    replay "$cxx" agrees 0
done

bisect circle_area --good 'g++ -O2' --bad 'g++ -O2' -o "$scratch/same"
expect "identical commands" 1 $?
has "no difference said" "$scratch/log" "no difference: the two builds of circle_area agree on all its"

if command -v clang++ > /dev/null; then
    bisect two_function_outputs --good 'clang++ -O2' --bad "$here/miscompiling_clangxx -O2" -o "$scratch/front"
    expect "a difference from the front end" 2 $?
    has "said plainly" "$scratch/log" "the difference comes from the front end or from code generation"
fi
exit $failed
