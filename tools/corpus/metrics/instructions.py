"""Instructions a program executes from main on, counted by valgrind's
callgrind (--toggle-collect=main): the same count on every run of the same
executable and input, whatever else the machine does, and free of the
loader's and the C library's start-up (about 130,000 instructions). Two
counts: `instructions`, those of the program's own executable (what the
compiler made, inlined library code included), and `instructions_total`,
with those of the C library, the C++ runtime and the loader."""

import concurrent.futures
import os
import shutil
import tempfile

from corpus.builds.elf import foreign
from corpus.builds.folders import bin_folder
from corpus.formats.reports import facts_of
from corpus.console import Progress, fail, say
from corpus.formats.reports import is_report
from corpus.formats.tables import identical_code, sides_table
from corpus.metrics.table import integer
from corpus.running import runner
from corpus.running.checker import accepted, program_entries, run_programs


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

    def size(v):
        return len(v) if isinstance(v, str) else (v or {}).get("size", 0)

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


def callgrind_costs(path):
    """From a callgrind output file: the instructions (Ir) spent in each
    object's own functions, by the object's path, and the total. Call lines
    carry the callee's inclusive cost and are not counted for the caller."""
    names, per_object = {}, {}
    obj, positions, column, total, call_follows = "", 1, 0, None, False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line[:1].isdigit() or line[:1] in "+-*":
                if call_follows:
                    call_follows = False
                    continue
                words = line.split()
                if len(words) > positions + column:
                    per_object[obj] = per_object.get(obj, 0) + int(words[positions + column])
            elif line.startswith(("ob=", "cob=")):
                name = object_name(line.split("=", 1)[1].strip(), names)
                obj = name if line.startswith("ob=") else obj
            elif line.startswith("calls="):
                call_follows = True
            elif line.startswith("positions:"):
                positions = len(line.split()) - 1
            elif line.startswith("events:"):
                events = line.split()[1:]
                column = events.index("Ir") if "Ir" in events else 0
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1 + column])
    return per_object, total


def object_name(value, names):
    """An object's name in callgrind's compressed form: "(n) path" names id n, "(n)" refers to it."""
    if not value.startswith("("):
        return value
    number, _, rest = value.partition(")")
    if rest.strip():
        names[number] = rest.strip()
    return names.get(number, "")


def count(program, run):
    """(own, total): the instructions executed from main on by `program` on
    the recorded case `run`, in its own executable's functions alone, and in
    everything (the C library, the loader, valgrind's stubs); None when
    callgrind fails or runs out of time."""
    with tempfile.TemporaryDirectory(prefix="corpus-callgrind-") as d:
        out = os.path.join(d, "callgrind.out")
        # The program is started by a path of the same length on every run:
        # its invocation name is in what it may print.
        link = os.path.join(d, os.path.basename(program))
        os.symlink(os.path.abspath(program), link)
        # Symbols bound at start-up: the first call of each C library
        # routine does not count the dynamic linker's lookup.
        done = runner.run(
            link,
            run,
            CALLGRIND_TIMEOUT,
            env=runner.program_env({"LD_BIND_NOW": "1"}),
            prefix=[
                valgrind(),
                "--tool=callgrind",
                "--toggle-collect=main",
                "--dump-instr=no",
                "-q",
                "--callgrind-out-file=" + out,
            ],
        )
        if done.timed_out or not os.path.exists(out):
            return None
        per_object, total = callgrind_costs(out)
        executable = os.path.realpath(program)
        own = sum(v for name, v in per_object.items() if name and os.path.realpath(name) == executable)
        return None if total is None else (own, total)


def measure(bindir, plan, jobs, quiet=False):
    """{program: (own, total) instructions} over `plan`, a list of (program,
    [runs]), summed over the runs; None for a program that could not be counted."""
    counts = {}
    progress = Progress(len(plan), quiet, "counting instructions")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {
            pool.submit(lambda n, rs: [count(os.path.join(bindir, n), r) for r in rs], name, runs): name
            for name, runs in plan
        }
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            values = future.result()
            counts[name] = (
                None if None in values or not values else (sum(v[0] for v in values), sum(v[1] for v in values))
            )
            progress.step(name)
    progress.end()
    return counts


def counted_entry(r, value):
    """Puts a program's (own, total) count in its report entry."""
    r["instructions"], r["instructions_total"] = value if value else (None, None)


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
        counted_entry(rep["programs"][name], value)


def report_side(side, fact):
    """A report as a side of the compare: it must carry both counts."""
    if not any(r.get("instructions") is not None for r in fact["programs"].values()):
        fail("the report %s has no instructions: write it with report --instructions" % side)
    if not any(r.get("instructions_total") is not None for r in fact["programs"].values()):
        fail(
            "the report %s counts the instructions of main with the C library's (an older report): write it "
            "again with report --instructions" % side
        )
    return fact


def count_builds(builds, names, entries, jobs, all_cases, folders):
    """Counts the programs `names` on every build side, on the cases recorded
    once, on the first of them."""
    recorded_on = builds[0]["bin"]
    say("instructions: recording the cases of %d programs on %s" % (len(names), builds[0]["side"]))
    runs = run_programs(recorded_on, names, entries, jobs, quiet=True, keep_runs=True)
    plan = []
    for name in names:
        r = runs[name]
        numbers = cases_to_count(r, all_cases)
        if numbers:
            plan.append((name, [r["_runs"][n - 1] for n in numbers]))
    for s in builds:
        say("instructions: counting %d programs of %s under callgrind" % (len(plan), s["side"]))
        for n, value in measure(s["bin"], plan, jobs).items():
            counted_entry(s["programs"].setdefault(n, {"program": n, "folder": folders.get(n)}), value)


def compare_instructions(given, tests, jobs, only=None, all_cases=False):
    """compare --metric instructions of the sides `given` (builds or reports):
    each program's representative case counted (every case, with all_cases)."""
    facts = [facts_of(side, only) for side in given]
    same = identical_code(*facts)
    names, entries = program_entries(tests, only)
    present = set.intersection(*(set(f["programs"]) for f in facts))
    names = [n for n in names if n in present and n not in same and "nondeterministic" not in entries[n][1]]
    sides = []
    for side, fact in zip(given, facts):
        if is_report(side):
            sides.append(report_side(side, fact))
            continue
        bindir = bin_folder(side)
        if foreign(bindir):
            fail("callgrind counts only programs built for this machine; %s is for another" % side)
        sides.append({"bin": bindir, "programs": {}, "side": side})
    builds = [s for s in sides if "bin" in s and not s["programs"]]
    if builds:
        folders = {n: next((f["programs"][n].get("folder") for f in facts if n in f["programs"]), None) for n in names}
        count_builds(builds, names, entries, jobs, all_cases, folders)
    both = "both sides" if len(given) == 2 else "every side"
    print(
        "instructions executed from main on in the programs' own executables (callgrind), %s; %d programs with "
        "identical code on %s not run"
        % ("every case" if all_cases else "each program's longest accepted case", len(same), both)
    )
    sides_table(sides, given, lambda r: r.get("instructions"), "instrs", integer)
    print()
    print("instructions_total: from main on with the C library's, the C++ runtime's and the loader's")
    sides_table(sides, given, lambda r: r.get("instructions_total"), "instrs", integer, legend=False)
    return 0
