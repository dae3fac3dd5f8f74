"""Repro folders: one case (a written case, a generated input or a
variant's case) by itself, with its input files, what it expects, case.json
and run.sh (scripts/run.sh), which reruns it and compares every byte; and
the bisect command to run next on one."""

import json
import os

from corpus.console import fail
from corpus.running.describe import latin1, plain_terms
from corpus.running.varying import Fixed


def quoted(text):
    """A bash word for the bytes of `text` (code points 0-255)."""
    return "$'" + "".join("\\x%02x" % ord(ch) if (ord(ch) < 0x20 or ord(ch) >= 0x7f or ch in "'\\") else ch
                          for ch in text) + "'"


RUN_SH = r"""#!/usr/bin/env bash
# Reruns one case of a program of the suite in a fresh scratch folder and
# compares every byte with what the case expects:
#   run.sh [BIN_DIR]    (default: the folder the case was taken from)
# Under CORPUS_RUN_UNDER (qemu-user, valgrind) the program runs under it.
# Prints a diff and exits 0 when every byte matches, 1 when not.
# The case: @CASE@
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-@BIN@}" && pwd) || exit 2
program=@PROGRAM@
argv0=@ARGV0@
args=(@ARGS@)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/run" "$scratch/got"
cp -a "$here/files/." "$scratch/run/"
cd "$scratch/run"
runner=(${CORPUS_RUN_UNDER:-})
if [ ${#runner[@]} -eq 0 ]; then
    timeout -s KILL 60 bash -c 'exec -a "$0" "$@"' "$argv0" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
elif [[ "$(basename "${runner[0]}")" == qemu-* ]]; then
    timeout -s KILL 600 "${runner[@]}" -0 "$argv0" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
else
    timeout -s KILL 600 "${runner[@]}" "$bin/$program" "${args[@]}" \
        < "$here/stdin" > "$scratch/got/stdout" 2> "$scratch/got/stderr"
fi
status=$?
echo "$status" > "$scratch/got/status"
# The parts of the output that vary from run to run (a clock's reading, an
# address), as the program's tests declare them, compared as "<varies>".
if [ -s "$here/varies" ]; then
    for part in stdout stderr; do
        python3 -c 'import re, sys
patterns = open(sys.argv[1], encoding="latin-1").read().splitlines()
text = open(sys.argv[2], encoding="latin-1").read()
spans = sorted(m.span(g) for p in patterns for m in re.finditer(p, text) for g in range(1, m.re.groups + 1) if m.start(g) >= 0)
out, at = [], 0
for begin, end in spans:
    if begin >= at:
        out += [text[at:begin], "<varies>"]
        at = end
open(sys.argv[2], "w", encoding="latin-1").write("".join(out) + text[at:])' "$here/varies" "$scratch/got/$part"
    done
fi
same=0
for part in stdout stderr status; do
    if ! cmp -s "$here/expected/$part" "$scratch/got/$part"; then
        echo "$part differs:"
        diff -u --text --label "expected $part" --label "got $part" "$here/expected/$part" "$scratch/got/$part"
        same=1
    fi
done
expected_files=$(cd "$here/expected/files" && find . -type f | sort)
got_files=$(find . -type f | sort)
if [ "$expected_files" != "$got_files" ]; then
    echo "the files left differ:"
    diff -u --label expected --label got <(echo "$expected_files") <(echo "$got_files")
    same=1
fi
while read -r f; do
    [ -n "$f" ] && [ -f "$f" ] || continue
    if ! cmp -s "$here/expected/files/$f" "$f"; then
        echo "file ${f#./} differs:"
        diff -u --text --label "expected ${f#./}" --label "got ${f#./}" "$here/expected/files/$f" "$f"
        same=1
    fi
done <<< "$expected_files"
[ $same -eq 0 ] && echo "every byte matches"
exit $same
"""


