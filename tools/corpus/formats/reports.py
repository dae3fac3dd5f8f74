"""This tool's reports as files: whether a path is one, reading it (its
programs narrowed by a pattern) and writing it without the whole runs kept
for a compare; a report in any format; the first failing case of a
program and a report's summary by folder."""

import json
import os
import re

from corpus.builds.folders import bin_folder, bin_programs, build_folder, ninja_times, program_facts
from corpus.console import fail, indent
from corpus.formats.lit import lit_results
from corpus.formats.lnt import lnt_report
from corpus.tree import family_of, folder_of


def is_report(path):
    return path.endswith(".json") and os.path.isfile(path)


def load_report(path, only=None):
    try:
        with open(path) as f:
            rep = json.load(f)
    except (OSError, ValueError) as e:
        fail("cannot read the report %s: %s" % (path, e))
    if "programs" not in rep:
        fail("%s is not a report of tools/corpus.py" % path)
    if only:
        rep["programs"] = {n: r for n, r in rep["programs"].items() if re.search(only, n)}
    return rep


def write_report(rep, path):
    """The report as JSON, without the whole runs kept for a compare."""
    slim = dict(
        rep, programs={n: {k: v for k, v in r.items() if not k.startswith("_")} for n, r in rep["programs"].items()}
    )
    with open(path, "w") as f:
        json.dump(slim, f, sort_keys=True, separators=(",", ":"))


def write(rep, path, kind="corpus", machine=None, run_order=None):
    """Writes a report in a format: corpus (this tool's), lit or lnt (where
    `machine` and `run_order` name the LNT machine and order)."""
    if kind == "corpus":
        write_report(rep, path)
        return
    data = lit_results(rep) if kind == "lit" else lnt_report(rep, machine, run_order)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")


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


def facts_of(side, only=None):
    """A report's programs as far as they can be read without running a case:
    from a report file, or from a build's executables and its .ninja_log."""
    if is_report(side):
        rep = load_report(side, only)
        return rep
    bindir = bin_folder(side)
    times = ninja_times(build_folder(bindir))
    programs = {}
    for name in bin_programs(bindir, only):
        programs[name] = dict(
            program_facts(bindir, name, times), program=name, folder=folder_of(name), family=family_of(name)
        )
    return {"bin": bindir, "programs": programs}
