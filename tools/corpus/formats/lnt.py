"""An LNT report (format version 2) of a report, with the run information
LNT's runner files."""

import platform
import subprocess
import time

from corpus.builds import origin
from corpus.metrics.table import METRICS
from corpus.tree import ROOT


# LNT's status of a failing test (lnt.testing.FAIL); a passing test has none.
LNT_FAIL = 1


def suite_revision():
    try:
        return subprocess.run(
            ["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True, text=True, check=True
        ).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def lnt_time(seconds):
    """A time as LNT reads it: ISO 8601, UTC, to the second."""
    return time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(seconds or time.time()))


def lnt_tests(r):
    """A program's tests in an LNT report, as LNT's runner files the LLVM
    test-suite's: the program with its compile time, run time, size, hash,
    instructions and statuses, and <name>-link with the link time as its
    compile_time."""
    name = "corpus/%s/%s/%s" % (r.get("folder") or "?", r.get("family") or "?", r["program"])
    test = {"name": name}
    fields = {m.lnt: m.value(r) or None if m.key == "code_hash" else m.value(r) for m in METRICS if m.lnt}
    test.update((k, round(v, 6) if isinstance(v, float) else v) for k, v in fields.items() if v is not None)
    if r.get("build_failure"):
        test["compile_status"] = LNT_FAIL
        test.pop("execution_time", None)
    elif r["failed"]:
        test["execution_status"] = LNT_FAIL
    tests = [test]
    if r.get("link_time") is not None:
        tests.append({"name": name + "-link", "compile_time": round(r["link_time"], 6)})
    return tests


def lnt_report(rep, machine=None, run_order=None):
    """An LNT report (format version 2) under the nts schema's names, with
    the run information LNT's runner files: the compiler's name, version
    line, target and flags, the order (the compiler's version unless
    `run_order` is given), whether every program passed, and the suite's own
    revision. The machine is named after the host, the compiler and the
    configuration unless `machine` is given."""
    facts = origin.compiler_facts(rep)
    order = run_order or facts["order"] or "0"
    tests = [t for name in sorted(rep["programs"]) for t in lnt_tests(rep["programs"][name])]
    run = {
        "start_time": lnt_time(rep.get("start_time")),
        "end_time": lnt_time(rep.get("end_time")),
        "llvm_project_revision": order,
        "run_order": order,
        "corpus_revision": rep.get("revision") or suite_revision(),
        "cc_name": facts["cc_name"],
        "cc_version": facts["cc_version"],
        "cc_target": facts["cc_target"],
        "cxxflags": facts["cxxflags"],
        "config": facts["config"],
        "no_errors": str(not any(r["failed"] for r in rep["programs"].values())),
        "bin": rep.get("bin", ""),
    }
    return {
        "format_version": "2",
        "machine": {
            "name": machine or origin.machine_name(facts["cc_name"], facts["config"]),
            "hardware": platform.machine(),
            "os": "%s %s" % (platform.system(), platform.release()),
        },
        "run": run,
        "tests": tests,
    }
