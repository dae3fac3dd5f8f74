#!/usr/bin/env bash
# Checks export-test-suite through LLVM's test-suite, a checkout of which
# LLVM_TEST_SUITE names: a few exported programs given to it as
# TEST_SUITE_SUBDIRS, configured with its O3 cache file, built by clang++ and
# run by lit pass, every test with the test-suite's metrics (compile_time,
# link_time, exec_time, size, hash); built by the stand-in miscompiling
# clang++, exactly two_function_outputs' tests fail.
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
suite=${LLVM_TEST_SUITE:-}
if [ -z "$suite" ] || [ ! -f "$suite/cmake/caches/O3.cmake" ]; then
    echo "skipped: set LLVM_TEST_SUITE to a checkout of LLVM's test-suite (https://github.com/llvm/llvm-test-suite)"
    exit 77
fi
needs clang++ "no clang++ (Debian package clang)"
needs ninja "no ninja (Debian package ninja-build)"
lit=$(command -v lit || command -v llvm-lit || ls /usr/lib/llvm-*/build/utils/lit/lit.py 2> /dev/null | sort -V | tail -1)
[ -n "$lit" ] || { echo "skipped: no lit (Debian package llvm-19-tools)"; exit 77; }
# The test-suite measures code size with llvm-size, which Debian keeps in /usr/lib/llvm-N/bin.
command -v llvm-size > /dev/null || PATH=$PATH:$(ls -d /usr/lib/llvm-*/bin 2> /dev/null | sort -V | tail -1)
needs llvm-size "no llvm-size (Debian package llvm)"
scratch_folder
programs=(two_function_outputs argv_zero_echo abc_score_fold timed_argument_sum argument_to_output_txt
          name_word_greeting)
only="^($(IFS='|'; echo "${programs[*]}"))\$"
python3 "$tools/corpus.py" --tests "$build" --only "$only" -j 2 export-test-suite "$scratch/corpus" \
    > "$scratch/log" 2>&1
expect "export of ${#programs[@]} programs" 0 $?

# suite_run <name> <c++ compiler>: configure, build and run lit in $scratch/<name>.
suite_run() {
    cmake -G Ninja -S "$suite" -B "$scratch/$1" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER="$2" \
        -C "$suite/cmake/caches/O3.cmake" -DTEST_SUITE_SUBDIRS="$scratch/corpus" > "$scratch/log" 2>&1 &&
    ninja -C "$scratch/$1" -j 2 >> "$scratch/log" 2>&1 &&
    (cd "$scratch/$1" && python3 "$lit" -j 2 -o results.json . >> "$scratch/log" 2>&1)
}
suite_run good clang++
expect "the test-suite built by clang++ passes the exported cases" 0 $?
suite_run bad "$here/miscompiling_clangxx"
expect "the test-suite built by a miscompiling clang++ fails" 1 $?

python3 - "$scratch" <<'PY' || failed=1
import json, os, sys
scratch = sys.argv[1]
tests = sum(1 for _, _, names in os.walk(os.path.join(scratch, "corpus")) for n in names if n.endswith(".test"))
good = json.load(open(os.path.join(scratch, "good", "results.json")))["tests"]
assert len(good) == tests and all(t["code"] == "PASS" for t in good), [t["name"] for t in good if t["code"] != "PASS"]
for t in good:
    missing = {"compile_time", "link_time", "exec_time", "size", "hash"} - set(t.get("metrics", {}))
    assert not missing, (t["name"], missing)
bad = json.load(open(os.path.join(scratch, "bad", "results.json")))["tests"]
failing = {t["name"] for t in bad if t["code"] != "PASS"}
assert failing and failing == {t["name"] for t in bad if "/two_function_outputs/" in t["name"]}, sorted(failing)
print("ok: %d tests pass with their metrics; the miscompiled program's %d fail, and no other" % (tests, len(failing)))
PY
exit $failed
