"""Instructions a program executes from main on, counted by valgrind's
callgrind (--toggle-collect=main): the same count on every run of the same
executable and input, whatever else the machine does, and free of the
loader's and the C library's start-up (about 130,000 instructions)."""
import concurrent.futures
import os
import re
import shutil
import tempfile

from .builds import bin_folder, facts_of, foreign, is_report
from .cases import accepted, execute, program_entries, run_programs
from .common import Progress, fail, say

# A representative case runs at most this long natively, so that its run
# under callgrind (some 50 times slower) stays short.
NATIVE_LIMIT = 0.25
CALLGRIND_TIMEOUT = 120.0


def valgrind():
    found = shutil.which("valgrind")
    if not found:
        fail("valgrind is not installed (Debian package valgrind)")
    return found


def case_bytes(run):
    """How much a case gives and gets: its arguments, input and files, and its output."""
    size = lambda v: len(v) if isinstance(v, str) else (v or {}).get("size", 0)
    given = sum(len(a) for a in (run.get("argv") or [])[1:]) + size(run.get("input", ""))
    given += sum(size(v) for v in (run.get("files_in") or {}).values())
    got = size(run.get("out", "")) + size(run.get("err", "")) + sum(size(v) for v in (run.get("files") or {}).values())
    return given + got


def representative(runs):
    """The number (from 1) of a program's representative case: its longest
    accepted-path case, the one ending with status 0 that gives and gets the
    most bytes (arguments, input, files and output; a larger number argument
    is a longer loop) among those that run under NATIVE_LIMIT seconds; the
    quickest accepted case when every one is longer. None when no case is
    accepted."""
    ok = [(i, r) for i, r in enumerate(runs, 1) if accepted(r)]
    if not ok:
        return None
    short = [(i, r) for i, r in ok if (r.get("seconds") or 0) <= NATIVE_LIMIT]
    if short:
        return max(short, key=lambda p: (case_bytes(p[1]), -p[0]))[0]
    return min(ok, key=lambda p: (p[1].get("seconds") or 0, p[0]))[0]


def count(program, run):
    """Instructions executed from main on by `program` on the recorded case
    `run` (None when callgrind fails or runs out of time)."""
    with tempfile.TemporaryDirectory(prefix="corpus-callgrind-") as d:
        out = os.path.join(d, "callgrind.out")
        # The program is started by a path of the same length on every run:
        # its invocation name is in what it may print.
        link = os.path.join(d, os.path.basename(program))
        os.symlink(os.path.abspath(program), link)
        # Symbols bound at start-up: the first call of each C library
        # routine does not count the dynamic linker's lookup.
        done = execute(link, run, timeout=CALLGRIND_TIMEOUT, keep_files=False, env={"LD_BIND_NOW": "1"},
                       prefix=[valgrind(), "--tool=callgrind", "--toggle-collect=main", "-q",
                               "--callgrind-out-file=" + out])
        if done["timed_out"] or not os.path.exists(out):
            return None
        with open(out) as f:
            for line in f:
                m = re.match(r"^(?:summary|totals): (\d+)", line)
                if m:
                    return int(m.group(1))
    return None


def measure(bindir, plan, jobs, quiet=False):
    """{program: instructions} over `plan`, a list of (program, [runs])."""
    counts = {}
    work = [(name, runs) for name, runs in plan]
    progress = Progress(len(work), quiet, "programs counted")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(lambda n, rs: [count(os.path.join(bindir, n), r) for r in rs], name, runs): name
                   for name, runs in work}
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            values = future.result()
            counts[name] = None if None in values or not values else sum(values)
            progress.step(name)
    progress.end()
    return counts


def cases_to_count(r, all_cases):
    runs = r.get("_runs") or []
    if all_cases:
        return [i for i in range(1, len(runs) + 1)]
    n = representative(runs)
    return [n] if n else []


def count_report(rep, jobs, all_cases=False):
    """Adds to a report (run with its runs kept) each program's instructions and the cases counted."""
    bindir = rep["bin"]
    if foreign(bindir):
        fail("callgrind counts only programs built for this machine; %s is for another" % bindir)
    plan = []
    for name, r in sorted(rep["programs"].items()):
        if "nondeterministic" in r.get("labels", []):
            continue
        numbers = cases_to_count(r, all_cases)
        if numbers:
            r["instructions_cases"] = numbers
            plan.append((name, [r["_runs"][n - 1] for n in numbers]))
    for name, value in measure(bindir, plan, jobs).items():
        rep["programs"][name]["instructions"] = value


def compare_instructions(args):
    from .compare import identical_code, integer, metric_table
    facts = [facts_of(side, args.only) for side in (args.a, args.b)]
    same = identical_code(*facts)
    names, entries = program_entries(args.tests, args.only)
    present = set(facts[0]["programs"]) & set(facts[1]["programs"])
    names = [n for n in names if n in present and n not in same and "nondeterministic" not in entries[n][1]]
    sides = []
    for side, fact in zip((args.a, args.b), facts):
        if is_report(side):
            if not any(r.get("instructions") is not None for r in fact["programs"].values()):
                fail("the report %s has no instructions: write it with report --instructions" % side)
            sides.append(fact)
            continue
        bindir = bin_folder(side)
        if foreign(bindir):
            fail("callgrind counts only programs built for this machine; %s is for another" % side)
        sides.append({"bin": bindir, "programs": {}})
    # The cases: recorded once, on the first build among the sides (or the checker's own).
    builds = [s for s in sides if "bin" in s and not s["programs"]]
    if builds:
        recorded_on = builds[0]["bin"]
        say("instructions: recording the cases of %d programs on %s" % (len(names), recorded_on))
        runs = run_programs(recorded_on, names, entries, args.jobs, quiet=True, keep_runs=True)
        plan = []
        for name in names:
            r = runs[name]
            numbers = cases_to_count(r, args.all_cases)
            if numbers:
                plan.append((name, [r["_runs"][n - 1] for n in numbers]))
        for s in builds:
            say("instructions: counting %d programs of %s under callgrind" % (len(plan), s["bin"]))
            counted = measure(s["bin"], plan, args.jobs)
            s["programs"] = {n: {"program": n, "folder": facts[0]["programs"].get(n, {}).get("folder") or
                                 facts[1]["programs"].get(n, {}).get("folder"), "instructions": v}
                             for n, v in counted.items()}
    print("instructions executed from main on (callgrind), %s; %d programs with identical code on both sides "
          "not run" % ("every case" if args.all_cases else "each program's longest accepted case", len(same)))
    metric_table(sides[0], sides[1], lambda r: r.get("instructions"), "instrs", integer)
    return 0
