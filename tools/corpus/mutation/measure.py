"""A program's mutants measured: each built from the IR and run on the
program's cases; a survivor searched for an input that tells it apart."""

import dataclasses
import json
import os
import random
import shutil
import subprocess
import time

from corpus.builds.elf import code_hash
from corpus.console import fail, indent
from corpus.inputs import generate
from corpus.mutation.ir import sites_of
from corpus.running import runner
from corpus.running.checker import outcome, run_entry
from corpus.running.describe import escaped, plain_terms
from corpus.tree import PROJECT_FLAGS, ROOT, family_of, folder_of, program_source


def difference(real, mutant):
    """What differs between two Runs, briefly."""
    if mutant.timed_out and not real.timed_out:
        return "the mutant runs on past the real program's time"
    for x, y, what in ((real.out, mutant.out, "stdout"), (real.err, mutant.err, "stderr")):
        if x != y:
            at = next((k for k in range(min(len(x), len(y))) if x[k] != y[k]), min(len(x), len(y)))
            lo = max(0, at - 20)
            return "%s differs at byte %d: %s against %s" % (what, at, short(x[lo:]), short(y[lo:]))
    if (real.status, real.signal) != (mutant.status, mutant.signal):
        return "%s against %s" % (ended_by(real), ended_by(mutant))
    return "the files left differ"


def ended_by(run):
    return "signal %d" % run.signal if run.signal else "status %d" % run.status


def short(text, limit=60):
    return "'%s'" % escaped(shortened(text, limit))


@dataclasses.dataclass
class Settings:
    """What a mutants run is asked to do."""

    cxx: str  # the clang++ that writes the IR and builds the mutants
    mutants: int = 8  # mutants a program; 0: one for every site
    seed: int = 1
    inputs: int = 50  # generated inputs a survivor is searched with
    no_search: bool = False
    keep: str = None  # the folder that keeps every program's IR, mutants and builds


class Program:
    """A program's mutants: its IR, each mutant built and checked."""

    def __init__(self, name, entry, settings, work):
        self.name, self.command, self.labels = name, entry[0], entry[1]
        self.settings, self.work = settings, work
        self.result = {"program": name, "folder": folder_of(name), "family": family_of(name), "mutants": []}
        self.real_outcomes = {}

    def compile_ir(self):
        source = program_source(self.name)
        ir = os.path.join(self.work, self.name + ".ll")
        proc = subprocess.run(
            [self.settings.cxx] + PROJECT_FLAGS + ["-O2", "-I" + ROOT, "-S", "-emit-llvm", source, "-o", ir],
            capture_output=True,
            text=True,
        )
        if proc.returncode != 0:
            fail("%s does not compile to IR:\n%s" % (self.name, indent(proc.stderr)))
        with open(ir) as f:
            return f.read().split("\n")

    def build(self, lines, folder):
        """The program built from IR lines into folder/<name>; False when it does not build."""
        os.makedirs(folder, exist_ok=True)
        ir = os.path.join(folder, self.name + ".ll")
        with open(ir, "w") as f:
            f.write("\n".join(lines))
        # Code generation only: the IR is already optimised, and optimising it
        # again could take the mutation back out.
        proc = subprocess.run(
            [
                self.settings.cxx,
                "-O2",
                "-Xclang",
                "-disable-llvm-passes",
                "-Wno-override-module",
                "-x",
                "ir",
                ir,
                "-x",
                "none",
                "-o",
                os.path.join(folder, self.name),
            ],
            capture_output=True,
            text=True,
        )
        return proc.returncode == 0

    def check(self, folder, timeout=None):
        passed, failing, messages, runs, seconds = run_entry(
            self.name, self.command, folder, os.path.join(folder, "record"), runner="", timeout=timeout
        )
        return failing, runs, seconds

    def real(self, run, real_bin):
        key = json.dumps(run, sort_keys=True)
        if key not in self.real_outcomes:
            start = time.monotonic()
            # An input that keeps the real program running far longer than
            # its own cases (a loop to the int limit) tells nothing quickly.
            done = runner.run(real_bin, run, self.search_limit)
            self.real_outcomes[key] = (done, time.monotonic() - start)
        return self.real_outcomes[key]

    def candidates(self, runs):
        """The program's own cases (a free-form test may not have told), then its generated inputs."""
        shape = generate.Shape(runs)
        with open(program_source(self.name), encoding="latin-1") as f:
            source = f.read()
        return shape.bases + generate.inputs(self.name, runs, source, self.settings.inputs, self.settings.seed)

    def search(self, mutant_bin, real_bin, candidates):
        """The first input on which the mutant does other than the real program, and how."""
        for run in candidates:
            real, took = self.real(run, real_bin)
            if real.timed_out:
                continue
            mutant = runner.run(mutant_bin, run, max(0.5, 10 * took + 0.2))
            if outcome(mutant) != outcome(real):
                return run, real, mutant
        return None

    def measure(self):
        """The program's mutants, each caught, told apart or surviving; what was found, as the report keeps it."""
        r = self.result
        lines = self.compile_ir()
        real_dir = os.path.join(self.work, "real")
        if not self.build(lines, real_dir):
            fail("%s does not build from its own IR" % self.name)
        self.real_bin = os.path.join(real_dir, self.name)
        self.real_hash = code_hash(self.real_bin)
        failing, self.runs, seconds = self.check(real_dir)
        if failing:
            r["error"] = "the program built from its IR fails its own cases: %s" % ", ".join(failing[:3])
            return r
        sites = sites_of(lines)
        r["sites"] = len(sites)
        order = list(range(len(sites)))
        random.Random("%d:%s" % (self.settings.seed, self.name)).shuffle(order)
        wanted = self.settings.mutants or len(sites)
        self.hang_limit = max(2.0, 10 * seconds)  # a mutant past this is taken to hang
        longest = max([c.get("seconds") or 0 for c in self.runs] + [0.0])
        self.search_limit = min(2.0, max(0.25, 20 * longest))
        self.candidates_made = None
        unbuilt = same = 0
        for k in order:
            if len(r["mutants"]) >= wanted:
                break
            verdict = self.mutant(lines, sites[k])
            if verdict in ("unbuilt", "same"):
                unbuilt, same = unbuilt + (verdict == "unbuilt"), same + (verdict == "same")
            else:
                r["mutants"].append(verdict)
        r["unbuilt"], r["same_code"] = unbuilt, same
        for verdict in ("caught", "told apart", "survives"):
            r[verdict.replace(" ", "_")] = sum(1 for m in r["mutants"] if m["verdict"] == verdict)
        return r

    def mutant(self, lines, site):
        """One mutant of the IR lines at a site: "unbuilt", "same" (the same code
        as the real program's) or the mutant's entry with its verdict."""
        mutated = list(lines)
        mutated[site.line] = site.new
        folder = os.path.join(self.work, "m%d" % len(self.result["mutants"]))
        shutil.rmtree(folder, ignore_errors=True)
        if not self.build(mutated, folder):
            return "unbuilt"
        if code_hash(os.path.join(folder, self.name)) == self.real_hash:
            return "same"
        m = {
            "n": len(self.result["mutants"]) + 1,
            "kind": site.kind,
            "function": site.function,
            "line": site.line + 1,
            "change": site.what,
            "instruction": lines[site.line].strip(),
            "mutated": site.new.strip(),
        }
        start = time.monotonic()
        failed, _, _ = self.check(folder, timeout=self.hang_limit)
        if failed:
            m["verdict"] = "caught"
            m["how"] = (
                "runs past %.0f s" % self.hang_limit
                if time.monotonic() - start >= self.hang_limit
                else "fails %s" % failed[0]
            )
        elif "nondeterministic" in self.labels or self.settings.no_search:
            m["verdict"] = "survives"
        else:
            self.judge_survivor(m, os.path.join(folder, self.name))
        if not self.settings.keep:
            shutil.rmtree(folder, ignore_errors=True)
        return m

    def judge_survivor(self, m, mutant_bin):
        """A survivor told apart by an input of the search, or said to survive."""
        if self.candidates_made is None:
            self.candidates_made = self.candidates(self.runs)
        told = self.search(mutant_bin, self.real_bin, self.candidates_made)
        if told:
            run, real, mutant = told
            m["verdict"] = "told apart"
            m["input"] = plain_terms(self.name, run)
            m["run"] = {k: run[k] for k in ("argv", "input", "files_in", "dirs") if run.get(k)}
            m["real"] = outcome(real)
            m["difference"] = difference(real, mutant)
        else:
            m["verdict"] = "survives"
            m["searched"] = len(self.candidates_made)


