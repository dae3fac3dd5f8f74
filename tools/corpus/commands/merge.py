"""merge A.json B.json ... -o all.json: the reports of shards joined into
the report of the whole run. Reports of different builds, or of shards that
overlap, are refused."""

from corpus.cli_options import lnt_options
from corpus.console import fail
from corpus.formats import reports
from corpus.formats.reports import load_report, summary


def add_parser(sub, shared):
    p = sub.add_parser("merge", parents=[shared], help="join the reports of shards into one")
    p.add_argument("reports", nargs="+", metavar="REPORT", help="the shards' reports, in the corpus format")
    p.add_argument("-o", "--output", required=True, help="the merged report to write")
    p.add_argument(
        "--format",
        choices=["corpus", "lit", "lnt"],
        default="corpus",
        help="the merged report's format (default: corpus, which compare and merge read)",
    )
    lnt_options(p)
    p.set_defaults(handler=run)


def merge(paths):
    reports = [(path, load_report(path)) for path in paths]
    first_path, first = reports[0]
    for path, rep in reports[1:]:
        if rep.get("build") != first.get("build"):
            fail(
                "%s and %s are reports of different builds (%s against %s)"
                % (first_path, path, first.get("build") or "no build recorded", rep.get("build") or "no build recorded")
            )
    shards = {}
    for path, rep in reports:
        if rep.get("shard"):
            k, n = rep["shard"]
            if first.get("shard") and first["shard"][1] != n:
                fail(
                    "%s is shard %d/%d and %s shard %d/%d: shares of different splits"
                    % (first_path, first["shard"][0], first["shard"][1], path, k, n)
                )
            if k in shards:
                fail("%s and %s are both shard %d/%d" % (shards[k], path, k, n))
            shards[k] = path
    for i, (path, rep) in enumerate(reports):
        for other_path, other in reports[:i]:
            both = sorted(set(rep["programs"]) & set(other["programs"]))
            if both:
                fail(
                    "%s and %s overlap: both ran %d programs (%s%s)"
                    % (other_path, path, len(both), ", ".join(both[:5]), ", ..." if len(both) > 5 else "")
                )
    merged = {k: v for k, v in first.items() if k not in ("programs", "shard", "start_time", "end_time")}
    merged["programs"] = {}
    for _, rep in reports:
        merged["programs"].update(rep["programs"])
    times = [rep.get("start_time") for _, rep in reports if rep.get("start_time")]
    ends = [rep.get("end_time") for _, rep in reports if rep.get("end_time")]
    if times:
        merged["start_time"], merged["end_time"] = min(times), max(ends)
    merged["merged_from"] = [path for path, _ in reports]
    missing = []
    if first.get("shard"):
        n = first["shard"][1]
        missing = [k for k in range(1, n + 1) if k not in shards]
    return merged, missing


def run(args):
    merged, missing = merge(args.reports)
    reports.write(merged, args.output, args.format, args.machine, args.run_order)
    summary(merged)
    if missing:
        print("shards missing: %s of %d" % (", ".join(str(k) for k in missing), len(missing) + len(args.reports)))
    print("%d reports merged into %s" % (len(args.reports), args.output))
    return 1 if any(r["failed"] for r in merged["programs"].values()) else 0
