#!/usr/bin/env bash
# Checks matrix on a few programs, for g++ and for clang++: two option sets
# that make identical executables (-O2 and -O2 -g0) and pgo, with the table,
# the verdicts reused for identical executables, the instrumented build
# checked and its profiles used; and the stand-in miscompiling compiler
# (miscompiling_cxx, which changes a literal when optimising) failing at -O2
# only, with the case, and exit status 1; a pgo configuration whose
# llvm-profdata is missing stops the matrix before any build, naming the
# package, or is left out with --skip-missing; a build configured with
# CXXFLAGS compiles with those flags alone, and report warns of a build that
# mixes -O levels.
set -u
build=$1
source "$(dirname "$0")/common.sh"
scratch_folder
row() {  # row <what> <config> <passed> <failed> <checked> <reused>: a row of the table
    if awk -v c="$2" -v p="$3" -v f="$4" -v k="$5" -v r="$6" '
        $1 == c && $(NF-5) == p && $(NF-4) == f && $(NF-1) == k && $NF == r { found = 1 } END { exit !found }' "$scratch/log"; then
        echo "ok: $1"
    else
        echo "FAIL: $1: no row '$2 ... $3 $4 ... $5 $6' in:"; cat "$scratch/log"; failed=1
    fi
}
programs='^(arg_count_report|count_one_to_n|echo_lines_1000_perror)$'
for cxx in g++ clang++; do
    if ! command -v $cxx > /dev/null; then echo "skipped: no $cxx"; continue; fi
    out=$scratch/$cxx
    python3 "$tools/corpus.py" --tests "$build" -j 2 matrix --cxx $cxx --options '-O2;-O2 -g0;pgo' \
        --only "$programs" -o "$out" > "$scratch/log" 2> "$scratch/err"
    expect "$cxx matrix of -O2, -O2 -g0 and pgo passes" 0 $?
    n=$(ls "$out/O2/bin" | wc -l)
    row "$cxx -O2 checks its $n programs" O2 "$n" 0 "$n" 0
    row "$cxx -O2 -g0 reuses the -O2 verdicts" O2_g0 "$n" 0 0 "$n"
    row "$cxx instrumented build checked" pgo-instrumented "$n" 0 "$n" 0
    row "$cxx profile-use build checked" pgo "$n" 0 "$n" 0
    if [ $cxx = g++ ]; then profiles=$(find "$out/pgo-profiles" -name '*#pgo#obj#*.gcda' | wc -l)
    else profiles=$(find "$out/pgo-profiles" -name '*.profdata' | wc -l); fi
    if [ "$profiles" -eq "$n" ] && grep -q 'fprofile-\(instr-\)\?use=' "$out/pgo/build.ninja"; then
        echo "ok: $cxx profiles of the training run, one per program, used"
    else
        echo "FAIL: $cxx profiles: $profiles for $n programs"; ls "$out/pgo-profiles"; failed=1
    fi
    python3 - "$out" <<'PY' || failed=1
import json, os, sys
out = sys.argv[1]
rep = json.load(open(os.path.join(out, "O2_g0", "report.json")))["programs"]
assert all(r["reused_from"] == "O2" and r["code_hash"] for r in rep.values()), rep
o2 = json.load(open(os.path.join(out, "O2", "report.json")))["programs"]
assert all(o2[n]["code_hash"] == r["code_hash"] for n, r in rep.items())
assert all("reused_from" not in r for r in o2.values())
print("ok: the reports record the code hash and the verdict reused")
PY
done

python3 "$tools/corpus.py" --tests "$build" matrix --cxx "$here/miscompiling_cxx" --options '-O0;-O2' \
    --only '^two_function_outputs$' -o "$scratch/bad" > "$scratch/log" 2> "$scratch/err"
expect "a planted miscompile fails the matrix" 1 $?
row "-O0 passes" O0 1 0 1 0
row "-O2 fails" O2 0 1 1 0
if grep -q "^FAILED two_function_outputs in O2: case 1: two_function_outputs '21'" "$scratch/log" &&
   grep -q '+\?actual .*The output of the 2nd function' "$scratch/log"; then
    echo "ok: the failing configuration and case"
else
    echo "FAIL: the failing configuration and case:"; cat "$scratch/log"; failed=1
fi

# A clang++ of an LLVM version with no llvm-profdata here.
if command -v clang++ > /dev/null; then
    mkdir -p "$scratch/fake"
    cat > "$scratch/fake/clang++" <<'SH'
#!/usr/bin/env bash
[ "${1:-}" = --version ] && { echo "clang version 77.0.1"; exit 0; }
exec clang++ "$@"
SH
    chmod +x "$scratch/fake/clang++"
    python3 "$tools/corpus.py" --tests "$build" matrix --cxx "$scratch/fake/clang++" --options '-O2;pgo' \
        --only '^arg_count_report$' -o "$scratch/nopgo" > "$scratch/log" 2>&1
    expect "a pgo configuration without its llvm-profdata stops the matrix" 2 $?
    has "naming the package" "$scratch/log" "install it with: sudo apt-get install -y llvm-77"
    [ ! -e "$scratch/nopgo/O2" ]
    expect "before any build" 0 $?
    python3 "$tools/corpus.py" --tests "$build" matrix --cxx "$scratch/fake/clang++" --options '-O2;pgo' \
        --only '^arg_count_report$' -o "$scratch/nopgo" --skip-missing > "$scratch/log" 2>&1
    expect "or leaves it out with --skip-missing" 0 $?
    has "saying so" "$scratch/log" "matrix: leaving out pgo-instrumented, pgo: no llvm-profdata of LLVM 77"
fi

# Flags as given: no -O but the user's; two levels are warned of.
CXXFLAGS=-O1 cmake -S "$root" -B "$scratch/o1" -G Ninja -DCORPUS_TESTS=OFF > /dev/null
levels=$(ninja -C "$scratch/o1" -t commands bin/arg_count_report | grep -- ' -c ' | grep -o -- ' -O[^ ]*' | tr -d ' ' | sort -u | tr '\n' ' ')
[ "$levels" = "-O1 " ]
expect "CXXFLAGS=-O1 compiles with -O1 and no other -O (got: $levels)" 0 $?
CXXFLAGS=-O1 cmake -S "$root" -B "$scratch/mixed" -G Ninja -DCORPUS_TESTS=OFF -DCMAKE_BUILD_TYPE=Release > /dev/null
ninja -C "$scratch/mixed" arg_count_report > /dev/null
python3 "$tools/corpus.py" --tests "$build" report "$scratch/mixed" --only '^arg_count_report$' \
    -o "$scratch/mixed.json" > "$scratch/log" 2>&1
has "report warns of two -O levels" "$scratch/log" "warning: arg_count_report was compiled with -O1 and -O3"
exit $failed
