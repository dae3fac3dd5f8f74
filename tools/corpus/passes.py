"""passes --cxx COMPILER --options FLAGS: which optimisations change each
program (and each of its variants, with --variants N): for clang++ the
passes that -mllvm -print-changed=quiet shows changing its code, for g++
the passes that raise a statistics counter (-fdump-statistics-stats), with
the kinds of counter. A table of passes with the programs they change, with
and without the variants; passes.json, which --exercising PASS reads to run
only the programs a pass changes; and a page of passes against folders."""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import tempfile

from .cases import program_entries
from .common import PROJECT_FLAGS, ROOT, Progress, fail, folder_of, program_sources, say
from . import compiler

CHANGED = re.compile(r"^\*\*\* IR Dump After (.+?) on (.+) \*\*\*$")
# A counter's kind: its name with the numbers in it taken out ("RPO iterations == 10").
NUMBER = re.compile(r"\d+")


def add_parser(sub, shared):
    p = sub.add_parser("passes", parents=[shared], help="which optimisations change each program (and its "
                                                       "variants): a table of passes, passes.json and a page")
    p.add_argument("--cxx", required=True, metavar="COMPILER", help="g++ or clang++ (a name or a path)")
    p.add_argument("--options", default="-O2", metavar="FLAGS", help="the flags, after the suite's own "
                                                                     "(default: -O2)")
    p.add_argument("--variants", type=int, default=0, metavar="N",
                   help="also the N variants a program that variants and matrix --variants make (default 0)")
    p.add_argument("--seed", type=int, default=1, help="the seed of the variants (default 1)")
    p.add_argument("-o", "--output", default="passes.json", metavar="FILE",
                   help="where the passes of every program are written (default: passes.json)")
    p.add_argument("--html", metavar="FILE", help="also write a page: the passes against the folders")
    p.set_defaults(handler=run)


def clang_passes(command, source):
    """The passes that change the code of `source`, as clang++ tells them."""
    done = subprocess.run(command + ["-mllvm", "-print-changed=quiet", "-c", source, "-o", os.devnull],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    found = set()
    for line in done.stderr.splitlines():
        if line.startswith("***"):
            m = CHANGED.match(line)
            if m:
                found.add(m.group(1))
    return sorted(found), []


def gcc_passes(command, source):
    """(passes, counter kinds) that raise a statistics counter when g++ compiles `source`."""
    with tempfile.TemporaryDirectory(prefix="corpus-passes-") as work:
        subprocess.run(command + ["-fdump-statistics-stats", "-dumpdir", work + "/", "-dumpbase", "unit.cpp", "-c",
                                  source, "-o", os.path.join(work, "unit.o")], capture_output=True)
        passes, kinds = set(), set()
        for name in os.listdir(work):
            if name.endswith(".statistics"):
                with open(os.path.join(work, name), errors="replace") as f:
                    for line in f:
                        m = re.match(r'^\d+ (\S+) "(.*)" \d+$', line.strip())
                        if m:
                            passes.add(m.group(1))
                            kinds.add("%s: %s" % (m.group(1), NUMBER.sub("N", m.group(2))))
    return sorted(passes), sorted(kinds)


def measure(kind, command, sources, jobs):
    """{unit: {"passes": [...], "counters": [...]}} of every source (unit -> path)."""
    find = clang_passes if kind == "clang" else gcc_passes
    found = {}
    progress = Progress(len(sources), what="passes")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(find, command, path): unit for unit, path in sources.items()}
        for future in concurrent.futures.as_completed(futures):
            passes, kinds = future.result()
            found[futures[future]] = {"passes": passes, "counters": kinds}
            progress.step(futures[future])
    progress.end()
    return found


def reach(found, names, with_variants):
    """{pass: the programs it changes (their own code, or also a variant's)}."""
    out = {}
    for unit, got in found.items():
        program = unit.split(".v")[0]
        if program not in names or (unit != program and not with_variants):
            continue
        for p in got["passes"]:
            out.setdefault(p, set()).add(program)
    return out


def counter_kinds(found, with_variants):
    return {k for unit, got in found.items() if with_variants or ".v" not in unit for k in got["counters"]}


def print_table(found, names, kind):
    own, every = reach(found, names, False), reach(found, names, True)
    fmt = "%-60s %9s %14s"
    print(fmt % ("pass", "programs", "with variants"))
    for p in sorted(every, key=lambda p: (-len(every[p]), p)):
        print(fmt % (p[:60], len(own.get(p, ())), len(every[p])))
    line = "%d passes change the %d programs' code, %d with their variants" % (len(own), len(names), len(every))
    if kind == "gcc":
        line = "%d passes raise a statistics counter (%d kinds) for the %d programs, %d (%d kinds) with their " \
               "variants" % (len(own), len(counter_kinds(found, False)), len(names), len(every),
                             len(counter_kinds(found, True)))
    print(line)


def run(args):
    cxx = compiler.absolute_compiler(args.cxx)
    kind, _, version = compiler.identify(cxx)
    if kind not in ("gcc", "clang"):
        fail("passes needs g++ or clang++; %s is neither (%s)" % (args.cxx, version))
    names, entries = program_entries(args.tests, args.only)
    sources = {n: program_sources()[n][2] for n in names}
    if args.variants:
        from . import variantrun
        kept = variantrun.variants(args.tests, names, entries, args.variants, args.seed, args.jobs)
        with tempfile.TemporaryDirectory(prefix="corpus-passes-") as work:
            sources.update(variantrun.write_sources(kept, work))
            found = measure(kind, [cxx] + PROJECT_FLAGS + shlex.split(args.options) + ["-I" + ROOT], sources,
                            args.jobs)
    else:
        found = measure(kind, [cxx] + PROJECT_FLAGS + shlex.split(args.options) + ["-I" + ROOT], sources, args.jobs)
    print_table(found, set(names), kind)
    with open(args.output, "w") as f:
        json.dump({"compiler": cxx, "compiler_version": version, "kind": kind, "flags": args.options,
                   "variants": args.variants, "seed": args.seed, "units": found,
                   "folders": {n: folder_of(n) for n in names}}, f, indent=1, sort_keys=True)
        f.write("\n")
    say("passes written to %s" % args.output)
    if args.html:
        from .page import write_passes_page
        write_passes_page(args.output, args.html)
    return 0


def programs_changed_by(path, name):
    """The programs whose code (or a variant's) the pass `name` changes, from a passes.json."""
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail("--exercising reads the passes written by `passes` (%s): %s" % (path, e))
    out = {unit.split(".v")[0] for unit, got in data["units"].items() if name in got["passes"]}
    if not out:
        known = sorted({p for got in data["units"].values() for p in got["passes"]})
        fail("no program in %s is changed by %s; the passes there: %s" % (path, name, ", ".join(known[:40])))
    return sorted(out)
