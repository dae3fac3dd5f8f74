"""fuzz [REFERENCE] BUILD: generated inputs judged against a reference build.
Every program is run on N inputs made from the shape of its own cases, each
vetted first on the suite built with the sanitizers; a build that does other
than the reference on one is told in plain terms, with the first differing
bytes and a repro folder whose run.sh reruns it. fuzz --vet runs only the
vetting."""

import os

from corpus.builds.folders import bin_folder
from corpus.cli_options import add_fuzz_options
from corpus.console import fail, say
from corpus.inputs import vetting
from corpus.inputs.judge import counts, judge, left_out, print_differences, print_faults
from corpus.running.checker import program_entries


def add_parser(sub, shared):
    p = sub.add_parser(
        "fuzz",
        parents=[shared],
        help="run generated inputs on a build and on a reference, vetted "
        "first under the sanitizers, and show where they differ",
    )
    p.add_argument(
        "builds",
        nargs="*",
        metavar="[REFERENCE] BUILD",
        help="the build to judge, after the reference (default: the checker's own programs)",
    )
    add_fuzz_options(p)
    p.add_argument(
        "--vet",
        action="store_true",
        help="only vet the inputs on the sanitized programs and list the faults of the corpus they find",
    )
    p.add_argument(
        "-o",
        "--output",
        default="fuzz-differences",
        metavar="DIR",
        help="where each difference's repro folder is written (default: fuzz-differences)",
    )
    p.set_defaults(handler=run)


def run(args):
    if args.vet and args.builds:
        fail("fuzz --vet takes no build")
    if not args.vet and len(args.builds) not in (1, 2):
        fail("fuzz takes a build to judge, or a reference and a build")
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no programs match")
    kept = vetting.vet(args.tests, names, entries, args.inputs, args.seed, args.jobs, args.sanitized)
    for line in left_out(names, entries, kept):
        say("fuzz: " + line)
    inputs, aside, faults = counts(kept)
    print_faults(kept)
    summary = (
        "%d programs, %d inputs each (seed %d): %d inputs, %d set aside (the reference runs far longer than "
        "the cases), %d faults of the corpus" % (len(kept), args.inputs, args.seed, inputs, aside, faults)
    )
    if args.vet:
        print("vetted " + summary)
        return 1 if faults else 0
    reference = bin_folder(args.builds[0]) if len(args.builds) == 2 else bin_folder(args.tests)
    build = bin_folder(args.builds[-1])
    missing = [n for n in kept if not os.path.exists(os.path.join(build, n))]
    for n in missing:
        kept.pop(n)
    results = judge(args.tests, names, entries, kept, reference, build, args.jobs, os.path.abspath(args.output))
    print_differences(results, build)
    differ = sum(1 for r in results.values() if r["differs"])
    ran = sum(r["inputs"] for r in results.values())
    print(
        "%s; %d inputs run on %s and on %s; %d programs differ%s"
        % (summary, ran, reference, build, differ, " (%d not in the build)" % len(missing) if missing else "")
    )
    return 1 if differ else 0
