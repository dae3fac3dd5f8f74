"""passes --cxx COMPILER --options FLAGS: which optimisations change each
program (and each of its variants, with --variants N): for clang++ the
passes that -mllvm -print-changed=quiet shows changing its code, for g++
the passes that raise a statistics counter (-fdump-statistics-stats), with
the kinds of counter. A table of passes with the programs they change, with
and without the variants; passes.json, which --exercising PASS reads to run
only the programs a pass changes; and a page of passes against folders."""

import json
import shlex
import tempfile

from corpus.builds import compiler
from corpus.builds.passes import counter_kinds, measure, reach
from corpus.console import fail, say
from corpus.page.passes_page import write_passes_page
from corpus.running.checker import program_entries
from corpus.tree import PROJECT_FLAGS, ROOT, folder_of, program_sources
from corpus.variants import made


def add_parser(sub, shared):
    p = sub.add_parser(
        "passes",
        parents=[shared],
        help="which optimisations change each program (and its variants): a table of passes, passes.json and a page",
    )
    p.add_argument("--cxx", required=True, metavar="COMPILER", help="g++ or clang++ (a name or a path)")
    p.add_argument("--options", default="-O2", metavar="FLAGS", help="the flags, after the suite's own (default: -O2)")
    p.add_argument(
        "--variants",
        type=int,
        default=0,
        metavar="N",
        help="also the N variants a program that variants and matrix --variants make (default 0)",
    )
    p.add_argument("--seed", type=int, default=1, help="the seed of the variants (default 1)")
    p.add_argument(
        "-o",
        "--output",
        default="passes.json",
        metavar="FILE",
        help="where the passes of every program are written (default: passes.json)",
    )
    p.add_argument("--html", metavar="FILE", help="also write a page: the passes against the folders")
    p.set_defaults(handler=run)


def print_table(found, names, kind):
    own, every = reach(found, names, False), reach(found, names, True)
    fmt = "%-60s %9s %14s"
    print(fmt % ("pass", "programs", "with variants"))
    for p in sorted(every, key=lambda p: (-len(every[p]), p)):
        print(fmt % (p[:60], len(own.get(p, ())), len(every[p])))
    line = "%d passes change the %d programs' code, %d with their variants" % (len(own), len(names), len(every))
    if kind == "gcc":
        line = (
            "%d passes raise a statistics counter (%d kinds) for the %d programs, %d (%d kinds) with their "
            "variants"
            % (len(own), len(counter_kinds(found, False)), len(names), len(every), len(counter_kinds(found, True)))
        )
    print(line)


def run(args):
    cxx = compiler.absolute_compiler(args.cxx)
    kind, _, version = compiler.identify(cxx)
    if kind not in ("gcc", "clang"):
        fail("passes needs g++ or clang++; %s is neither (%s)" % (args.cxx, version))
    names, entries = program_entries(args.tests, args.only)
    sources = {n: program_sources()[n][2] for n in names}
    if args.variants:
        kept = made.variants(args.tests, names, entries, args.variants, args.seed, args.jobs)
        with tempfile.TemporaryDirectory(prefix="corpus-passes-") as work:
            sources.update(made.write_sources(kept, work))
            found = measure(kind, [cxx] + PROJECT_FLAGS + shlex.split(args.options) + ["-I" + ROOT], sources, args.jobs)
    else:
        found = measure(kind, [cxx] + PROJECT_FLAGS + shlex.split(args.options) + ["-I" + ROOT], sources, args.jobs)
    print_table(found, set(names), kind)
    with open(args.output, "w") as f:
        json.dump(
            {
                "compiler": cxx,
                "compiler_version": version,
                "kind": kind,
                "flags": args.options,
                "variants": args.variants,
                "seed": args.seed,
                "units": found,
                "folders": {n: folder_of(n) for n in names},
            },
            f,
            indent=1,
            sort_keys=True,
        )
        f.write("\n")
    say("passes written to %s" % args.output)
    if args.html:
        write_passes_page(args.output, args.html)
    return 0
