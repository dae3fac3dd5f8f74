"""lit's results JSON of a report, which LLVM's utils/compare.py reads."""


# The version lit writes at the top of its results; compare.py does not read it.
LIT_VERSION = [17, 0, 0]


def test_name(r):
    return "corpus :: %s/%s/%s" % (r.get("folder") or "?", r.get("family") or "?", r["program"])


def exec_time(r):
    """The run time of a program's cases: the sum of their runs' times, else the entry's whole time."""
    times = [c.get("seconds") for c in r.get("cases", [])]
    if times and None not in times:
        return round(sum(times), 6)
    return r.get("seconds")


def lit_results(rep):
    tests = []
    for name in sorted(rep["programs"]):
        r = rep["programs"][name]
        metrics = {"compile_time": r.get("compile_time"), "link_time": r.get("link_time"),
                   "exec_time": exec_time(r), "size": r.get("size"), "size..text": r.get("text_size"),
                   "hash": r.get("code_hash")}
        for key in ("instructions", "instructions_total"):
            if r.get(key) is not None:
                metrics[key] = r[key]
        # lit leaves out a metric it has no value for; compare.py reads the rest.
        metrics = {k: v for k, v in metrics.items() if v is not None}
        tests.append({"name": test_name(r), "code": "PASS" if r["failed"] == 0 else "FAIL",
                      "elapsed": r.get("seconds") or 0.0, "metrics": metrics})
    elapsed = (rep.get("end_time") or 0) - (rep.get("start_time") or 0)
    return {"__version__": LIT_VERSION, "elapsed": round(max(0.0, elapsed), 3), "tests": tests}
