"""export-test-suite DIR: the suite's cases as a folder that LLVM's test-suite
builds and runs as one of its own suites (-DTEST_SUITE_SUBDIRS=DIR) and that
lit runs standalone against a build of the corpus (lit DIR --param
bin=BUILD/bin). The cases are the checker's, recorded as it runs each
program's tests on its own programs; see docs/test-suite.md."""

import collections
import concurrent.futures
import os
import shutil
import tempfile
import time

from corpus.builds.folders import bin_folder
from corpus.console import Progress, fail
from corpus.export.cases import REASONS, program_cases
from corpus.export.write import write_program, write_top
from corpus.running.checker import program_entries


# Files that tell an earlier export, which a new one may replace.
MARKS = ("LEFT_OUT.txt", "corpus_lit.py", "corpus.cmake")


def add_parser(sub, shared):
    p = sub.add_parser(
        "export-test-suite",
        parents=[shared],
        help="write the cases as a suite of LLVM's test-suite (and of lit, standalone)",
    )
    p.add_argument("folder", metavar="DIR", help="the folder to write (an earlier export there is replaced)")
    p.set_defaults(handler=run)


def check_folder(path):
    """Fails unless `path` is new, an empty folder or an earlier export."""
    if os.path.exists(path) and (
        not os.path.isdir(path) or (os.listdir(path) and not all(os.path.exists(os.path.join(path, m)) for m in MARKS))
    ):
        fail("%s exists and is not an earlier export: name a new folder" % path)


def fresh_folder(path):
    check_folder(path)
    if os.path.exists(path):
        shutil.rmtree(path)
    os.makedirs(path)


def gather(names, entries, bindir, jobs):
    """Per program, its cases and left-out cases, from the checker; fails
    naming every program whose tests the checker fails."""
    results, failing = {}, {}
    progress = Progress(len(names), what="recording and checking cases")
    with tempfile.TemporaryDirectory(prefix="corpus-export-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            futures = {pool.submit(program_cases, n, entries[n][0], entries[n][1], bindir, scratch): n for n in names}
            for future in concurrent.futures.as_completed(futures):
                name = futures[future]
                cases, left_out = future.result()
                if cases is None:
                    failing[name] = left_out
                else:
                    results[name] = (cases, left_out)
                progress.step(name)
    progress.end()
    if failing:
        fail(
            "the checker fails the tests of %d program(s), whose cases cannot be exported; fix the build "
            "(%s) or leave them out with --only:\n%s"
            % (
                len(failing),
                bindir,
                "\n".join(
                    "  %s: %s" % (n, ", ".join(t[:3]) + (" ..." if len(t) > 3 else ""))
                    for n, t in sorted(failing.items())
                ),
            )
        )
    return results


def summary(out_dir, results, seconds):
    """What the command prints: the tests written, what was left out and why, and how to run them."""
    tests = sum(len(cases) for cases, _ in results.values())
    written = sum(1 for cases, _ in results.values() if cases)
    reasons = collections.Counter(key for _, left in results.values() for _, key in left)
    lines = ["exported %d tests (one per case) of %d programs to %s in %.0f s" % (tests, written, out_dir, seconds)]
    empty = sorted(n for n, (cases, _) in results.items() if not cases)
    if empty:
        lines.append("%d program(s) have no case left to export: %s" % (len(empty), " ".join(empty)))
    lines.append("left out: %d (listed in %s)" % (sum(reasons.values()), os.path.join(out_dir, "LEFT_OUT.txt")))
    lines += ["  %5d: %s" % (count, REASONS[key]) for key, count in reasons.most_common()]
    lines += [
        "run them in LLVM's test-suite:",
        "  cmake -G Ninja -C TEST_SUITE/cmake/caches/O3.cmake -DTEST_SUITE_SUBDIRS=%s TEST_SUITE" % out_dir,
        "  ninja && llvm-lit -j N -o results.json .",
        "or standalone against a build of the corpus: lit %s --param bin=BUILD/bin" % out_dir,
    ]
    return "\n".join(lines)


def run(args):
    start = time.monotonic()
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no program matches --only %s" % args.only)
    out_dir = os.path.abspath(args.folder).rstrip("/")
    check_folder(out_dir)
    results = gather(names, entries, bin_folder(args.tests), args.jobs)
    fresh_folder(out_dir)
    relatives, left_out = [], []
    for name in sorted(results):
        cases, left = results[name]
        left_out += [(name, what, key) for what, key in left]
        if cases:
            relatives.append(write_program(out_dir, name, cases))
    write_top(out_dir, relatives, left_out)
    print(summary(out_dir, results, time.monotonic() - start))
    return 0
