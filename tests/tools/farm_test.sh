#!/usr/bin/env bash
# Checks the work of many machines on this one: reports of shards 1/3, 2/3 and
# 3/3 of a few families merge into the report of the whole run (the same
# programs, verdicts and hashes), overlapping shards and reports of other
# builds are refused; a family built through distccd on 127.0.0.1 (its own
# port and allow list, local compiles forbidden, stopped at the end), by
# matrix and by a preset, gives programs with the same code hashes as a local
# build, every compile having gone through the daemon (its log says so).
# A slow test: it runs when CORPUS_SLOW=1, as the release workflow sets it.
set -u
unset CMAKE_CXX_COMPILER_LAUNCHER
build=$1
source "$(dirname "$0")/common.sh"
slow_test
scratch_folder
daemon=
trap '[ -n "$daemon" ] && kill -- -"$daemon" 2> /dev/null; rm -rf "$scratch"' EXIT
corpus() { python3 "$root/tools/corpus.py" --tests "$build" -j 2 "$@"; }
families='^(arg_count_report|arg_count_and_first_echo|arg_index_listing|count_one_to_n.*|echo_lines_1000.*)$'

# Shards.
corpus report "$build" --only "$families" -o "$scratch/all.json" > "$scratch/log" 2>&1
expect "the unsharded report" 0 $?
for k in 1 2 3; do
    corpus report "$build" --only "$families" --shard $k/3 -o "$scratch/shard$k.json" > "$scratch/log" 2>&1
    expect "shard $k/3" 0 $?
done
corpus merge "$scratch/shard1.json" "$scratch/shard2.json" "$scratch/shard3.json" -o "$scratch/merged.json" > "$scratch/log" 2>&1
expect "merge of the three shards" 0 $?
python3 - "$scratch" <<'PY' || failed=1
import json, sys
d = sys.argv[1]
whole = json.load(open(d + "/all.json"))
merged = json.load(open(d + "/merged.json"))
shards = [json.load(open(d + "/shard%d.json" % k))["programs"] for k in (1, 2, 3)]
assert sorted(merged["programs"]) == sorted(whole["programs"]), "the merged report has other programs"
assert all(shards), "a shard ran nothing: %s" % [len(s) for s in shards]
key = lambda r: (r["passed"], r["failed"], r["hash"], r["code_hash"], [c.get("h") for c in r["cases"]])
differ = [n for n in whole["programs"] if key(whole["programs"][n]) != key(merged["programs"][n])]
assert not differ, "verdicts or hashes differ: %s" % differ
assert merged["build"] == whole["build"]
print("ok: the merge equals the unsharded report (%d programs, shares of %s)" % (
    len(whole["programs"]), "/".join(str(len(s)) for s in shards)))
PY
corpus merge "$scratch/shard1.json" "$scratch/all.json" -o "$scratch/bad.json" > "$scratch/log" 2>&1
expect "a merge of overlapping reports is refused" 2 $?
grep -q "shard1.json and .*all.json overlap: both ran" "$scratch/log" || { echo "FAIL: the refusal names them"; cat "$scratch/log"; failed=1; }
mkdir "$scratch/other"
cp -a "$build/bin/." "$scratch/other/"
cp "$build/bin/arg_count_report" "$scratch/other/arg_index_listing"
corpus report "$scratch/other" --only "$families" --shard 2/3 -o "$scratch/other2.json" > /dev/null 2>&1
corpus merge "$scratch/shard1.json" "$scratch/other2.json" -o "$scratch/bad.json" > "$scratch/log" 2>&1
expect "a merge of reports of different builds is refused" 2 $?
grep -q "are reports of different builds" "$scratch/log" || { echo "FAIL: the refusal says why"; cat "$scratch/log"; failed=1; }

# distcc on loopback.
if ! command -v distcc > /dev/null || ! command -v distccd > /dev/null; then
    echo "skipped: the distcc check: distcc is not installed (Debian package distcc)"
    exit $failed
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
chmod o+x "$scratch"  # distccd runs as nobody and logs here
mkdir -m 777 "$scratch/distccd"
setsid distccd --no-detach --daemon --listen 127.0.0.1 --port "$port" --allow 127.0.0.1 --jobs 2 \
    --log-file "$scratch/distccd/log" --log-level info --user nobody &
daemon=$!
for _ in $(seq 50); do
    grep -q "listening on 127.0.0.1:$port" "$scratch/distccd/log" 2> /dev/null && break
    sleep 0.1
done
export DISTCC_HOSTS="127.0.0.1:$port/2" DISTCC_FALLBACK=0 DISTCC_SKIP_LOCAL_RETRY=1
family=fixed_output
programs=$(ls "$root/echo/$family" | sed 's/\.cpp$//' | paste -sd'|')
corpus matrix --cxx g++ --options '-O2' --only "^($programs)\$" -o "$scratch/local" > "$scratch/log" 2>&1
expect "a local build of $family" 0 $?
corpus matrix --cxx g++ --options '-O2' --only "^($programs)\$" -o "$scratch/distcc" --launcher distcc > "$scratch/log" 2>&1
expect "the build of $family through distccd" 0 $?
CMAKE_CXX_COMPILER_LAUNCHER=distcc cmake --preset gcc-O2 -S "$root" -B "$scratch/preset" > "$scratch/log" 2>&1 &&
    cmake --build "$scratch/preset" --target "$family" > "$scratch/log" 2>&1
expect "the gcc-O2 preset's build of $family through distccd" 0 $?
n=$(echo "$programs" | tr '|' '\n' | wc -l)
compiles=$(grep 'COMPILE_OK' "$scratch/distccd/log" | grep -c "/echo/$family/")
if [ "$compiles" -eq $((2 * n)) ]; then
    echo "ok: distccd compiled all $compiles sources of the two builds"
else
    echo "FAIL: distccd compiled $compiles sources, not $((2 * n))"; failed=1
fi
IFS='|' read -r -a names <<< "$programs"
python3 - "$scratch" "$root" "${names[@]}" <<'PY' || failed=1
import os, sys
sys.path.insert(0, os.path.join(sys.argv[2], "tools"))
from corpus.builds.elf import code_hash
d, names = sys.argv[1], sys.argv[3:]
for other in ("distcc/O2/bin", "preset/bin"):
    differ = [n for n in names if code_hash(os.path.join(d, "local/O2/bin", n)) != code_hash(os.path.join(d, other, n))]
    assert not differ, "%s: code hashes differ from the local build: %s" % (other, differ)
print("ok: the same code hashes as the local build, for %d programs" % len(names))
PY
exit $failed
