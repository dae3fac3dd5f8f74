"""matrix --cxx COMPILER: the programs built at every option set of a list
(by default GCC's torture levels, LTO and PGO), each build checked against the
checker build's cases, a program whose code is identical to one already
checked taking that verdict, and one table of it all."""

import os

from corpus import cli_options
from corpus.matrix.run import Matrix
from corpus.matrix.settings import Settings


def add_parser(sub, shared):
    p = sub.add_parser("matrix", parents=[shared], help="build and check the programs at every option set of a list")
    p.add_argument("--cxx", required=True, metavar="COMPILER", help="the compiler under test (g++, clang++ or a path)")
    p.add_argument(
        "--options",
        metavar="LIST",
        help="the option sets: a file with one set per line, or sets separated by ';'; 'pgo' (or "
        "'pgo FLAGS', default -O2) is an instrumented build, its training run and a profile-use "
        "build (default: -O0; -O1; -O2; -O3 -fomit-frame-pointer -funroll-loops [-fpeel-loops "
        "-ftracer]; -O3 -g; -Os; [-Oz;] -O2 -flto; pgo)",
    )
    p.add_argument(
        "-o",
        "--output",
        default="build-matrix",
        metavar="DIR",
        help="where each configuration is built, in DIR/<config>/ (default: build-matrix)",
    )
    p.add_argument(
        "--launcher",
        default=os.environ.get("CMAKE_CXX_COMPILER_LAUNCHER"),
        help="a command put before every compile: distcc, icecc, ccache, sccache (default: "
        "$CMAKE_CXX_COMPILER_LAUNCHER)",
    )
    p.add_argument(
        "--shard",
        metavar="K/N",
        type=cli_options.shard_arg,
        help="build and check only the K-th of N shares of the programs",
    )
    add_more_checks(p)
    p.add_argument(
        "--no-bisect", action="store_true", help="do not bisect a drawn configuration's first failing program"
    )
    p.add_argument("--list-options", action="store_true", help="print the option sets and stop")
    p.add_argument(
        "--skip-missing",
        action="store_true",
        help="leave out the configurations that need what this machine lacks (llvm-profdata for "
        "clang++'s pgo), saying so, instead of stopping before the first build",
    )
    cli_options.add_fuzz_options(p, inputs_flag=None)
    p.set_defaults(handler=run)


def add_more_checks(p):
    """What a matrix may add to the cases: generated inputs, variants and drawn option sets."""
    p.add_argument(
        "--fuzz",
        type=int,
        default=0,
        metavar="N",
        help="also run N generated inputs per program, vetted under the sanitizers, on each "
        "configuration's distinct executables, judged against the reference (default: 0)",
    )
    p.add_argument(
        "--variants",
        type=int,
        default=0,
        metavar="N",
        help="also build and check N variants a program in each configuration (made and vetted once: "
        "code its cases never run deleted, code that checks itself added, its code reshaped; "
        "default: 0)",
    )
    p.add_argument(
        "--reference",
        metavar="DIR",
        help="the build that judges generated inputs (default: the checker's own programs)",
    )
    p.add_argument(
        "--random-options",
        type=int,
        default=0,
        metavar="N",
        help="N option sets drawn from the compiler's own optimisation options (with --seed), in place "
        "of the default list or after --options (default: 0)",
    )


def run(args):
    matrix = Matrix(
        Settings(
            cxx=args.cxx,
            tests=args.tests,
            jobs=args.jobs,
            output=args.output,
            options=args.options,
            only=args.only,
            launcher=args.launcher,
            shard=args.shard,
            fuzz=args.fuzz,
            reference=args.reference,
            sanitized=args.sanitized,
            random_options=args.random_options,
            seed=args.seed,
            no_bisect=args.no_bisect,
            skip_missing=args.skip_missing,
            variants=args.variants,
        )
    )
    if args.list_options:
        matrix.list_options()
        return 0
    return matrix.run()