def measure_program(name, entry, settings, base):
    work = os.path.join(base, name)
    os.makedirs(work, exist_ok=True)
    try:
        return Program(name, entry, settings, work).measure()
    finally:
        if not settings.keep:
            shutil.rmtree(work, ignore_errors=True)


def score(caught, told):
    return "%.1f%%" % (100.0 * caught / (caught + told)) if caught + told else "-"


def shortened(text, limit=100):
    return text if len(text) <= limit else text[:limit] + "..."


def program_line(r):
    if r.get("error"):
        return "%s: %s" % (r["program"], r["error"])
    line = "%s: %d mutants, %d caught, %d told apart, %d not told apart" % (
        r["program"],
        len(r["mutants"]),
        r["caught"],
        r["told_apart"],
        r["survives"],
    )
    for m in r["mutants"]:
        if m["verdict"] == "told apart":
            line += "\n    TOLD APART: %s in %s (IR line %d: %s)\n      %s\n      %s" % (
                m["change"],
                m["function"],
                m["line"],
                shortened(m["instruction"]),
                m["input"],
                m["difference"],
            )
    for m in r["mutants"]:
        if m["verdict"] == "survives":
            line += "\n    not told apart: %s in %s (IR line %d: %s)" % (
                m["change"],
                m["function"],
                m["line"],
                shortened(m["instruction"]),
            )
    return line


def totals(results):
    """Rows of (group, programs, mutants, caught, told apart, not told apart) by folder, family and all."""
    groups = {}
    for r in results.values():
        if r.get("error"):
            continue
        for key in (("folder", r["folder"]), ("family", "%s/%s" % (r["folder"], r["family"])), ("all", "all")):
            row = groups.setdefault(key, [0, 0, 0, 0, 0])
            row[0] += 1
            row[1] += len(r["mutants"])
            row[2] += r["caught"]
            row[3] += r["told_apart"]
            row[4] += r["survives"]
    return groups


def print_totals(groups):
    fmt = "%-44s %8s %8s %7s %10s %10s %7s %8s"
    print(fmt % ("", "programs", "mutants", "caught", "told apart", "not told", "raw", "distinct"))
    for kind in ("family", "folder", "all"):
        for (k, name), row in sorted(groups.items()):
            if k == kind:
                print(
                    fmt
                    % (
                        name,
                        row[0],
                        row[1],
                        row[2],
                        row[3],
                        row[4],
                        score(row[2], row[3] + row[4]),
                        score(row[2], row[3]),
                    )
                )
        print()