def write_case(program, case_number, runs, ref_runs, bindir, out_dir, executable=None, source=None):
    """Writes the repro folder of case `case_number` of `runs` (recorded
    against bindir); a free-form test's case expects what ref_runs did. A
    variant's folder names its executable and keeps its source (variant.cpp)."""
    if not 1 <= case_number <= len(runs):
        fail("%s has cases 1 to %d" % (program, len(runs)))
    run = runs[case_number - 1]
    expect = run.get("expect")
    if expect is None:  # a free-form test: what the reference build did on the same case
        ref = ref_runs[case_number - 1] if case_number <= len(ref_runs) else run
        expect = {k: ref.get(k) for k in ("out", "err", "status", "files", "signal")}
    os.makedirs(os.path.join(out_dir, "files"), exist_ok=True)
    os.makedirs(os.path.join(out_dir, "expected", "files"), exist_ok=True)
    for name, value in (run.get("files_in") or {}).items():
        path = os.path.join(out_dir, "files", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(latin1(value))
    for name in run.get("dirs") or []:
        os.makedirs(os.path.join(out_dir, "files", name), exist_ok=True)
    with open(os.path.join(out_dir, "stdin"), "wb") as f:
        f.write(latin1(run.get("input", "")))
    fixed = Fixed(program)
    expect = fixed.run(expect)
    if fixed.patterns:
        with open(os.path.join(out_dir, "varies"), "w") as f:
            f.write("\n".join(fixed.patterns) + "\n")
    with open(os.path.join(out_dir, "expected", "stdout"), "wb") as f:
        f.write(latin1(expect.get("out", "")))
    with open(os.path.join(out_dir, "expected", "stderr"), "wb") as f:
        f.write(latin1(expect.get("err", "")))
    status = expect.get("status", 0)
    if expect.get("signal"):
        status = 128 + expect["signal"]
    with open(os.path.join(out_dir, "expected", "status"), "w") as f:
        f.write("%d\n" % status)
    for name, value in (expect.get("files") or {}).items():
        path = os.path.join(out_dir, "expected", "files", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(latin1(value))
    terms = plain_terms(program, run)
    argv = run.get("argv") or ["./" + program]
    script = (RUN_SH.replace("@CASE@", "case %d of %s (%s): %s" % (case_number, program, run.get("test"),
                                                                    terms.replace("\n", " ")))
              .replace("@BIN@", bindir).replace("@PROGRAM@", quoted(executable or program))
              .replace("@ARGV0@", quoted(argv[0]))
              .replace("@ARGS@", " ".join(quoted(a) for a in argv[1:])))
    path = os.path.join(out_dir, "run.sh")
    with open(path, "w") as f:
        f.write(script)
    os.chmod(path, 0o755)
    with open(os.path.join(out_dir, "case.txt"), "w") as f:
        f.write("case %d of %s (%s)\n%s\n" % (case_number, program, run.get("test"), terms))
    if source is not None:
        with open(os.path.join(out_dir, "variant.cpp"), "w") as f:
            f.write(source)
    with open(os.path.join(out_dir, "case.json"), "w") as f:
        written = {"program": program, "case": case_number, "test": run.get("test"),
                   "run": {k: run.get(k) for k in RUN_KEYS}}
        if source is not None:
            written["source"] = "variant.cpp"
        json.dump(written, f, indent=1)
        f.write("\n")
    return case_number, terms, run


# What a case gives a program: its argument vector (the invocation name
# first), standard input, files and folders.
RUN_KEYS = ("argv", "input", "files_in", "dirs")


def read_case(folder, program):
    """The run of a repro folder (written by repro, fuzz or matrix --fuzz),
    which must be a run of `program`."""
    path = os.path.join(folder, "case.json")
    try:
        with open(path) as f:
            written = json.load(f)
    except (OSError, ValueError) as e:
        fail("%s is not a repro folder with its case.json (written by repro, fuzz or matrix --fuzz): %s" % (folder, e))
    if written.get("program") != program:
        fail("%s holds a case of %s, not of %s" % (folder, written.get("program"), program))
    return {k: written["run"].get(k) for k in RUN_KEYS if written["run"].get(k) is not None}


def case_source(folder):
    """The source a repro folder holds (a variant's), or None for the program's own."""
    path = os.path.join(folder, "case.json")
    try:
        with open(path) as f:
            name = json.load(f).get("source")
    except (OSError, ValueError):
        return None
    return os.path.abspath(os.path.join(folder, name)) if name else None


def bisect_command(program, good, bad, folder):
    """The bisect command that finds what makes the builds `good` and `bad`
    ('CXX FLAGS...') differ on the input of a repro folder."""
    import shlex
    shown = os.path.relpath(folder)
    shown = folder if shown.startswith("..") else shown
    return "tools/corpus.py bisect %s --good %s --bad %s --input %s" % (
        program, shlex.quote(good), shlex.quote(bad), shlex.quote(shown))
