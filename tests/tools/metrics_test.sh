#!/usr/bin/env bash
# Checks the metrics: the lit results JSON and the LNT report of a build
# (fields and types), and on builds of four programs at -O0, -O2 and -O2 -g
# the compile-time table, the instructions table (fewer at -O2) and code
# hashes (the same for -O2 and -O2 -g, others for -O0 and -O2); then the
# programs' own instructions against the whole count, the LNT run
# information, machines and orders of several builds, and a three-sided compare.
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
programs = [t for t in lnt["tests"] if not t["name"].endswith("-link")]
assert programs and len(lnt["tests"]) == 2 * len(programs), [t["name"] for t in lnt["tests"]]
for t in programs:
    assert t["name"].startswith("corpus/echo/single_argument_echo/arg_count_"), t
    assert {"compile_time", "execution_time", "code_size", "hash"} <= set(t), t
print("ok: the lit JSON and the LNT report have their fields and types")
PY
# The run information of a CMake build: its compiler's version line and its build type's flags.
python3 - "$scratch/lnt.json" "$build/CMakeCache.txt" <<'PY' || failed=1
import json, re, subprocess, sys
run = json.load(open(sys.argv[1]))["run"]
cache = dict(re.match(r"([^:=]+)(?::\w+)?=(.*)", line).groups() for line in open(sys.argv[2]) if re.match(r"^\w[^#]*=", line))
cxx = cache["CMAKE_CXX_COMPILER"]
assert run["cc_version"] == subprocess.run([cxx, "--version"], capture_output=True, text=True).stdout.splitlines()[0], run
assert run["cc_target"] == subprocess.run([cxx, "-dumpmachine"], capture_output=True, text=True).stdout.strip(), run
flags = (cache.get("CMAKE_CXX_FLAGS", "") + " " + cache.get("CMAKE_CXX_FLAGS_" + cache["CMAKE_BUILD_TYPE"].upper(), "")).split()
assert run["cxxflags"].split()[:len(flags)] == flags, (run["cxxflags"], flags)
assert run["no_errors"] == "True" and re.fullmatch(r"\d+(\.\d+)+", run["llvm_project_revision"]), run
print("ok: the LNT run information of a CMake build")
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
fewer=$(awk '/^instructions_total/ { exit } NF == 5 && $4 ~ /^-[0-9]/' "$scratch/log" | wc -l)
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

# Own instructions against the whole count: from -O0 to -O2 the four
# programs' own fall by well over a third, while the C library's and the
# loader's, most of the whole count, stay.
four='^(fibonacci_lines|factorial_plain|even_sum_upto|ratio_lines)$'
python3 "$tools/corpus.py" --tests "$build" -j 2 matrix --cxx "${CXX:-g++}" --options '-O0;-O2' --only "$four" \
    -o "$scratch/f" > "$scratch/log" 2>&1
expect "the four programs at -O0 and -O2" 0 $?
for o in O0 O2; do
    python3 "$tools/corpus.py" --tests "$build" -j 2 --only "$four" report "$scratch/f/$o" --instructions \
        -o "$scratch/$o.json" > "$scratch/log" 2>&1
    expect "report --instructions of $o" 0 $?
done
python3 "$tools/corpus.py" merge "$scratch/O2.json" --format lit -o "$scratch/O2-lit.json" > "$scratch/log" 2>&1
expect "a report with instructions as lit's JSON" 0 $?
python3 - "$scratch" <<'PY' || failed=1
import json, sys
o0, o2 = (json.load(open("%s/%s.json" % (sys.argv[1], o)))["programs"] for o in ("O0", "O2"))
assert len(o0) == len(o2) == 4, sorted(o0)
for name in o0:
    own0, own2, all0, all2 = o0[name]["instructions"], o2[name]["instructions"], o0[name]["instructions_total"], o2[name]["instructions_total"]
    assert 0 < own0 < all0 and 0 < own2 < all2, o0[name]
    assert own2 < 0.6 * own0 and abs(all2 - all0) < 0.01 * all0, (name, own0, own2, all0, all2)
lit = {t["name"].split("/")[-1]: t["metrics"] for t in json.load(open(sys.argv[1] + "/O2-lit.json"))["tests"]}
assert all((m["instructions"], m["instructions_total"]) == (o2[n]["instructions"], o2[n]["instructions_total"])
           for n, m in lit.items()), lit
print("ok: own instructions fall by over 40% at -O2 while the whole count moves under 1%; lit's JSON has both")
PY
python3 "$tools/corpus.py" compare --metric instructions "$scratch/O0.json" "$scratch/O2.json" > "$scratch/log" 2>&1
if [ "$(awk '$1 == "all" && $2 == 4 { print ($6 + 0 < -40 ? "own" : $6 + 0 > -1 ? "total" : "?") }' "$scratch/log" | paste -sd' ')" = "own total" ]; then
    echo "ok: compare of two reports shows the own count and the whole"
else
    echo "FAIL: compare of two reports with instructions:"; cat "$scratch/log"; failed=1
fi

# LNT: the run information of each matrix configuration, named apart by
# configuration (two machines) and by the compiler's version (two orders);
# a program that fails its cases or does not build carries its status.
python3 "$tools/corpus.py" --tests "$build" matrix --cxx "$here/miscompiling_cxx" --options '-O2;-O2 -fno-such-flag' \
    --only '^two_function_outputs$' -o "$scratch/bad" > "$scratch/log" 2>&1
