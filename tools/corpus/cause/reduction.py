"""A reduction with C-Vise: the program as one source (its project headers
inlined), the case on which two builds differ, and the interestingness test
(scripts/interesting.sh) that holds while the candidate still differs,
clean under the sanitizers."""

import os
import re
import shlex
import shutil
import subprocess
import tempfile

from corpus.builds.compiler import compile_command
from corpus.console import fail, indent
from corpus.running import runner
from corpus.running.checker import ctest_entries, outcome, run_entry
from corpus.running.describe import part_hashes
from corpus.running.repro_folders import quoted, write_case
from corpus.tree import ROOT, program_source


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def inlined_source(path, seen=None):
    """A source with the project's own headers ("common/...") put in place of
    their includes, each once; system headers stay includes."""
    seen = set() if seen is None else seen
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = INCLUDE.match(line)
            if not m:
                if not re.match(r"^\s*#\s*pragma\s+once\b", line):
                    out.append(line)
                continue
            header = next((h for h in (os.path.join(ROOT, m.group(1)), os.path.join(os.path.dirname(path), m.group(1)))
                           if os.path.isfile(h)), None)
            if header is None:
                fail("%s includes %s, which is not in the project" % (path, m.group(1)))
            header = os.path.realpath(header)
            if header in seen:
                continue
            seen.add(header)
            out.append("// ---- %s ----\n" % m.group(1))
            out.append(inlined_source(header, seen))
            out.append("// ---- end of %s ----\n" % m.group(1))
    return "".join(out)


INTERESTING_SH = r"""#!/usr/bin/env bash
# Interestingness test for C-Vise: holds (exit 0) when the candidate source
#  - compiles with the good and with the bad command,
#  - built by the good command with -fsanitize=address,undefined, runs the
#    case without a sanitizer report and gives what the good build gives (so
#    the reduction cannot wander into undefined behaviour),
#  - and the good and bad builds still differ on the case (stdout, stderr,
#    status or the files left).
#   cd @DIR@ && cvise ./interesting.sh @SOURCE@
# or ./interesting.sh [SOURCE] to check a candidate by hand; why a candidate
# is not interesting goes to standard error.
# The case: @CASE@
set -u
case_dir=@CASE_DIR@
source_file=${1:-@SOURCE@}
source_file=$(realpath "$source_file")
good=(@GOOD@)
bad=(@BAD@)
argv0=@ARGV0@
args=(@ARGS@)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
no() { echo "not interesting: $*" >&2; exit 1; }
"${good[@]}" "$source_file" -o "$work/good" > "$work/good.log" 2>&1 &
good_job=$!
"${bad[@]}" "$source_file" -o "$work/bad" > "$work/bad.log" 2>&1 &
bad_job=$!
"${good[@]}" -Werror=return-type -Werror=uninitialized -fsanitize=address,undefined -fno-sanitize-recover=all \
    "$source_file" -o "$work/sanitized" > "$work/sanitized.log" 2>&1
sanitized_built=$?
wait "$good_job" || no "the good command does not compile it"
wait "$bad_job" || no "the bad command does not compile it"
[ "$sanitized_built" -eq 0 ] || no "the sanitized build does not compile (or warns of a missing return or an uninitialized value)"
# Runs build $1 on the case in a scratch folder of its own: $work/$1.run holds
# the files left, $work/$1.{stdout,stderr,status} the rest.
run() {
    mkdir "$work/$1.run"
    cp -a "$case_dir/files/." "$work/$1.run/"
    (cd "$work/$1.run" && ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:exitcode=86 UBSAN_OPTIONS=halt_on_error=1:exitcode=86 \
        timeout -s KILL 10 bash -c 'exec -a "$0" "$@"' "$argv0" "$work/$1" "${args[@]}" \
        < "$case_dir/stdin" > "$work/$1.stdout" 2> "$work/$1.stderr")
    echo $? > "$work/$1.status"
}
run sanitized
run good
run bad
grep -q -e "runtime error:" -e "ERROR: AddressSanitizer" -e "ERROR: LeakSanitizer" "$work/sanitized.stderr" &&
    no "the sanitized build reports undefined behaviour"
[ "$(cat "$work/sanitized.status")" != 86 ] || no "the sanitized build reports an error"
[ "$(cat "$work/good.status")" != 137 ] || no "the good build does not finish in 10 s"
# The parts of the output that vary from run to run (a clock's reading, an
# address), as the program's tests declare them, compared as "<varies>".
if [ -s "$case_dir/varies" ]; then
    for f in "$work"/*.stdout "$work"/*.stderr; do
        python3 -c 'import re, sys
patterns = open(sys.argv[1], encoding="latin-1").read().splitlines()
text = open(sys.argv[2], encoding="latin-1").read()
spans = sorted(m.span(g) for p in patterns for m in re.finditer(p, text) for g in range(1, m.re.groups + 1) if m.start(g) >= 0)
out, at = [], 0
for begin, end in spans:
    if begin >= at:
        out += [text[at:begin], "<varies>"]
        at = end
open(sys.argv[2], "w", encoding="latin-1").write("".join(out) + text[at:])' "$case_dir/varies" "$f"
    done
fi
same() { cmp -s "$work/$1.stdout" "$work/$2.stdout" && cmp -s "$work/$1.stderr" "$work/$2.stderr" &&
         cmp -s "$work/$1.status" "$work/$2.status" && diff -r -q "$work/$1.run" "$work/$2.run" > /dev/null; }
same good sanitized || no "the sanitized build does not do what the good build does"
same good bad && no "the good and bad builds agree"
exit 0
"""


