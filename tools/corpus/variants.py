"""variants --cxx COMPILER --options FLAGS: equivalent variants of every
program, made from its source and its cases (statements its cases never run
deleted; code that checks itself added; its own code reshaped), vetted under
the sanitizers, built with the compiler under test and checked on the cases
each is tied to. A variant that does other than the program on one of them
is a miscompile: it is told as fuzz tells a difference, with a repro folder
(its source, the case, run.sh) that bisect and reduce take."""
import concurrent.futures
import os
import re
import shlex
import time

from .builds import bin_folder, runner_for
from .cases import program_entries
from .casetext import plain_terms
from .common import Progress, bisect_command, fail, say
from .compare import run_difference
from . import checks, compiler, runner, variantrun
from .varying import Fixed


def add_parser(sub, shared):
    p = sub.add_parser("variants", parents=[shared], help="build and check equivalent variants of every program "
                                                         "(code deleted where its cases never run, code that "
                                                         "checks itself added, its own code reshaped)")
    p.add_argument("--cxx", required=True, metavar="COMPILER", help="the compiler under test (g++, clang++ or a path)")
    p.add_argument("--options", default="-O2", metavar="FLAGS", help="the flags the variants are built with, after "
                                                                     "the suite's own (default: -O2)")
    add_variant_options(p)
    p.add_argument("-o", "--output", default="variants", metavar="DIR",
                   help="where the vetted variants' sources are kept (DIR/<program>/<k>.cpp), built (DIR/build) "
                        "and each difference's repro folder written (DIR/differences) (default: variants)")
    p.set_defaults(handler=run)


def add_variant_options(p, count_flag="--per-program"):
    p.add_argument(count_flag, type=int, default=4, metavar="N", dest="per_program",
                   help="variants a program (default 4)")
    p.add_argument("--seed", type=int, default=1, help="the seed the variants are drawn with (default 1)")


def build(cxx, flags, kept, sources_dir, out_dir, jobs, what="building variants", launcher=None):
    """The vetted variants, their sources written to sources_dir/<program>/<k>.cpp, built into
    out_dir/bin/<program>.v<k>: (seconds, bin folder, broken)."""
    sources = variantrun.write_sources(kept, sources_dir)
    compiler.write_build_file(out_dir, cxx, flags, sorted(sources), launcher, sources=sources)
    seconds, broken = compiler.build(out_dir, jobs, what)
    return seconds, os.path.join(out_dir, "bin"), broken


def check(kept, bindir, jobs, quiet=False, what="checking variants"):
    """{program: ([(k, case index)] that differ, runs)} of the built variants."""
    prefix = runner_for(bindir).split()
    scale = runner.time_scale(bindir)
    found = {}
    progress = Progress(len(kept), quiet, what)
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [pool.submit(variantrun.check_program, name, entry, bindir, prefix, scale)
                   for name, entry in sorted(kept.items())]
        for future in concurrent.futures.as_completed(futures):
            name, differ, ran = future.result()
            found[name] = (differ, ran)
            progress.step(name)
    progress.end()
    return found


def difference(name, entry, k, c, bindir, reference, out_dir):
    """A variant that does other than the program on one of its cases: in
    plain terms, what differs, and a repro folder with its source."""
    from .repro import write_case
    case = dict(entry["cases"][c], test="case %d, tied to variant %d" % (c + 1, k))
    fixed = Fixed(name)
    ref = runner.run(os.path.join(reference, name), case, 10.0)
    executable = "%s.v%d" % (name, k)
    got = runner.run(os.path.join(bindir, executable), case, 10.0 * runner.time_scale(bindir),
                     runner_for(bindir).split())
    text = next(v["text"] for v in entry["variants"] if v["k"] == k)
    folder = os.path.join(out_dir, "%s-v%d-case%d" % (name, k, c + 1))
    write_case(name, 1, [dict(case, **{key: got[key] for key in ("out", "err", "status", "signal", "files")})],
               [dict(case, **ref)], bindir, folder, executable=executable, source=text)
    told = run_difference(fixed.run(ref), fixed.run(got))
    err = got["err"] if isinstance(got["err"], str) else got["err"]["head"]
    failed = re.search(r"added check \d+ failed", err)
    if failed and got["status"] == checks.FAILED_STATUS:
        told = "the added code's own check failed (%s, status %d)\n%s" % (failed.group(0), got["status"], told)
    return {"k": k, "case": c + 1, "input": plain_terms(name, case), "repro": folder, "difference": told,
            "done": next(v["done"] for v in entry["variants"] if v["k"] == k)}


def differences(found, kept, bindir, reference, out_dir):
    return {name: [difference(name, kept[name], k, c, bindir, reference, out_dir) for k, c in differ]
            for name, (differ, _) in found.items() if differ}


def print_differences(listed, cxx, flags, where=""):
    quoted = shlex.quote(cxx)
    for name in sorted(listed):
        for d in listed[name]:
            print("DIFFERS %s%s: variant %d (%s) on case %d: %s\n    %s\n    rerun: %s/run.sh\n    next:  %s" % (
                name, where, d["k"], "; ".join(d["done"]), d["case"], d["input"],
                d["difference"].replace("\n", "\n    "), d["repro"],
                bisect_command(name, "%s -O0" % quoted, "%s %s" % (quoted, flags), d["repro"])))


def counts(kept):
    made = sum(len(e["variants"]) + len(e["dropped"]) for e in kept.values())
    vetted = sum(len(e["variants"]) for e in kept.values())
    return made, vetted, made - vetted


def run(args):
    cxx = compiler.absolute_compiler(args.cxx)
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no programs match")
    out = os.path.abspath(args.output)
    started = time.monotonic()
    kept = variantrun.variants(args.tests, names, entries, args.per_program, args.seed, args.jobs)
    made_seconds = time.monotonic() - started
    made, vetted, dropped = counts(kept)
    seconds, bindir, broken = build(cxx, args.options, kept, out, os.path.join(out, "build"), args.jobs)
    for executable, message in sorted(broken.items()):
        print("DOES NOT BUILD %s:\n%s" % (executable, "\n".join("    " + l for l in message.splitlines()[:12])))
    check_started = time.monotonic()
    found = check(kept, bindir, args.jobs)
    check_seconds = time.monotonic() - check_started
    listed = differences(found, kept, bindir, bin_folder(args.tests), os.path.join(out, "differences"))
    print_differences(listed, cxx, args.options)
    ran = sum(r for _, r in found.values())
    print("%d programs, %d variants each (seed %d): %d made, %d vetted, %d dropped (the sanitizers, another "
          "outcome, or no case left), %d built with %s %s, %d not built, %d case runs checked, %d programs differ; "
          "making and vetting %.0f s, building %.0f s, checking %.0f s" % (
              len(kept), args.per_program, args.seed, made, vetted, dropped, vetted - len(broken), args.cxx,
              args.options, len(broken), ran, len(listed), made_seconds, seconds, check_seconds))
    say("variants: sources in %s/<program>/<k>.cpp" % os.path.relpath(out))
    return 1 if listed or broken else 0
