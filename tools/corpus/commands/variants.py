"""variants --cxx COMPILER --options FLAGS: equivalent variants of every
program, made from its source and its cases (statements its cases never run
deleted; code that checks itself added; its own code reshaped), vetted under
the sanitizers, built with the compiler under test and checked on the cases
each is tied to. A variant that does other than the program on one of them
is a miscompile: it is told as fuzz tells a difference, with a repro folder
(its source, the case, run.sh) that bisect and reduce take."""

import os
import time

from corpus.builds import compiler
from corpus.builds.folders import bin_folder
from corpus.cli_options import add_variant_options
from corpus.console import fail, say, shown_path
from corpus.running.checker import program_entries
from corpus.variants import made
from corpus.variants.checking import build, check, counts, differences, print_differences


def add_parser(sub, shared):
    p = sub.add_parser(
        "variants",
        parents=[shared],
        help="build and check equivalent variants of every program "
        "(code deleted where its cases never run, code that "
        "checks itself added, its own code reshaped)",
    )
    p.add_argument("--cxx", required=True, metavar="COMPILER", help="the compiler under test (g++, clang++ or a path)")
    p.add_argument(
        "--options",
        default="-O2",
        metavar="FLAGS",
        help="the flags the variants are built with, after the suite's own (default: -O2)",
    )
    add_variant_options(p)
    p.add_argument(
        "-o",
        "--output",
        default="variants",
        metavar="DIR",
        help="where the vetted variants' sources are kept (DIR/<program>/<k>.cpp), built (DIR/build) "
        "and each difference's repro folder written (DIR/differences) (default: variants)",
    )
    p.set_defaults(handler=run)


def run(args):
    cxx = compiler.absolute_compiler(args.cxx)
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no programs match")
    out = os.path.abspath(args.output)
    started = time.monotonic()
    kept = made.variants(args.tests, names, entries, args.per_program, args.seed, args.jobs)
    made_seconds = time.monotonic() - started
    made_count, vetted, dropped = counts(kept)
    seconds, bindir, broken = build(cxx, args.options, kept, out, os.path.join(out, "build"), args.jobs)
    for executable, message in sorted(broken.items()):
        print("DOES NOT BUILD %s:\n%s" % (executable, "\n".join("    " + line for line in message.splitlines()[:12])))
    check_started = time.monotonic()
    found = check(kept, bindir, args.jobs)
    check_seconds = time.monotonic() - check_started
    listed = differences(found, kept, bindir, bin_folder(args.tests), os.path.join(out, "differences"))
    print_differences(listed, cxx, args.options)
    ran = sum(r for _, r in found.values())
    print(
        "%d programs, %d variants each (seed %d): %d made, %d vetted, %d dropped (the sanitizers, another "
        "outcome, or no case left), %d built with %s %s, %d not built, %d case runs checked, %d programs differ; "
        "making and vetting %.0f s, building %.0f s, checking %.0f s"
        % (
            len(kept),
            args.per_program,
            args.seed,
            made_count,
            vetted,
            dropped,
            vetted - len(broken),
            args.cxx,
            args.options,
            len(broken),
            ran,
            len(listed),
            made_seconds,
            seconds,
            check_seconds,
        )
    )
    say("variants: sources in %s/<program>/<k>.cpp" % shown_path(out))
    return 1 if listed or broken else 0
