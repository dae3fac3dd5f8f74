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
from corpus.running.repro_folders import SCRIPTS, write_case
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
            header = next(
                (
                    h
                    for h in (os.path.join(ROOT, m.group(1)), os.path.join(os.path.dirname(path), m.group(1)))
                    if os.path.isfile(h)
                ),
                None,
            )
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


def line_count(path):
    with open(path, "rb") as f:
        return f.read().count(b"\n")


def written_sides(program, source, good, bad, out_dir):
    """The program as one source in out_dir (PROGRAM.cpp, kept as
    PROGRAM.inlined.cpp), and built by each command into good-bin/ and bad-bin/."""
    reduced = os.path.join(out_dir, program + ".cpp")
    with open(reduced, "w") as f:
        f.write(inlined_source(source))
    shutil.copyfile(reduced, os.path.join(out_dir, program + ".inlined.cpp"))
    bins = {}
    for side, command in (("good", good), ("bad", bad)):
        bindir = os.path.join(out_dir, side + "-bin")
        os.makedirs(bindir, exist_ok=True)
        built = subprocess.run(command + [reduced, "-o", os.path.join(bindir, program)], capture_output=True, text=True)
        if built.returncode != 0:
            fail("the %s command does not compile %s:\n%s" % (side, program, indent(built.stderr)))
        bins[side] = bindir
    return reduced, bins


def side_runs(program, bins, tests, given):
    """{side: its runs}: of the given input, else of the program's cases."""
    if given is not None:  # the given input, and what each build does on it
        return {
            side: [
                dict(given, test="the given input", **outcome(runner.run(os.path.join(bindir, program), given, 10.0)))
            ]
            for side, bindir in bins.items()
        }
    entries = ctest_entries(tests)
    if program not in entries:
        fail("no program %s in the tests of %s" % (program, tests))
    with tempfile.TemporaryDirectory(prefix="corpus-reduce-") as scratch:
        return {
            side: run_entry(program, entries[program][0], bindir, os.path.join(scratch, side))[3]
            for side, bindir in bins.items()
        }


def write_test(out_dir, program, good, bad):
    """The interestingness test of the folder and what it reads: the two
    commands (NUL-separated words) and the source's name."""
    for name, words in (("good", good), ("bad", bad)):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(b"".join(os.fsencode(w) + b"\0" for w in words))
    with open(os.path.join(out_dir, "source"), "w") as f:
        f.write(program + ".cpp\n")
    test = os.path.join(out_dir, "interesting.sh")
    shutil.copyfile(os.path.join(SCRIPTS, "interesting.sh"), test)
    os.chmod(test, 0o755)
    return test


def run_cvise(out_dir, program, test, reduced, shown_path, cvise_flags, jobs):
    """C-Vise run on the folder (when installed: else the command to run), and its result said."""
    command = ["cvise"] + cvise_flags + ["./interesting.sh", program + ".cpp"]
    cvise = shutil.which(os.environ.get("CVISE", "cvise"))
    if cvise is None:
        print("cvise is not installed (Debian package cvise); reduce with:")
        print("    cd %s && %s" % (shlex.quote(out_dir), " ".join(shlex.quote(w) for w in command)))
        return 0
    done = subprocess.run(
        [cvise, "--n", str(max(1, jobs))] + command[1:],
        cwd=out_dir,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        text=True,
    )
    if done.returncode != 0:
        fail("cvise failed:\n" + indent(done.stderr))
    checked = subprocess.run([test], cwd=out_dir, capture_output=True, text=True)
    if checked.returncode != 0:
        fail("the reduced source no longer differs: " + checked.stderr.strip())
    inlined = os.path.join(out_dir, program + ".inlined.cpp")
    print(
        "reduced to %d lines (%d bytes) from %d lines (%d bytes): %s"
        % (line_count(reduced), os.path.getsize(reduced), line_count(inlined), os.path.getsize(inlined), shown_path)
    )
    return 0


def reduce(
    program, good, bad, tests, out_dir, jobs, case_number=None, given=None, source=None, cvise=False, cvise_flags=()
):
    """Writes the reduction folder of `program` for the case on which the two
    builds ('CXX FLAGS...') differ (case_number, else the first), or for the
    input `given`; `source` is a variant's, in place of the program's own;
    with `cvise`, runs C-Vise on it."""
    source = source or program_source(program)
    if source is None:
        fail("no program %s in the sources" % program)
    shown_path = os.path.join(out_dir, program + ".cpp")  # as the messages show it
    out_dir = os.path.abspath(out_dir)
    os.makedirs(out_dir, exist_ok=True)
    good, bad = compile_command(good), compile_command(bad)
    reduced, bins = written_sides(program, source, good, bad, out_dir)
    runs = side_runs(program, bins, tests, given)
    if given is not None:
        case_number = 1
    if case_number is None:
        case_number = next(
            (i for i, (x, y) in enumerate(zip(runs["good"], runs["bad"]), 1) if part_hashes(x) != part_hashes(y)), None
        )
        if case_number is None:
            fail("the two builds of %s agree on all its %d cases" % (program, len(runs["good"])))
    n, terms, _ = write_case(
        program, case_number, runs["bad"], runs["good"], bins["bad"], os.path.join(out_dir, "case")
    )
    label = "the given input" if given is not None else "case %d" % n
    test = write_test(out_dir, program, good, bad)
    checked = subprocess.run([test], cwd=out_dir, capture_output=True, text=True)
    if checked.returncode != 0:
        fail("%s of %s is not a difference to reduce: %s" % (label, program, checked.stderr.strip()))
    print("%s of %s: %s" % (label, program, terms))
    print(
        "%s: %d lines, the program with its project headers inlined (kept as %s)"
        % (shown_path, line_count(reduced), program + ".inlined.cpp")
    )
    if not cvise:
        print("reduce with:")
        print(
            "    cd %s && %s"
            % (
                shlex.quote(out_dir),
                " ".join(
                    shlex.quote(w) for w in ["cvise"] + list(cvise_flags) + ["./interesting.sh", program + ".cpp"]
                ),
            )
        )
        return 0
    return run_cvise(out_dir, program, test, reduced, shown_path, list(cvise_flags), jobs)
