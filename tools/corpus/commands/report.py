"""report BUILD: run every case against a build and write a report (JSON of
our own, lit's results JSON or an LNT report)."""

from corpus import cli_options
from corpus.builds.folders import bin_folder
from corpus.builds.origin import flag_warnings
from corpus.cli_options import lnt_options
from corpus.console import say
from corpus.formats import reports
from corpus.formats.reports import summary
from corpus.metrics.instructions import count_report
from corpus.page import page
from corpus.running.checker import report


def add_parser(sub, shared):
    p = sub.add_parser("report", parents=[shared], help="run every case against a build and write a report")
    p.add_argument("build", help="the build folder whose bin/ holds the programs to check")
    p.add_argument("-o", "--output", default="report.json", help="the report to write (default: report.json)")
    p.add_argument(
        "--format",
        choices=["corpus", "lit", "lnt"],
        default="corpus",
        help="corpus: this tool's report (compare, merge and repro read it); lit: lit's results JSON "
        "(LLVM's utils/compare.py reads it); lnt: an LNT report (format version 2) (default: corpus)",
    )
    p.add_argument(
        "--shard",
        metavar="K/N",
        type=cli_options.shard_arg,
        help="only the K-th of N shares of the programs (merge joins the shares' reports)",
    )
    p.add_argument(
        "--instructions",
        action="store_true",
        help="also count each program's instructions from main on (valgrind), on its representative "
        "case: in its own executable (instructions) and with the C library's (instructions_total)",
    )
    lnt_options(p)
    p.add_argument(
        "--html",
        metavar="FILE",
        help="also write a page of the report: the grid of families, the failures and the charts, in one HTML file",
    )
    p.set_defaults(handler=run)


def run(args):
    for line in flag_warnings(bin_folder(args.build)):
        say("corpus.py: %s: %s" % (args.build, line))
    rep = report(args.build, args.tests, args.jobs, args.only, shard=args.shard, keep_runs=args.instructions)
    if args.instructions:
        count_report(rep, args.jobs)
    reports.write(rep, args.output, args.format, args.machine, args.run_order)
    summary(rep)
    print("report written to " + args.output)
    if args.html:
        page.write(page.report_page(rep, args.build, page.command_line()), args.html)
    return 1 if any(r["failed"] for r in rep["programs"].values()) else 0
