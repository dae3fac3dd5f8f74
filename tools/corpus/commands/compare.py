"""compare A B: the programs whose behaviour differs between two builds or
reports, or a metric of two sides or more (size, compile_time, link_time,
instructions; time of two). Programs whose code is identical on both sides
are not run."""

import os
import time

from corpus.page import page
from corpus.builds.folders import bin_folder, build_folder, ninja_times, program_facts
from corpus.formats.reports import facts_of
from corpus.console import fail, indent, say
from corpus.formats.reports import is_report, load_report
from corpus.formats.tables import identical_code, metric_table, sides_table
from corpus.metrics.table import compared
from corpus.metrics.instructions import compare_instructions
from corpus.running.checker import program_entries, report, run_programs
from corpus.running.describe import run_difference


# The metrics a compare of more than two sides takes.
MANY_SIDED = [name for name, m in compared().items() if m.sides == "many"]


def add_parser(sub, shared):
    p = sub.add_parser(
        "compare",
        parents=[shared],
        help="list the programs whose behaviour differs between two builds or reports, or compare a metric",
    )
    p.add_argument("a", help="a build folder or a report")
    p.add_argument("b", help="the build folder or report to compare it with")
    p.add_argument(
        "more",
        nargs="*",
        metavar="C",
        help="more sides, for --metric size, compile_time, link_time or instructions: one column each, "
        "measured against A",
    )
    p.add_argument(
        "--metric",
        choices=list(compared()),
        help="compare .text sizes, run times, compile or link times, or instructions executed from main "
        "on, instead of behaviour",
    )
    p.add_argument(
        "--repeat", type=int, default=3, help="runs per side for --metric time (the minimum counts) (default: 3)"
    )
    p.add_argument(
        "--changed-only",
        action="store_true",
        help="leave out of a metric table the programs whose code is identical on both sides",
    )
    p.add_argument(
        "--all-cases",
        action="store_true",
        help="--metric instructions: count every case, not only each program's representative one",
    )
    p.add_argument(
        "--html",
        metavar="FILE",
        help="also write a page, a column per side: every side that is a build checked (a program of "
        "code identical to an earlier side's once), the grid of families, the failures, the "
        "differences and the charts, in one HTML file",
    )
    p.set_defaults(handler=run)


def first_difference(a, b):
    """The first case on which two reports of one program differ, in plain terms."""
    ca, cb = a["cases"], b["cases"]
    for i in range(max(len(ca), len(cb))):
        if i >= len(ca) or i >= len(cb):
            return "case %d is run by one side only" % (i + 1)
        x, y = ca[i], cb[i]
        if x.get("h") == y.get("h") and x.get("case") == y.get("case"):
            continue
        where = "case %d (%s): %s\n    " % (i + 1, x.get("test", "?"), x.get("case"))
        ra, rb = a.get("_runs"), b.get("_runs")
        if ra and rb and i < len(ra) and i < len(rb):
            return where + run_difference(ra[i], rb[i])
        parts = [k for k in ("out", "err", "status", "files") if (x.get("h") or {}).get(k) != (y.get("h") or {}).get(k)]
        for side in (x, y):
            if side.get("failure"):
                return where + "differs in %s; one side fails:\n%s" % (", ".join(parts), indent(side["failure"]))
        return where + "differs in %s (compare the builds themselves, or repro, for the bytes)" % ", ".join(parts)
    return "the same cases, another hash"


def compare(a, b, identical=()):
    """(program, why) for every program that behaves differently; programs in
    `identical` have the same code on both sides and were not run."""
    differ = []
    for name in sorted(set(a["programs"]) | set(b["programs"])):
        if name in identical:
            continue
        x, y = a["programs"].get(name), b["programs"].get(name)
        if x is None or y is None:
            differ.append((name, "present in one side only"))
        elif (x["failed"] == 0) != (y["failed"] == 0):
            failing = x if x["failed"] else y
            first = next((c for c in failing["cases"] if c.get("failure")), None)
            side = "the first" if failing is x else "the second"
            if first:
                differ.append(
                    (
                        name,
                        "fails on %s side only: case %d (%s): %s\n%s"
                        % (side, first["n"], first["test"], first["case"], indent(first["failure"])),
                    )
                )
            else:
                differ.append((name, "fails on %s side only: %s" % (side, failing["failing"][:3])))
        elif x["hash"] is not None and y["hash"] is not None and x["hash"] != y["hash"]:
            differ.append((name, first_difference(x, y)))
    return differ


