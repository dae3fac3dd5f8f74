"""bisect PROGRAM --good CMD --bad CMD: the optimisation that makes the
difference between two builds of a program on one case. For clang++, a binary
search on -mllvm -opt-bisect-limit=N over the bad command: the pass (and the
function or module it ran on) whose run first makes the build differ. For g++,
the optimisation flags whose state the bad command changes (-Q
--help=optimizers), searched for the smallest set whose reversal (the -fno-
form of a flag the bad command turns on) makes the difference vanish."""

import shutil

from corpus.cause.bisection import Bisection
from corpus.cli_options import add_compile_pair
from corpus.running.repro_folders import case_source, read_case


def add_parser(sub, shared):
    p = sub.add_parser(
        "bisect",
        parents=[shared],
        help="find the pass (clang++) or the flags (g++) that make two builds of a program differ",
    )
    add_compile_pair(p)
    p.add_argument("-o", "--output", help="the folder to write what it found to (default: bisect-PROGRAM)")
    p.set_defaults(handler=run)


def run(args):
    given = read_case(args.input, args.program) if args.input else None
    source = case_source(args.input) if args.input else None
    bisection = Bisection(
        args.program,
        args.good,
        args.bad,
        args.tests,
        args.jobs,
        output=args.output,
        case=args.case,
        given=given,
        source=source,
    )
    try:
        return bisection.go()
    finally:
        shutil.rmtree(bisection.work, ignore_errors=True)
