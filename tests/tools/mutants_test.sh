#!/usr/bin/env bash
# Checks mutants on two programs with a fixed seed. Against a checker with a
# single case per program (one_case_checker.py), where mutants that a fuller
# set of cases would catch survive: 8 mutants each, every one caught, told
# apart or not, the same mutants on a second run, and survivors told apart by
# the search with the telling input in plain terms. Against the suite's own
# cases: no survivor of either program is told apart.
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
needs clang++ "no clang++ for the LLVM IR"
scratch_folder
programs='^(sum_after_first|longest_argument_length)$'
mkdir "$scratch/weak"
cat > "$scratch/weak/CTestTestfile.cmake" <<CMAKE
add_test(sum_after_first python3 $here/one_case_checker.py sum_after_first "Sum: 5\\\\n" 100 2 3)
set_tests_properties(sum_after_first PROPERTIES LABELS "int_args;argument_list_loops")
add_test(longest_argument_length python3 $here/one_case_checker.py longest_argument_length "Maximum length of command-line arguments is 4\\\\n" ab abcd a)
set_tests_properties(longest_argument_length PROPERTIES LABELS "string_args;length_reporters")
CMAKE
mutants() { python3 "$root/tools/corpus.py" -j 2 "$@"; }

for run in 1 2; do
    mutants --tests "$scratch/weak" mutants --only "$programs" -m 8 --seed 7 -o "$scratch/weak$run.json" > "$scratch/log" 2>&1
    expect "mutants against one case each (run $run): survivors told apart" 1 $?
    cp "$scratch/log" "$scratch/log$run"
done
python3 - "$scratch" <<'PY' || failed=1
import json, re, sys
d = sys.argv[1]
first, second = (json.load(open("%s/weak%d.json" % (d, k))) for k in (1, 2))
for name, r in first["programs"].items():
    assert len(r["mutants"]) == 8, (name, len(r["mutants"]))
    assert r["caught"] + r["told_apart"] + r["survives"] == 8, r
    assert name != "sum_after_first" or r["told_apart"] >= 1, "%s: no survivor told apart" % name
    for m in r["mutants"]:
        if m["verdict"] == "told apart":
            assert m["input"].startswith(name) and m["difference"], m
    again = second["programs"][name]["mutants"]
    assert [(m["line"], m["mutated"], m["verdict"]) for m in r["mutants"]] == \
           [(m["line"], m["mutated"], m["verdict"]) for m in again], "%s: another run drew other mutants" % name
print("ok: 8 mutants a program, counted, the same on a second run, survivors told apart")
PY
if grep -qE '^sum_after_first: 8 mutants, [0-9] caught, [1-9] told apart, [0-9] not told apart$' "$scratch/log1" &&
   grep -qE "^      sum_after_first( '[^']*')*$" "$scratch/log1" && grep -q '^all  ' "$scratch/log1"; then
    echo "ok: the survivors' telling inputs in plain terms, totals"
else
    echo "FAIL: the printed verdicts:"; cat "$scratch/log1"; failed=1
fi

mutants --tests "$build" mutants --only "$programs" -m 8 --seed 7 -o "$scratch/own.json" > "$scratch/log" 2>&1
expect "mutants against the suite's own cases: none told apart" 0 $?
exit $failed