def behaviour(a_side, b_side, tests, jobs, only):
    """Both sides as reports, running only the programs whose code differs
    (a report side is read as it is); and the programs of identical code."""
    facts = [facts_of(side, only) for side in (a_side, b_side)]
    same = identical_code(*facts)
    names, entries = program_entries(tests, only)
    sides = []
    for side, fact in zip((a_side, b_side), facts):
        if is_report(side):
            sides.append(fact)
            continue
        bindir = bin_folder(side)
        run = [n for n in names if n not in same]
        sides.append(
            {
                "bin": bindir,
                "programs": run_programs(
                    bindir, run, entries, jobs, keep_runs=True, times=ninja_times(build_folder(bindir))
                ),
            }
        )
    return sides[0], sides[1], same


def timed(build, tests, jobs, only, repeat):
    """A report whose run times are the minimum over `repeat` runs, per case."""
    best = None
    for _ in range(repeat):
        rep = report(build, tests, jobs, only, quiet=True)
        if best is None:
            best = rep
            continue
        for name, r in rep["programs"].items():
            b = best["programs"].get(name)
            if b:
                for cb, cr in zip(b["cases"], r["cases"]):
                    if cr.get("seconds") is not None and (cb.get("seconds") is None or cr["seconds"] < cb["seconds"]):
                        cb["seconds"] = cr["seconds"]
    return best


def case_seconds(r):
    times = [c.get("seconds") for c in r["cases"]]
    return None if not times or None in times else sum(times)


def recorded_metric(metric, names, only, changed_only):
    """--metric size, compile_time or link_time of the sides `names`: read
    from the builds' executables and logs, or from reports."""
    sides = [facts_of(side, only) for side in names]
    missing = [
        side
        for side, rep in zip(names, sides)
        if not any(r.get(metric.key) is not None for r in rep["programs"].values())
    ]
    if missing and metric.key != "text_size":
        say(
            "corpus.py: no %s recorded for %s (a build of the matrix or of a preset keeps them in its "
            ".ninja_log)" % (metric.key.replace("_", " "), " or ".join(missing))
        )
        return 2
    sides_table(sides, names, metric.value, metric.label, metric.text, changed_only=changed_only)
    return 0


