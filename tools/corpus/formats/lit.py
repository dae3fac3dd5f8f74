"""lit's results JSON of a report, which LLVM's utils/compare.py reads."""

from corpus.metrics.table import METRICS


# The version lit writes at the top of its results; compare.py does not read it.
LIT_VERSION = [17, 0, 0]


def test_name(r):
    return "corpus :: %s/%s/%s" % (r.get("folder") or "?", r.get("family") or "?", r["program"])


def lit_results(rep):
    tests = []
    for name in sorted(rep["programs"]):
        r = rep["programs"][name]
        # lit leaves out a metric it has no value for; compare.py reads the rest.
        metrics = {m.lit: m.value(r) for m in METRICS if m.lit and m.value(r) is not None}
        tests.append(
            {
                "name": test_name(r),
                "code": "PASS" if r["failed"] == 0 else "FAIL",
                "elapsed": r.get("seconds") or 0.0,
                "metrics": metrics,
            }
        )
    elapsed = (rep.get("end_time") or 0) - (rep.get("start_time") or 0)
    return {"__version__": LIT_VERSION, "elapsed": round(max(0.0, elapsed), 3), "tests": tests}
