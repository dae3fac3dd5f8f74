"""mutants: how many one-instruction miscompiles each program's cases catch.

For each program: its LLVM IR at -O2 with the suite's flags, single-instruction
mutants of its own functions (an operator swapped, a comparison predicate
changed to its neighbour, an integer constant moved by one, a conditional
branch's targets swapped), drawn with a seeded generator so a run repeats,
each built from the IR (code generation only) and run against the program's
own cases. A mutant that fails a case, or runs well past the program's own
time, is caught. For each survivor, a search for an input that tells it apart
from the real program: the program's own cases, then the N inputs that fuzz
generates for it from them (generate.py) with the same seed."""

import concurrent.futures
import json
import os
import shutil
import tempfile
import time

from corpus.builds import compiler
from corpus.console import Progress, fail
from corpus.mutation.measure import Settings, measure_program, print_totals, program_line, score, totals
from corpus.running.checker import program_entries


def add_parser(sub, shared):
    p = sub.add_parser(
        "mutants",
        parents=[shared],
        help="how many one-instruction miscompiles each program's "
        "cases catch, and inputs that tell the survivors apart",
    )
    p.add_argument(
        "-m",
        "--mutants",
        type=int,
        default=8,
        metavar="N",
        help="mutants per program (default 8; 0: one for every place that can be mutated)",
    )
    p.add_argument("--seed", type=int, default=1, help="the seed that draws the mutants (default 1)")
    p.add_argument("-o", "--output", default="mutants.json", help="the JSON report (default: mutants.json)")
    p.add_argument(
        "--cxx", default="clang++", help="the clang++ that writes the IR and builds the mutants (default: clang++)"
    )
    p.add_argument("--keep", metavar="DIR", help="keep every program's IR, mutants and builds in DIR")
    p.add_argument("--no-search", action="store_true", help="do not look for inputs that tell survivors apart")
    p.add_argument(
        "--inputs",
        type=int,
        default=50,
        metavar="N",
        help="generated inputs a survivor is searched with, after the program's cases (default 50)",
    )
    p.set_defaults(handler=run)


def run(args):
    kind, major, version = compiler.identify(compiler.absolute_compiler(args.cxx))
    if kind != "clang":
        fail("mutants needs clang++ for the LLVM IR; %s is %s" % (args.cxx, version or "not a compiler"))
    settings = Settings(
        cxx=compiler.absolute_compiler(args.cxx),
        mutants=args.mutants,
        seed=args.seed,
        inputs=args.inputs,
        no_search=args.no_search,
        keep=args.keep,
    )
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no programs match")
    base = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="corpus-mutants-")
    started = time.time()
    results = measure_all(names, entries, settings, base, args.jobs, args.keep)
    all_row = summary(results, settings, version, started, args.output)
    return 1 if all_row[3] else 0


def measure_all(names, entries, settings, base, jobs, keep):
    """Every program's mutants measured, `jobs` programs at a time, in `base`
    (removed after, unless kept)."""
    results = {}
    progress = Progress(len(names), what="mutants")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            futures = {pool.submit(measure_program, n, entries[n], settings, base): n for n in names}
            for future in concurrent.futures.as_completed(futures):
                done = future.result()
                results[done["program"]] = done
                progress.step(done["program"])
    finally:
        if not keep:
            shutil.rmtree(base, ignore_errors=True)
    progress.end()
    return results


def summary(results, settings, version, started, output):
    """The programs' lines, the totals and the report written to `output`;
    gives the row of all the programs' totals."""
    for name in sorted(results):
        print(program_line(results[name]))
    print()
    groups = totals(results)
    print_totals(groups)
    all_row = groups.get(("all", "all"), [0] * 5)
    print(
        "%d programs, %d mutants: %d caught (%s), %d told apart by the search, %d not told apart; "
        "the distinguishable score %s, in %.0f s"
        % (
            all_row[0],
            all_row[1],
            all_row[2],
            score(all_row[2], all_row[3] + all_row[4]),
            all_row[3],
            all_row[4],
            score(all_row[2], all_row[3]),
            time.time() - started,
        )
    )
    report = {
        "compiler": settings.cxx,
        "compiler_version": version,
        "seed": settings.seed,
        "mutants_per_program": settings.mutants,
        "seconds": round(time.time() - started, 1),
        "programs": results,
        "totals": {
            "%s:%s" % k: dict(zip(("programs", "mutants", "caught", "told_apart", "survives"), v))
            for k, v in groups.items()
        },
    }
    with open(output, "w") as f:
        json.dump(report, f, indent=1, sort_keys=True)
        f.write("\n")
    print("report written to " + output)
    return all_row
