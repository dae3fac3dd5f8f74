"""The cases of a program as export-test-suite writes them: the checker's
runs of the program, recorded, each turned into what the case expects (its
table row's expectation, or for a free-form test what the passing checker
did), checked by running the case again the way the test-suite runs it, or
left out with the reason."""

import os

from corpus.running import runner
from corpus.running.checker import gtest_tests, run_entry
from corpus.running.describe import head_of, latin1
from corpus.running.varying import Fixed


# Why a test or case is left out, by key.
REASONS = {
    "memory": "runs under a memory limit, which the harness checks but does not record",
    "time-out": "a time-out is its expected outcome",
    "big-input": "an input past 1 MiB, which the record keeps by its hash only",
    "varies": "its output varies from run to run and its program declares no fixed part of it",
    "big-file": "it writes a file past 1 MiB, which the record keeps by its hash only",
    "name": "a file or folder name that the case's scripts cannot carry",
    "replay": "it does something else when run again the way the test-suite runs it",
}


# Outputs past this many bytes are kept as their md5 (the test-suite's
# HashProgramOutput.sh), checked against the record by size, first MiB and,
# up to FNV_LIMIT bytes, the record's FNV-1a hash (slow in Python).
BIG = 1 << 20


FNV_LIMIT = 4 << 20


# Words that the test-suite's parser of RUN lines (litsupport's
# shellcommand) takes for shell syntax, and texts that lit, CMake or the
# test-suite's llvm_add_test would read as their own.
SHELL_WORDS = {
    "!",
    "{",
    "}",
    "case",
    "do",
    "done",
    "elif",
    "else",
    "esac",
    "fi",
    "for",
    "if",
    "in",
    "then",
    "until",
    "while",
    ";;",
    "<<",
    ">>",
    "<&",
    ">&",
    "<>",
    "<<-",
    ">|",
    "(",
    ")",
    ";",
    "&&",
    "||",
    "|",
    "&",
    "<",
    ">",
    "2>",
}


FOREIGN_TEXTS = ("$<", "#_MARKER_#", "$EXECUTABLE$")


def carried(word):
    """The text of `word` (code points 0-255) when a line of a case's script
    can carry it as a word, else None."""
    try:
        text = latin1(word).decode("utf-8")
    except UnicodeDecodeError:
        return None
    if "\n" in text or "\r" in text or text in SHELL_WORDS or any(t in text for t in FOREIGN_TEXTS):
        return None
    return text


class Case:
    """A case as exported: its number (as reports and repro number the
    program's cases), test and run, and what a correct run gives: standard
    output with the exit status line timeit appends, standard error (both
    bytes; a program's varying parts are masked in the reference files) and
    the files left (name -> bytes)."""

    def __init__(self, number, run, expect, fixed):
        self.number, self.run, self.fixed = number, run, fixed
        self.test = run.get("test", "")
        self.out = expect["out"] + b"exit %d\n" % expect["code"]
        self.err, self.files = expect["err"], expect["files"]

    def reference(self, data):
        """Bytes of an output as the reference file keeps them: masked for a
        program with varying parts."""
        if not self.fixed.patterns:
            return data
        return latin1(self.fixed.run({"out": data.decode("latin-1")})["out"])

    def plain_args(self, program):
        """The arguments as a RUN line carries them, or None when the case
        needs its invocation name and arguments in argv.json."""
        argv = self.run.get("argv") or ["./" + program]
        words = [carried(a) for a in argv[1:]]
        return None if argv[0] != "./" + program or None in words else words


def exit_code(run):
    """The exit status as timeit (or bash) reports it: 128 + N for signal N."""
    return 128 + run["signal"] if run.get("signal") else run["status"]


def fnv1a(data):
    """The 64-bit FNV-1a hash of bytes, as the harness records it."""
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def same_bytes(got, want):
    """Whether bytes `got` are the recorded `want`: code points, or past 1 MiB
    its first MiB, its size and (up to FNV_LIMIT bytes) its FNV-1a hash."""
    if isinstance(want, str):
        return got == latin1(want)
    if len(got) != want["size"] or got[:BIG] != latin1(head_of(want)):
        return False
    return len(got) > FNV_LIMIT or "%016x" % fnv1a(got) == want["fnv"]


