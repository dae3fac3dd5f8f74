"""report BUILD: run every case against a build and write a report (JSON of
our own, lit's results JSON or an LNT report)."""

from .cases import report
from .common import indent, say
from . import formats


def add_parser(sub, shared):
    p = sub.add_parser("report", parents=[shared], help="run every case against a build and write a report")
    p.add_argument("build")
    p.add_argument("-o", "--output", default="report.json")
    p.add_argument("--format", choices=["corpus", "lit", "lnt"], default="corpus",
                   help="corpus: this tool's report (compare, merge and repro read it); lit: lit's results JSON "
                        "(LLVM's utils/compare.py reads it); lnt: an LNT report (format version 2)")
    p.add_argument("--shard", metavar="K/N", type=formats.shard_arg,
                   help="only the K-th of N shares of the programs (merge joins the shares' reports)")
    p.add_argument("--instructions", action="store_true",
                   help="also count each program's instructions from main on (valgrind), on its representative "
                        "case: in its own executable (instructions) and with the C library's (instructions_total)")
    lnt_options(p)
    p.add_argument("--html", metavar="FILE", help="also write a page of the report: the grid of families, the "
                                                  "failures and the charts, in one HTML file")
    p.set_defaults(handler=run)


def lnt_options(p):
    """--machine and --run-order, for an LNT report."""
    p.add_argument("--machine", metavar="NAME",
                   help="--format lnt: the machine's name (default: <host>__<compiler>__<configuration>)")
    p.add_argument("--run-order", metavar="ORDER",
                   help="--format lnt: the run's order (default: the compiler's version, e.g. 19.1.7)")


def summary(rep):
    rows = {}
    for r in rep["programs"].values():
        row = rows.setdefault(r["folder"] or "?", [0, 0, 0])
        row[0] += 1
        row[1] += r["failed"] == 0
        row[2] += r["failed"] != 0
    print("%-14s %9s %7s %7s" % ("folder", "programs", "pass", "fail"))
    for folder in sorted(rows):
        print("%-14s %9d %7d %7d" % (folder, *rows[folder]))
    total = [sum(v[i] for v in rows.values()) for i in range(3)]
    print("%-14s %9d %7d %7d" % ("all", *total))
    for r in sorted(rep["programs"].values(), key=lambda r: r["program"]):
        if r["failed"]:
            print(failure_line(r))


def first_failure(r):
    """The first failing case of a report entry in plain terms, with its message."""
    first = next((c for c in r["cases"] if c.get("failure")), None)
    if first:
        return "case %d: %s\n%s" % (first["n"], first["case"], indent(first["failure"]))
    return ", ".join(r["failing"][:3])


def failure_line(r):
    return "FAILED %s: %s" % (r["program"], first_failure(r))


def run(args):
    from .buildinfo import flag_warnings
    from .builds import bin_folder
    for line in flag_warnings(bin_folder(args.build)):
        say("corpus.py: %s: %s" % (args.build, line))
    rep = report(args.build, args.tests, args.jobs, args.only, shard=args.shard, keep_runs=args.instructions)
    if args.instructions:
        from .instructions import count_report
        count_report(rep, args.jobs)
    formats.write(rep, args.output, args.format, args.machine, args.run_order)
    summary(rep)
    print("report written to " + args.output)
    if args.html:
        from . import page
        page.write(page.report_page(rep, args.build, page.command_line()), args.html)
    return 1 if any(r["failed"] for r in rep["programs"].values()) else 0
