"""reduce PROGRAM --good CMD --bad CMD: the program as one source, the first
case on which the two builds differ and an interestingness test for C-Vise."""

import shlex

from corpus.cause.reduction import reduce
from corpus.cli_options import add_compile_pair
from corpus.running.repro_folders import case_source, read_case


def add_parser(sub, shared):
    p = sub.add_parser(
        "reduce",
        parents=[shared],
        help="write the program as one source, a differing case and an interestingness test for cvise",
    )
    add_compile_pair(p)
    p.add_argument("-o", "--output", required=True, help="the folder to write")
    p.add_argument("--run", action="store_true", help="run cvise on it (when installed)")
    p.add_argument("--cvise-flags", default="", metavar="'FLAGS...'", help="more options for cvise (default: none)")
    p.set_defaults(handler=run)


def run(args):
    given = read_case(args.input, args.program) if args.input else None
    source = case_source(args.input) if args.input else None
    return reduce(
        args.program,
        args.good,
        args.bad,
        args.tests,
        args.output,
        args.jobs,
        case_number=args.case,
        given=given,
        source=source,
        cvise=args.run,
        cvise_flags=shlex.split(args.cvise_flags),
    )
