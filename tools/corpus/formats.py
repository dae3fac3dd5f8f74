"""Reports in the formats the compiler world's tools read: lit's results JSON
(LLVM's utils/compare.py, the LNT importer) and LNT's report, format version 2."""
import argparse
import json
import platform
import socket
import subprocess
import time

from .builds import write_report
from .common import ROOT

# The version lit writes at the top of its results; compare.py does not read it.
LIT_VERSION = [17, 0, 0]


def shard_arg(text):
    """K/N, 1 <= K <= N, as (K, N)."""
    try:
        k, n = (int(x) for x in text.split("/"))
    except ValueError:
        raise argparse.ArgumentTypeError("a shard is K/N, e.g. 2/3: " + text)
    if not 1 <= k <= n:
        raise argparse.ArgumentTypeError("shard %s: K must be between 1 and N" % text)
    return (k, n)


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
        if r.get("instructions") is not None:
            metrics["instructions"] = r["instructions"]
        # lit leaves out a metric it has no value for; compare.py reads the rest.
        metrics = {k: v for k, v in metrics.items() if v is not None}
        tests.append({"name": test_name(r), "code": "PASS" if r["failed"] == 0 else "FAIL",
                      "elapsed": r.get("seconds") or 0.0, "metrics": metrics})
    elapsed = (rep.get("end_time") or 0) - (rep.get("start_time") or 0)
    return {"__version__": LIT_VERSION, "elapsed": round(max(0.0, elapsed), 3), "tests": tests}


def suite_revision():
    try:
        return subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def lnt_time(seconds):
    return time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(seconds or time.time()))


def lnt_report(rep):
    """An LNT report (format version 2) under the nts schema's metric names."""
    tests = []
    for name in sorted(rep["programs"]):
        r = rep["programs"][name]
        test = {"name": "corpus/%s/%s/%s" % (r.get("folder") or "?", r.get("family") or "?", r["program"])}
        compile_time = sum(v for v in (r.get("compile_time"), r.get("link_time")) if v is not None)
        if r.get("compile_time") is not None or r.get("link_time") is not None:
            test["compile_time"] = round(compile_time, 3)
        if exec_time(r) is not None:
            test["execution_time"] = exec_time(r)
        if r.get("text_size") is not None:
            test["code_size"] = r["text_size"]
        if r.get("code_hash"):
            test["hash"] = r["code_hash"]
        if r["failed"]:
            test["execution_status"] = 1  # LNT's FAIL; a passing test has no status
        tests.append(test)
    machine = rep.get("machine") or {}
    return {"format_version": "2",
            "machine": {"name": machine.get("name") or socket.gethostname(),
                        "hardware": platform.machine(), "os": "%s %s" % (platform.system(), platform.release())},
            "run": {"start_time": lnt_time(rep.get("start_time")), "end_time": lnt_time(rep.get("end_time")),
                    "llvm_project_revision": rep.get("revision") or suite_revision(),
                    "bin": rep.get("bin", "")},
            "tests": tests}


def write(rep, path, kind="corpus"):
    if kind == "corpus":
        write_report(rep, path)
        return
    data = lit_results(rep) if kind == "lit" else lnt_report(rep)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")
