"""Repro folders: one case (a written case, a generated input or a
variant's case) by itself, with its input files, what it expects, case.json
and run.sh (scripts/run.sh), which reruns it and compares every byte; and
the bisect command to run next on one."""

import json
import os
import shlex
import shutil

from corpus.console import fail, shown_path
from corpus.running.describe import latin1, plain_terms
from corpus.running.varying import Fixed


# The scripts put into repro and reduction folders.
SCRIPTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scripts")


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def expectation(run, ref_runs, case_number):
    """What a case expects: its table row's expectation, or for a free-form
    test what the reference build did on the same case."""
    expect = run.get("expect")
    if expect is None:
        ref = ref_runs[case_number - 1] if case_number <= len(ref_runs) else run
        expect = {k: ref.get(k) for k in ("out", "err", "status", "files", "signal")}
    return expect


def write_given(out_dir, run, program):
    """What a case gives the program: its argument vector (NUL-separated,
    the invocation name first), standard input, files and folders."""
    argv = run.get("argv") or ["./" + program]
    write_bytes(os.path.join(out_dir, "argv"), b"".join(latin1(a) + b"\0" for a in argv))
    write_bytes(os.path.join(out_dir, "stdin"), latin1(run.get("input", "")))
    os.makedirs(os.path.join(out_dir, "files"), exist_ok=True)
    for name, value in (run.get("files_in") or {}).items():
        write_bytes(os.path.join(os.fsencode(out_dir), b"files", latin1(name)), latin1(value))
    for name in run.get("dirs") or []:
        os.makedirs(os.path.join(os.fsencode(out_dir), b"files", latin1(name)), exist_ok=True)


def write_expected(out_dir, expect, program):
    """What the case expects, its varying parts as "<varies>" and their patterns in `varies`."""
    fixed = Fixed(program)
    expect = fixed.run(expect)
    if fixed.patterns:
        with open(os.path.join(out_dir, "varies"), "w") as f:
            f.write("\n".join(fixed.patterns) + "\n")
    write_bytes(os.path.join(out_dir, "expected", "stdout"), latin1(expect.get("out", "")))
    write_bytes(os.path.join(out_dir, "expected", "stderr"), latin1(expect.get("err", "")))
    status = 128 + expect["signal"] if expect.get("signal") else expect.get("status", 0)
    write_bytes(os.path.join(out_dir, "expected", "status"), b"%d\n" % status)
    os.makedirs(os.path.join(out_dir, "expected", "files"), exist_ok=True)
    for name, value in (expect.get("files") or {}).items():
        write_bytes(os.path.join(os.fsencode(out_dir), b"expected", b"files", latin1(name)), latin1(value))


def write_case(program, case_number, runs, ref_runs, bindir, out_dir, executable=None, source=None):
    """Writes the repro folder of case `case_number` of `runs` (recorded
    against bindir); a free-form test's case expects what ref_runs did. A
    variant's folder names its executable and keeps its source (variant.cpp).
    Gives back the case's number, its plain terms and its run."""
    if not 1 <= case_number <= len(runs):
        fail("%s has cases 1 to %d" % (program, len(runs)))
    run = runs[case_number - 1]
    write_given(out_dir, run, program)
    write_expected(out_dir, expectation(run, ref_runs, case_number), program)
    write_bytes(os.path.join(out_dir, "program"), os.fsencode(executable or program))
    write_bytes(os.path.join(out_dir, "bin"), os.fsencode(bindir))
    for script in ("run.sh", "mask.py"):
        shutil.copyfile(os.path.join(SCRIPTS, script), os.path.join(out_dir, script))
    os.chmod(os.path.join(out_dir, "run.sh"), 0o755)
    terms = plain_terms(program, run)
    with open(os.path.join(out_dir, "case.txt"), "w") as f:
        f.write("case %d of %s (%s)\n%s\n" % (case_number, program, run.get("test"), terms))
    written = {
        "program": program,
        "case": case_number,
        "test": run.get("test"),
        "run": {k: run.get(k) for k in RUN_KEYS},
    }
    if source is not None:
        with open(os.path.join(out_dir, "variant.cpp"), "w") as f:
            f.write(source)
        written["source"] = "variant.cpp"
    with open(os.path.join(out_dir, "case.json"), "w") as f:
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


def differs_text(head, program, difference, cxx, flags):
    """A difference (a Difference with its repro folder) as fuzz and the
    variants print it: `head` on the DIFFERS line, the difference indented,
    the rerun and the bisect to run next, against `cxx` (quoted) at -O0."""
    return "DIFFERS %s\n    %s\n    rerun: %s/run.sh\n    next:  %s" % (
        head,
        difference.difference.replace("\n", "\n    "),
        shown_path(difference.repro),
        bisect_command(program, "%s -O0" % cxx, "%s %s" % (cxx, flags), difference.repro),
    )


def bisect_command(program, good, bad, folder):
    """The bisect command that finds what makes the builds `good` and `bad`
    ('CXX FLAGS...') differ on the input of a repro folder."""
    return "tools/corpus.py bisect %s --good %s --bad %s --input %s" % (
        program,
        shlex.quote(good),
        shlex.quote(bad),
        shlex.quote(shown_path(folder)),
    )
