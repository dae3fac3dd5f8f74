#!/usr/bin/env bash
# Checks export-test-suite on a few programs (an invocation name and bytes a
# RUN line cannot carry, output with declared varying parts, files written
# into a given folder, standard input, an output past 1 MiB): the folder it
# writes runs standalone with Debian's lit against this build's programs and
# every test passes; against a copy of them in which two_function_outputs is
# built by the stand-in miscompiling compiler, exactly that program's tests
# fail; and with a checker that fails that program's tests, the export refuses.
set -u
build=$1
source "$(dirname "$0")/common.sh"
lit=$(command -v lit || command -v llvm-lit || ls /usr/lib/llvm-*/build/utils/lit/lit.py 2> /dev/null | sort -V | tail -1)
[ -n "$lit" ] || { echo "skipped: no lit (Debian package llvm-19-tools)"; exit 77; }
scratch_folder
programs=(two_function_outputs argv_zero_echo abc_score_fold timed_argument_sum argument_to_output_txt
          name_word_greeting)
only="^($(IFS='|'; echo "${programs[*]}"))\$"
export_to() {  # export_to <checker> <folder>
    python3 "$tools/corpus.py" --tests "$1" --only "$only" -j 2 export-test-suite "$2" > "$scratch/log" 2>&1
}
# run_lit <bin> <results>: the exported cases against the programs of <bin>.
run_lit() {
    python3 "$lit" "$scratch/export" --param bin="$1" --param out="$scratch/out-$(basename "$1")" -j 2 \
        -o "$2" > "$scratch/log" 2>&1
}

export_to "$build" "$scratch/export"
expect "export of ${#programs[@]} programs" 0 $?
run_lit "$build/bin" "$scratch/good.json"
expect "the exported cases pass on the checker's own programs" 0 $?

mkdir "$scratch/bad"
for p in "${programs[@]}"; do cp "$build/bin/$p" "$scratch/bad/"; done
"$here/miscompiling_cxx" -O2 -std=c++20 -ffp-contract=off -I"$root" \
    "$root/echo/fixed_output/two_function_outputs.cpp" -o "$scratch/bad/two_function_outputs" || failed=1
run_lit "$scratch/bad" "$scratch/bad.json"
expect "the cases of a miscompiled program fail" 1 $?

python3 - "$scratch" "${programs[@]}" <<'PY' || failed=1
import json, os, sys
scratch, programs = sys.argv[1], sys.argv[2:]
tests = []
for base, _, names in os.walk(os.path.join(scratch, "export")):
    tests += [os.path.join(base, n) for n in names if n.endswith(".test")]
good = {t["name"]: t["code"] for t in json.load(open(os.path.join(scratch, "good.json")))["tests"]}
bad = {t["name"]: t["code"] for t in json.load(open(os.path.join(scratch, "bad.json")))["tests"]}
assert len(good) == len(tests) and set(good.values()) == {"PASS"}, good
owners = {os.path.relpath(os.path.dirname(t), os.path.join(scratch, "export")).split("/")[-1] for t in tests}
assert owners == set(programs), owners
failing = {n for n, code in bad.items() if code != "PASS"}
assert failing == {n for n in bad if "/two_function_outputs/" in n} and failing, sorted(failing)
print("ok: %d tests pass; the miscompiled program's %d fail, and no other" % (len(good), len(failing)))
PY

# A checker whose two_function_outputs is the miscompiled one: its tests fail
# and the export refuses, naming the program, and writes nothing.
mkdir -p "$scratch/checker/tests"
cp "$build/CTestTestfile.cmake" "$scratch/checker/"
cp "$build/tests/CTestTestfile.cmake" "$scratch/checker/tests/"
cp -a "$scratch/bad" "$scratch/checker/bin"
export_to "$scratch/checker" "$scratch/refused"
expect "export with a failing checker refuses" 2 $?
has "the refusal names the program" "$scratch/log" "two_function_outputs:"
[ ! -e "$scratch/refused" ] || { echo "FAIL: the refused export wrote $scratch/refused"; failed=1; }
exit $failed
