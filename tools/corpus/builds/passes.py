"""Which optimisations change a program's code: for clang++ the passes that
-mllvm -print-changed=quiet shows changing it, for g++ the passes that raise
a statistics counter (-fdump-statistics-stats), with the kinds of counter;
and the programs a pass changes, as passes.json has them."""

import concurrent.futures
import json
import os
import re
import subprocess
import tempfile

from corpus.console import Progress, fail


CHANGED = re.compile(r"^\*\*\* IR Dump After (.+?) on (.+) \*\*\*$")


# A counter's kind: its name with the numbers in it taken out ("RPO iterations == 10").
NUMBER = re.compile(r"\d+")


def clang_passes(command, source):
    """The passes that change the code of `source`, as clang++ tells them."""
    done = subprocess.run(
        command + ["-mllvm", "-print-changed=quiet", "-c", source, "-o", os.devnull],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        text=True,
        errors="replace",
    )
    found = set()
    for line in done.stderr.splitlines():
        if line.startswith("***"):
            m = CHANGED.match(line)
            if m:
                found.add(m.group(1))
    return sorted(found), []


def gcc_passes(command, source):
    """(passes, counter kinds) that raise a statistics counter when g++ compiles `source`."""
    with tempfile.TemporaryDirectory(prefix="corpus-passes-") as work:
        subprocess.run(
            command
            + [
                "-fdump-statistics-stats",
                "-dumpdir",
                work + "/",
                "-dumpbase",
                "unit.cpp",
                "-c",
                source,
                "-o",
                os.path.join(work, "unit.o"),
            ],
            capture_output=True,
        )
        passes, kinds = set(), set()
        for name in os.listdir(work):
            if name.endswith(".statistics"):
                with open(os.path.join(work, name), errors="replace") as f:
                    for line in f:
                        m = re.match(r'^\d+ (\S+) "(.*)" \d+$', line.strip())
                        if m:
                            passes.add(m.group(1))
                            kinds.add("%s: %s" % (m.group(1), NUMBER.sub("N", m.group(2))))
    return sorted(passes), sorted(kinds)


def measure(kind, command, sources, jobs):
    """{unit: {"passes": [...], "counters": [...]}} of every source (unit -> path)."""
    find = clang_passes if kind == "clang" else gcc_passes
    found = {}
    progress = Progress(len(sources), what="passes")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(find, command, path): unit for unit, path in sources.items()}
        for future in concurrent.futures.as_completed(futures):
            passes, kinds = future.result()
            found[futures[future]] = {"passes": passes, "counters": kinds}
            progress.step(futures[future])
    progress.end()
    return found


def reach(found, names, with_variants):
    """{pass: the programs it changes (their own code, or also a variant's)}."""
    out = {}
    for unit, got in found.items():
        program = unit.split(".v")[0]
        if program not in names or (unit != program and not with_variants):
            continue
        for p in got["passes"]:
            out.setdefault(p, set()).add(program)
    return out


def counter_kinds(found, with_variants):
    return {k for unit, got in found.items() if with_variants or ".v" not in unit for k in got["counters"]}


def programs_changed_by(path, name):
    """The programs whose code (or a variant's) the pass `name` changes, from a passes.json."""
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        fail("--exercising reads the passes written by `passes` (%s): %s" % (path, e))
    out = {unit.split(".v")[0] for unit, got in data["units"].items() if name in got["passes"]}
    if not out:
        known = sorted({p for got in data["units"].values() for p in got["passes"]})
        fail("no program in %s is changed by %s; the passes there: %s" % (path, name, ", ".join(known[:40])))
    return sorted(out)