def replay(program, run, timeout):
    """Runs a recorded case again as the exported test runs it, in a folder
    of its own with its input files, as its invocation name; gives back its
    standard output and error, exit code (128 + N for signal N) and the files
    left, all whole, as bytes; or None when it ran past `timeout` seconds."""
    got = runner.run(program, run, timeout, cap=None)
    if got.timed_out:
        return None
    return {
        "out": latin1(got.out),
        "err": latin1(got.err),
        "code": exit_code(got.as_dict()),
        "files": {name: latin1(value) for name, value in got.files.items()},
    }


def recorded_expectation(run, fixed, labels):
    """What a recorded run's case expects (out, err, code, files; bytes as
    recorded), or the key of the reason to leave it out. A table row expects
    what it says, which the passing checker did; a free-form test expects
    what the checker did."""
    if run.get("timed_out"):
        return "time-out"
    if not isinstance(run.get("input", ""), str) or any(not isinstance(v, str) for v in run["files_in"].values()):
        return "big-input"
    varies = ("nondeterministic" in labels or "target" in labels) and not fixed.patterns
    if "expect" not in run and varies:
        return "varies"
    did = fixed.run(run)
    did = {"out": did["out"], "err": did["err"], "code": exit_code(run), "files": run["files"]}
    if "expect" in run:
        row = fixed.run(dict(run["expect"], signal=0))
        row = {"out": row["out"], "err": row["err"], "code": row["status"], "files": row["files"]}
        if row != did:
            return "replay"
    if any(not isinstance(v, str) for v in did["files"].values()):
        return "big-file"
    names = list(run["files_in"]) + list(did["files"]) + list(run.get("dirs") or [])
    if any(carried(n) is None for n in names):
        return "name"
    return did


def checked_case(number, run, program, fixed, labels):
    """The case of a recorded run, checked by running it again with the
    checker's `program` as the exported test runs it, or the key of the
    reason to leave it out."""
    expect = recorded_expectation(run, fixed, labels)
    if isinstance(expect, str):
        return expect
    name = os.path.basename(program)
    if name in run["files_in"] or name in expect["files"] or name in (run.get("dirs") or []):
        return "name"
    again = replay(program, run, timeout=30 + 10 * (run.get("seconds") or 0))
    if again is None or again["code"] != expect["code"]:
        return "replay"
    got = fixed.run({"out": again["out"].decode("latin-1"), "err": again["err"].decode("latin-1")})
    for key in ("out", "err"):
        if not same_bytes(latin1(got[key]), expect[key]):
            return "replay"
    if again["files"] != {k: latin1(v) for k, v in expect["files"].items()}:
        return "replay"
    return Case(number, run, dict(again, code=expect["code"]), fixed)


def unrecorded_tests(record, runs):
    """The tests of a program's entry that ran and recorded no run (the
    harness records no run under a memory limit)."""
    recorded = {r.get("test") for r in runs}
    return [name for name, _ in gtest_tests(os.path.join(record, "gtest.json")) if name not in recorded]


def program_cases(name, command, labels, bindir, scratch):
    """A program's exported cases and what is left out ((what, key) pairs),
    from its checker entry run against bindir; or the checker's failing
    tests when it fails (nothing can be exported of that program then)."""
    record = os.path.join(scratch, name)
    passed, failing, messages, runs, _ = run_entry(name, command, bindir, record)
    if failing:
        return None, failing
    left_out = [("test %s" % t, "memory") for t in unrecorded_tests(record, runs)]
    fixed = Fixed(name, labels)
    kept = []
    for number, run in enumerate(runs, 1):
        case = checked_case(number, run, os.path.join(bindir, name), fixed, labels)
        if isinstance(case, str):
            left_out.append(("case %d (%s)" % (number, run.get("test", "")), case))
        else:
            kept.append(case)
    return kept, left_out
