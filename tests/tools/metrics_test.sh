#!/usr/bin/env bash
# Checks the metrics: the lit results JSON and the LNT report of a build
# (fields and types), and on builds of four programs at -O0, -O2 and -O2 -g
# the compile-time table, the instructions table (fewer at -O2) and code
# hashes (the same for -O2 and -O2 -g, others for -O0 and -O2).
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
build=$1
source "$(dirname "$0")/common.sh"
slow_test
needs valgrind "valgrind is not installed (Debian package valgrind)"
scratch_folder
corpus() { python3 "$tools/corpus.py" --tests "$build" --only '^arg_count_' -j 2 "$@"; }

corpus report "$build" --format lit -o "$scratch/lit.json" > "$scratch/log" 2>&1
expect "report --format lit" 0 $?
corpus report "$build" --format lnt -o "$scratch/lnt.json" > "$scratch/log" 2>&1
expect "report --format lnt" 0 $?
python3 - "$scratch" <<'PY' || failed=1
import json, re, sys
lit = json.load(open(sys.argv[1] + "/lit.json"))
assert sorted(lit) == ["__version__", "elapsed", "tests"], sorted(lit)
assert isinstance(lit["__version__"], list) and isinstance(lit["elapsed"], float)
assert lit["tests"], "no tests"
for t in lit["tests"]:
    assert sorted(t) == ["code", "elapsed", "metrics", "name"], t
    assert re.fullmatch(r"corpus :: echo/single_argument_echo/arg_count_\w+", t["name"]), t["name"]
    assert t["code"] == "PASS" and isinstance(t["elapsed"], float)
    m = t["metrics"]
    assert sorted(m) == ["compile_time", "exec_time", "hash", "link_time", "size", "size..text"], sorted(m)
    assert all(isinstance(m[k], float) and m[k] > 0 for k in ("compile_time", "link_time", "exec_time")), m
    assert isinstance(m["size"], int) and isinstance(m["size..text"], int) and 0 < m["size..text"] < m["size"]
    assert re.fullmatch(r"[0-9a-f]{32}", m["hash"]), m["hash"]
lnt = json.load(open(sys.argv[1] + "/lnt.json"))
assert lnt["format_version"] == "2" and lnt["machine"]["name"] and lnt["run"]["start_time"] and lnt["run"]["end_time"]
for t in lnt["tests"]:
    assert t["name"].startswith("corpus/echo/single_argument_echo/arg_count_"), t
    assert {"compile_time", "execution_time", "code_size", "hash"} <= set(t), t
print("ok: the lit JSON and the LNT report have their fields and types")
PY

loops='^(count_one_to_n|count_one_to_n_atoi_each|count_one_to_n_strtol|count_from_zero_invalid)$'
python3 "$tools/corpus.py" --tests "$build" -j 2 matrix --cxx "${CXX:-g++}" --options '-O0;-O2;-O2 -g' --only "$loops" \
    -o "$scratch/m" > "$scratch/log" 2>&1
expect "builds at -O0, -O2 and -O2 -g" 0 $?
python3 "$tools/corpus.py" compare --metric compile_time "$scratch/m/O0" "$scratch/m/O2" > "$scratch/log" 2>&1
if grep -q '^all  *4 ' "$scratch/log" && [ "$(awk 'NF == 5 && $2 ~ /^[0-9]+\.[0-9]+$/' "$scratch/log" | wc -l)" -eq 4 ]; then
    echo "ok: compile-time table"
else
    echo "FAIL: compile-time table:"; cat "$scratch/log"; failed=1
fi
python3 "$tools/corpus.py" --tests "$build" -j 2 compare --metric instructions "$scratch/m/O0" "$scratch/m/O2" > "$scratch/log" 2>&1
fewer=$(awk 'NF == 5 && $4 ~ /^-[0-9]/' "$scratch/log" | wc -l)
if grep -q '^all  *4 ' "$scratch/log" && [ "$fewer" -ge 3 ]; then
    echo "ok: instructions table ($fewer of 4 fewer at -O2)"
else
    echo "FAIL: instructions table:"; cat "$scratch/log"; failed=1
fi
python3 "$tools/corpus.py" compare --metric size --changed-only "$scratch/m/O2" "$scratch/m/O2_g" > "$scratch/log" 2>&1
grep -q '^4 programs with identical code on both sides left out' "$scratch/log"
expect "-O2 and -O2 -g: the same code hash" 0 $?
python3 "$tools/corpus.py" compare --metric size --changed-only "$scratch/m/O0" "$scratch/m/O2" > "$scratch/log" 2>&1
grep -q '^0 programs with identical code on both sides left out' "$scratch/log"
expect "-O0 and -O2: other code hashes" 0 $?

exit $failed