def run_times(a_side, b_side, tests, jobs, only, repeat, changed_only):
    """--metric time: the programs long enough to time, the minimum of `repeat` runs."""
    a = timed(a_side, tests, jobs, only, repeat)
    b = timed(b_side, tests, jobs, only, repeat)
    # Start-up: the median time of one case over both builds. A program is
    # measured when its cases take at least twice their start-up and 20 ms
    # more on both sides.
    per_case = sorted(
        c["seconds"]
        for rep in (a, b)
        for r in rep["programs"].values()
        for c in r["cases"]
        if c.get("seconds") is not None
    )
    startup = per_case[len(per_case) // 2] if per_case else 0.0

    def long_enough(x, y):
        return all(
            case_seconds(r) is not None
            and case_seconds(r) >= max(2 * startup * len(r["cases"]), startup * len(r["cases"]) + 0.02)
            for r in (x, y)
        )

    print(
        "start-up: %.2f ms a case (the median); programs measured: those whose cases take at least twice "
        "that and 20 ms more, the minimum of %d runs" % (1000 * startup, repeat)
    )
    metric = compared()["time"]
    rows = metric_table(a, b, case_seconds, metric.label, metric.text, long_enough, changed_only=changed_only)
    print("%d programs measured: %s" % (len(rows), " ".join(sorted(r[0] for r in rows))))
    return 0


def checked_sides(sides, tests, jobs, only):
    """Every side as a report, for a page: a report read as it is, a build
    checked, where a program whose code is identical to an earlier side's
    takes that verdict (reused_from names the side)."""
    names, entries = program_entries(tests, only)
    seen, reports = {}, []
    for side in sides:
        rep = load_report(side, only) if is_report(side) else checked_build(side, names, entries, jobs, seen)
        for name, r in rep["programs"].items():
            if r.get("code_hash") and not r.get("reused_from"):
                seen.setdefault((name, r["code_hash"]), (side, r))
        reports.append(rep)
    return reports


def checked_build(side, names, entries, jobs, seen):
    bindir = bin_folder(side)
    times = ninja_times(build_folder(bindir))
    programs, to_run = {}, []
    for name in names:
        if not os.path.exists(os.path.join(bindir, name)):
            continue
        facts = program_facts(bindir, name, times)
        known = seen.get((name, facts["code_hash"])) if facts["code_hash"] else None
        if known:
            programs[name] = dict(known[1], reused_from=known[0], **facts)
        else:
            to_run.append(name)
    say("compare: checking %s: %d programs (%d of identical code already checked)" % (side, len(to_run), len(programs)))
    started = time.time()
    programs.update(run_programs(bindir, to_run, entries, jobs, keep_runs=True, times=times))
    return {
        "bin": bindir,
        "programs": programs,
        "start_time": started,
        "end_time": time.time(),
        "checked": len(to_run),
        "reused": len(programs) - len(to_run),
    }


def print_behaviour(sides, reports):
    """What compare prints of behaviour, for each side after the first against
    it; gives back (side index, program, why) of every difference."""
    found = []
    for i in range(1, len(reports)):
        a, b = reports[0], reports[i]
        same = identical_code(a, b)
        differ = compare(a, b, same)
        for name, why in differ:
            print("DIFFERS %s%s: %s" % (name, " in " + sides[i] if len(sides) > 2 else "", why))
        n = len(set(a["programs"]) | set(b["programs"]))
        if same:
            print("%d of %d programs have identical code on both sides (checked once)" % (len(same), n))
        print("%d of %d programs differ between %s and %s" % (len(differ), n, sides[0], sides[i]))
        found += [(i, name, why) for name, why in differ]
    return found


def with_page(sides, html, tests, jobs, only, measure):
    """compare --html: every side checked, the table or differences compare
    prints, and the page; `measure` prints a metric's table, or None."""
    reports = checked_sides(sides, tests, jobs, only)
    behaviour = [] if measure else print_behaviour(sides, reports)
    status = (1 if behaviour else 0) if not measure else measure()
    page.write(page.compare_page(sides, reports, page.command_line(), behaviour), html)
    return status


def measured(metric, sides, tests, jobs, only, repeat, changed_only, all_cases):
    """A function that prints the table of a metric of the sides, as its table says it is collected."""
    if metric.collected == "recorded":
        return lambda: recorded_metric(metric, sides, only, changed_only)
    if metric.collected == "counted":
        return lambda: compare_instructions(sides, tests, jobs, only, all_cases)
    return lambda: run_times(sides[0], sides[1], tests, jobs, only, repeat, changed_only)


def run(args):
    sides = [args.a, args.b] + list(args.more or [])
    if len(sides) > 2 and args.metric not in MANY_SIDED and not (args.html and not args.metric):
        fail(
            "a compare of %s has two sides; more take only --metric %s"
            % ("--metric " + args.metric if args.metric else "behaviour", "|".join(MANY_SIDED))
        )
    measure = (
        measured(
            compared()[args.metric],
            sides,
            args.tests,
            args.jobs,
            args.only,
            args.repeat,
            args.changed_only,
            args.all_cases,
        )
        if args.metric
        else None
    )
    if args.html:
        return with_page(sides, args.html, args.tests, args.jobs, args.only, measure)
    if measure:
        return measure()
    a, b, same = behaviour(args.a, args.b, args.tests, args.jobs, args.only)
    differ = compare(a, b, same)
    for name, why in differ:
        print("DIFFERS %s: %s" % (name, why))
    n = len(set(a["programs"]) | set(b["programs"]) | same)
    if same:
        print("%d of %d programs have identical code on both sides (not run)" % (len(same), n))
    print("%d of %d programs differ between %s and %s" % (len(differ), n, args.a, args.b))
    return 1 if differ else 0
