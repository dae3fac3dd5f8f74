"""repro PROGRAM: a folder that reruns one case of a program by itself and
compares every byte (run.sh)."""

import os
import tempfile

from corpus.builds.folders import bin_folder
from corpus.console import fail
from corpus.running.checker import ctest_entries, run_entry
from corpus.running.describe import part_hashes
from corpus.running.repro_folders import write_case


def add_parser(sub, shared):
    p = sub.add_parser("repro", parents=[shared], help="write a self-contained folder that reruns one case")
    p.add_argument("program", help="the program's name")
    p.add_argument(
        "--case", type=int, help="the case number the reports show (default: the first failing or differing one)"
    )
    p.add_argument("--bin", help="the programs to take the case from (default: the bin folder of --tests)")
    p.add_argument("-o", "--output", required=True, help="the folder to write")
    p.set_defaults(handler=run)


def run(args):
    bindir = bin_folder(args.bin) if args.bin else bin_folder(args.tests)
    n, terms, _ = repro(args.program, args.case, bindir, args.tests, args.output)
    print("case %d of %s: %s" % (n, args.program, terms))
    print("written to %s; run %s/run.sh [BIN_DIR]" % (args.output, args.output))
    return 0


def repro(program, case_number, bindir, tests, out_dir):
    entries = ctest_entries(tests)
    if program not in entries:
        fail("no program %s in the tests of %s" % (program, tests))
    command = entries[program][0]
    reference = bin_folder(tests)
    with tempfile.TemporaryDirectory(prefix="corpus-repro-") as scratch:
        _, failing, _, runs, _ = run_entry(program, command, bindir, os.path.join(scratch, "bin"))
        ref_runs = runs
        if os.path.realpath(bindir) != os.path.realpath(reference):
            _, _, _, ref_runs, _ = run_entry(program, command, reference, os.path.join(scratch, "ref"))
    if not runs:
        fail("%s ran no case" % program)
    if case_number is None:
        failing = set(failing)
        case_number = next((i for i, r in enumerate(runs, 1) if r.get("test") in failing), None)
        if case_number is None:
            case_number = next(
                (i for i, (r, q) in enumerate(zip(runs, ref_runs), 1) if part_hashes(r) != part_hashes(q)), None
            )
        if case_number is None:
            fail("no case of %s fails or differs from %s: name one with --case N" % (program, reference))
    return write_case(program, case_number, runs, ref_runs, bindir, out_dir)