def line_count(path):
    with open(path, "rb") as f:
        return f.read().count(b"\n")


def reduce(program, good, bad, case_number, tests, out_dir, run_cvise, cvise_flags, jobs, given=None, source=None):
    """Writes the reduction folder of `program` for the case on which the two
    builds differ (case_number, else the first), or for the input `given`;
    `source` is a variant's, in place of the program's own."""
    source = source or program_source(program)
    if source is None:
        fail("no program %s in the sources" % program)
    entries = ctest_entries(tests) if given is None else {}
    if given is None and program not in entries:
        fail("no program %s in the tests of %s" % (program, tests))
    shown_path = os.path.join(out_dir, program + ".cpp")  # as the messages show it
    out_dir = os.path.abspath(out_dir)
    os.makedirs(out_dir, exist_ok=True)
    reduced = os.path.join(out_dir, program + ".cpp")
    with open(reduced, "w") as f:
        f.write(inlined_source(source))
    inlined = os.path.join(out_dir, program + ".inlined.cpp")
    shutil.copyfile(reduced, inlined)
    good_cmd, bad_cmd = compile_command(good), compile_command(bad)
    bins = {}
    for side, command in (("good", good_cmd), ("bad", bad_cmd)):
        bindir = os.path.join(out_dir, side + "-bin")
        os.makedirs(bindir, exist_ok=True)
        built = subprocess.run(command + [reduced, "-o", os.path.join(bindir, program)], capture_output=True, text=True)
        if built.returncode != 0:
            fail("the %s command does not compile %s:\n%s" % (side, program, indent(built.stderr)))
        bins[side] = bindir
    if given is not None:  # the given input, and what each build does on it
        runs = {side: [dict(given, test="the given input", **outcome(runner.run(os.path.join(bindir, program), given, 10.0)))]
                for side, bindir in bins.items()}
        case_number = 1
    else:
        with tempfile.TemporaryDirectory(prefix="corpus-reduce-") as scratch:
            runs = {side: run_entry(program, entries[program][0], bindir, os.path.join(scratch, side))[3]
                    for side, bindir in bins.items()}
    if case_number is None:
        case_number = next((i for i, (x, y) in enumerate(zip(runs["good"], runs["bad"]), 1)
                            if part_hashes(x) != part_hashes(y)), None)
        if case_number is None:
            fail("the two builds of %s agree on all its %d cases" % (program, len(runs["good"])))
    case_dir = os.path.join(out_dir, "case")
    n, terms, run = write_case(program, case_number, runs["bad"], runs["good"], bins["bad"], case_dir)
    label = "the given input" if given is not None else "case %d" % n
    argv = run.get("argv") or ["./" + program]
    script = (INTERESTING_SH.replace("@DIR@", out_dir).replace("@SOURCE@", program + ".cpp")
              .replace("@CASE@", "%s of %s: %s" % (label, program, terms.replace("\n", " ")))
              .replace("@CASE_DIR@", quoted(case_dir))
              .replace("@GOOD@", " ".join(quoted(w) for w in good_cmd))
              .replace("@BAD@", " ".join(quoted(w) for w in bad_cmd))
              .replace("@ARGV0@", quoted(argv[0])).replace("@ARGS@", " ".join(quoted(a) for a in argv[1:])))
    test = os.path.join(out_dir, "interesting.sh")
    with open(test, "w") as f:
        f.write(script)
    os.chmod(test, 0o755)
    checked = subprocess.run([test], cwd=out_dir, capture_output=True, text=True)
    if checked.returncode != 0:
        fail("%s of %s is not a difference to reduce: %s" % (label, program, checked.stderr.strip()))
    print("%s of %s: %s" % (label, program, terms))
    print("%s: %d lines, the program with its project headers inlined (kept as %s)"
          % (shown_path, line_count(reduced), os.path.basename(inlined)))
    command = ["cvise"] + cvise_flags + ["./interesting.sh", program + ".cpp"]
    cvise = shutil.which(os.environ.get("CVISE", "cvise"))
    if not run_cvise or cvise is None:
        if run_cvise:
            print("cvise is not installed (Debian package cvise); reduce with:")
        else:
            print("reduce with:")
        print("    cd %s && %s" % (shlex.quote(out_dir), " ".join(shlex.quote(w) for w in command)))
        return 0
    done = subprocess.run([cvise, "--n", str(max(1, jobs))] + command[1:], cwd=out_dir,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        fail("cvise failed:\n" + indent(done.stderr))
    checked = subprocess.run([test], cwd=out_dir, capture_output=True, text=True)
    if checked.returncode != 0:
        fail("the reduced source no longer differs: " + checked.stderr.strip())
    print("reduced to %d lines (%d bytes) from %d lines (%d bytes): %s" % (
        line_count(reduced), os.path.getsize(reduced), line_count(inlined), os.path.getsize(inlined), shown_path))
    return 0