expect "a miscompile and a build failure" 1 $?
clangs=""
for v in 19 22; do
    command -v clang++-$v > /dev/null && clangs="$clangs $v"
done
for v in $clangs; do
    python3 "$tools/corpus.py" --tests "$build" -j 2 matrix --cxx clang++-$v --options '-O2' --only '^(factorial_plain|ratio_lines)$' \
        -o "$scratch/clang$v" > "$scratch/log" 2>&1
    expect "clang++-$v at -O2" 0 $?
done
[ "$clangs" = " 19 22" ] || echo "skipped: the clang++-19 and clang++-22 orders (both are needed)"
cp -r "$scratch/f/O2/bin" "$scratch/plain"
python3 "$tools/corpus.py" --tests "$build" -j 2 --only "$four" report "$scratch/plain" --format lnt -o "$scratch/plain.json" \
    > "$scratch/log" 2>&1
expect "an LNT report of a bare bin folder" 0 $?
python3 "$tools/corpus.py" merge "$scratch/f/O2/report.json" --format lnt --machine given --run-order 7.2 \
    -o "$scratch/given.json" > "$scratch/log" 2>&1
expect "merge --format lnt --machine --run-order" 0 $?
python3 - "$scratch" "$(git -C "$root" rev-parse --short HEAD)" "$("${CXX:-g++}" -dumpmachine)" <<'PY' || failed=1
import json, os, re, sys
d, revision, target = sys.argv[1:4]
load = lambda path: json.load(open(os.path.join(d, path)))
o0, o2, plain = load("f/O0/lnt.json"), load("f/O2/lnt.json"), load("plain.json")
for rep, flags in ((o0, "-O0"), (o2, "-O2")):
    run = rep["run"]
    assert run["cc_version"] == load("f/O0/report.json")["compiler_version"] and run["cc_target"] == target, run
    assert run["cxxflags"] == flags and run["corpus_revision"] == revision and run["no_errors"] == "True", run
    assert run["llvm_project_revision"] == run["run_order"] and re.fullmatch(r"\d+(\.\d+)+", run["run_order"]), run
    assert all(re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d", run[k]) for k in ("start_time", "end_time")), run
    tests = {t["name"].split("/")[-1]: t for t in rep["tests"]}
    assert len(tests) == 8 and all(tests[n + "-link"]["compile_time"] > 0 and set(tests[n + "-link"]) ==
                                   {"name", "compile_time"} for n in tests if not n.endswith("-link")), tests
assert o0["machine"]["name"] != o2["machine"]["name"], "two configurations, one machine"
assert plain["run"]["run_order"] == o2["run"]["run_order"] and plain["run"]["cxxflags"] == "unknown", plain["run"]
assert plain["machine"]["name"].endswith("__plain") and plain["machine"]["name"] != o2["machine"]["name"], plain
given = load("given.json")
assert (given["machine"]["name"], given["run"]["llvm_project_revision"], given["run"]["run_order"]) == ("given", "7.2", "7.2")
failing, broken = load("bad/O2/lnt.json"), load("bad/O2_fno-such-flag/lnt.json")
assert failing["run"]["no_errors"] == broken["run"]["no_errors"] == "False"
assert failing["tests"][0]["execution_status"] == 1 and "compile_status" not in failing["tests"][0], failing["tests"]
assert broken["tests"] == [{"name": "corpus/echo/fixed_output/two_function_outputs", "compile_status": 1}], broken
if os.path.isdir(os.path.join(d, "clang22")):
    c19, c22 = load("clang19/O2/lnt.json"), load("clang22/O2/lnt.json")
    order = lambda rep: [int(x) for x in rep["run"]["llvm_project_revision"].split(".")]
    assert c19["machine"]["name"] == c22["machine"]["name"] and order(c19) < order(c22), (c19["run"], c22["run"])
    assert order(c19)[0] == 19 and order(c22)[0] == 22 and c19["run"]["cc_name"] == "clang", c19["run"]
    print("ok: clang++-19 and clang++-22 at -O2: one machine, ordered 19 before 22")
print("ok: LNT run information, machines, orders, -link tests and statuses")
PY

# Three sides: a column of each, measured against the first.
if [ "$clangs" = " 19 22" ]; then
    python3 "$tools/corpus.py" --tests "$build" -j 2 --only '^(factorial_plain|ratio_lines)$' compare --metric instructions \
        "$scratch/f/O2" "$scratch/clang19/O2" "$scratch/clang22/O2" > "$scratch/log" 2>&1
    if grep -q "^C: $scratch/clang22/O2\$" "$scratch/log" && [ "$(awk 'NF == 6 && $3 ~ /^[0-9]+$/ && $4 ~ /^[-+][0-9]/' "$scratch/log" | wc -l)" -eq 4 ] &&
       [ "$(awk '$1 == "all" && $2 == 2 && NF == 7' "$scratch/log" | wc -l)" -eq 2 ]; then
        echo "ok: a three-sided instructions compare"
    else
        echo "FAIL: a three-sided instructions compare:"; cat "$scratch/log"; failed=1
    fi
fi

exit $failed
