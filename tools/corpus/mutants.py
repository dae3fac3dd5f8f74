"""mutants: how many one-instruction miscompiles each program's cases catch.

For each program: its LLVM IR at -O2 with the suite's flags, single-instruction
mutants of its own functions (an operator swapped, a comparison predicate
changed to its neighbour, an integer constant moved by one, a conditional
branch's targets swapped), drawn with a seeded generator so a run repeats,
each built from the IR (code generation only) and run against the program's
own cases. A mutant that fails a case, or runs well past the program's own
time, is caught. For each survivor, a search for an input that tells it apart
from the real program: the program's own cases, then the N inputs that fuzz
generates for it from them (generate.py) with the same seed."""
import concurrent.futures
import json
import os
import random
import re
import shutil
import subprocess
import tempfile
import time

from .builds import code_hash
from .cases import outcome, program_entries, run_entry
from .casetext import escaped, plain_terms
from .common import PROJECT_FLAGS, ROOT, Progress, fail, family_of, folder_of, indent, program_source
from . import compiler, runner
from . import generate


def add_parser(sub, shared):
    p = sub.add_parser("mutants", parents=[shared], help="how many one-instruction miscompiles each program's "
                                                        "cases catch, and inputs that tell the survivors apart")
    p.add_argument("-m", "--mutants", type=int, default=8, metavar="N",
                   help="mutants per program (default 8; 0: one for every place that can be mutated)")
    p.add_argument("--seed", type=int, default=1, help="the seed that draws the mutants (default 1)")
    p.add_argument("-o", "--output", default="mutants.json", help="the JSON report (default mutants.json)")
    p.add_argument("--cxx", default="clang++", help="the clang++ that writes the IR and builds the mutants")
    p.add_argument("--keep", metavar="DIR", help="keep every program's IR, mutants and builds in DIR")
    p.add_argument("--no-search", action="store_true", help="do not look for inputs that tell survivors apart")
    p.add_argument("--inputs", type=int, default=50, metavar="N",
                   help="generated inputs a survivor is searched with, after the program's cases (default 50)")
    p.set_defaults(handler=run)


# ---- Mutations of LLVM IR text --------------------------------------------

INT_OPS = {"add": "sub", "sub": "add", "mul": "add", "sdiv": "mul", "udiv": "mul", "srem": "sdiv",
           "urem": "udiv", "shl": "lshr", "lshr": "shl", "ashr": "lshr", "and": "or", "or": "and", "xor": "and"}
FLOAT_OPS = {"fadd": "fsub", "fsub": "fadd", "fmul": "fdiv", "fdiv": "fmul", "frem": "fdiv"}
ICMP_NEXT = {"eq": "ne", "ne": "eq", "slt": "sle", "sle": "slt", "sgt": "sge", "sge": "sgt",
             "ult": "ule", "ule": "ult", "ugt": "uge", "uge": "ugt"}
FCMP_NEXT = {"oeq": "one", "one": "oeq", "olt": "ole", "ole": "olt", "ogt": "oge", "oge": "ogt",
             "ueq": "une", "une": "ueq", "ult": "ule", "ule": "ult", "ugt": "uge", "uge": "ugt",
             "ord": "uno", "uno": "ord"}
FLAG = r"(?: (?:nuw|nsw|exact|disjoint|fast|nnan|ninf|nsz|arcp|contract|afn|reassoc))*"
NAME = r"%[-\w.$]+|%\"[^\"]*\""
BINOP = re.compile(r"^(\s*(?:%s) = )(%s)(%s) (.*)$" % (NAME, "|".join(list(INT_OPS) + list(FLOAT_OPS)), FLAG))
CMP = re.compile(r"^(\s*(?:%s) = )(icmp|fcmp)((?: (?:samesign|fast|nnan|ninf|nsz|arcp|contract|afn|reassoc))*) "
                 r"(\w+) (.*)$" % NAME)
BRANCH = re.compile(r"^(\s*br i1 [^,]+, label )(%s), label (%s)(.*)$" % (NAME, NAME))
LITERAL = r"-?\d+"
# Integer constants by where they stand: an operand after a scalar integer
# type, a phi's incoming value, a call's argument (not an intrinsic's).
TYPED_LITERAL = re.compile(r"\b(i\d+)((?: (?:noundef|signext|zeroext|noext|range\(i\d+ -?\d+, -?\d+\)))*) (-?\d+)(?=[,)\s]|$)")
PHI = re.compile(r"^\s*(?:%s) = phi (i\d+) (.*)$" % NAME)
PHI_VALUE = re.compile(r"\[ (-?\d+), ")


class Site:
    """One place a mutation can be made: a line of the IR, what it becomes, and how to say it."""

    def __init__(self, line, new, kind, function, what):
        self.line, self.new, self.kind, self.function, self.what = line, new, kind, function, what


def literal_sites(text):
    """(start, end) of the integer constants of an instruction that may move."""
    m = PHI.match(text)
    if m:
        at = m.start(2)
        return [(at + v.start(1), at + v.end(1)) for v in PHI_VALUE.finditer(m.group(2))]
    body = text.split(" = ", 1)[1] if re.match(r"^\s*(?:%s) = " % NAME, text) else text.strip()
    offset = text.index(body)
    op = body.split(" ", 1)[0]
    spans = []
    if op in INT_OPS or op == "icmp":
        m = re.match(r"^\w+((?: \w+)*?) (i\d+) (.+?), (.+?)$", body)
        if m:
            first_at = offset + m.start(3)
            second_at = offset + m.start(4)
            for start, value in ((first_at, m.group(3)), (second_at, m.group(4))):
                if re.fullmatch(LITERAL, value):
                    spans.append((start, start + len(value)))
        return spans
    if op in ("store", "ret", "select") or (op in ("call", "tail", "musttail", "notail") and "@llvm." not in body
                                            and "asm " not in body):
        for m in TYPED_LITERAL.finditer(body):
            if m.group(1) == "i1":
                continue
            spans.append((offset + m.start(3), offset + m.end(3)))
    return spans


def sites_of(ir_lines):
    """Every mutation of the functions defined in a module."""
    sites, function = [], None
    for i, line in enumerate(ir_lines):
        if line.startswith("define "):
            m = re.search(r"@([-\w.$]+|\"[^\"]*\")\(", line)
            function = m.group(1) if m else "?"
            continue
        if function is None:
            continue
        if line.startswith("}"):
            function = None
            continue
        m = BINOP.match(line)
        if m:
            op = m.group(2)
            new_op = INT_OPS.get(op) or FLOAT_OPS[op]
            flags = m.group(3) if op in FLOAT_OPS else ""
            sites.append(Site(i, m.group(1) + new_op + flags + " " + m.group(4), "operator", function,
                              "%s became %s" % (op, new_op)))
        m = CMP.match(line)
        if m:
            table = ICMP_NEXT if m.group(2) == "icmp" else FCMP_NEXT
            if m.group(4) in table:
                new = table[m.group(4)]
                sites.append(Site(i, "%s%s%s %s %s" % (m.group(1), m.group(2), m.group(3), new, m.group(5)),
                                  "predicate", function, "%s %s became %s" % (m.group(2), m.group(4), new)))
        m = BRANCH.match(line)
        if m:
            sites.append(Site(i, "%s%s, label %s%s" % (m.group(1), m.group(3), m.group(2), m.group(4)), "branch",
                              function, "the branch's targets swapped"))
        for start, end in literal_sites(line) if not m else []:
            value = int(line[start:end])
            for moved in (value + 1, value - 1):
                sites.append(Site(i, line[:start] + str(moved) + line[end:], "constant", function,
                                  "constant %d became %d" % (value, moved)))
    return sites


def difference(real, mutant):
    """What differs between two runs, briefly."""
    if mutant["timed_out"] and not real["timed_out"]:
        return "the mutant runs on past the real program's time"
    for key, what in (("out", "stdout"), ("err", "stderr")):
        if real[key] != mutant[key]:
            x, y = real[key], mutant[key]
            at = next((k for k in range(min(len(x), len(y))) if x[k] != y[k]), min(len(x), len(y)))
            lo = max(0, at - 20)
            return "%s differs at byte %d: %s against %s" % (what, at, short(x[lo:]), short(y[lo:]))
    if (real["status"], real["signal"]) != (mutant["status"], mutant["signal"]):
        show = lambda r: "signal %d" % r["signal"] if r["signal"] else "status %d" % r["status"]
        return "%s against %s" % (show(real), show(mutant))
    return "the files left differ"


def short(text, limit=60):
    return "'%s'" % escaped(shortened(text, limit))


# ---- One program ----------------------------------------------------------

class Program:
    def __init__(self, name, entry, args, work):
        self.name, self.command, self.labels = name, entry[0], entry[1]
        self.args, self.work = args, work
        self.result = {"program": name, "folder": folder_of(name), "family": family_of(name), "mutants": []}
        self.real_outcomes = {}

    def compile_ir(self):
        source = program_source(self.name)
        ir = os.path.join(self.work, self.name + ".ll")
        proc = subprocess.run([self.args.cxx] + PROJECT_FLAGS + ["-O2", "-I" + ROOT, "-S", "-emit-llvm", source,
                                                                  "-o", ir], capture_output=True, text=True)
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
        proc = subprocess.run([self.args.cxx, "-O2", "-Xclang", "-disable-llvm-passes", "-Wno-override-module",
                               "-x", "ir", ir, "-x", "none", "-o", os.path.join(folder, self.name)],
                              capture_output=True, text=True)
        return proc.returncode == 0

    def check(self, folder, timeout=None):
        passed, failing, messages, runs, seconds = run_entry(self.name, self.command, folder,
                                                             os.path.join(folder, "record"), runner="",
                                                             timeout=timeout)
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
        return shape.bases + generate.inputs(self.name, runs, source, self.args.inputs, self.args.seed)

    def search(self, mutant_bin, real_bin, candidates):
        """The first input on which the mutant does other than the real program, and how."""
        for run in candidates:
            real, took = self.real(run, real_bin)
            if real["timed_out"]:
                continue
            mutant = runner.run(mutant_bin, run, max(0.5, 10 * took + 0.2))
            if outcome(mutant) != outcome(real):
                return run, real, mutant
        return None

    def measure(self):
        r = self.result
        lines = self.compile_ir()
        real_dir = os.path.join(self.work, "real")
        if not self.build(lines, real_dir):
            fail("%s does not build from its own IR" % self.name)
        real_bin = os.path.join(real_dir, self.name)
        real_hash = code_hash(real_bin)
        failing, runs, seconds = self.check(real_dir)
        if failing:
            r["error"] = "the program built from its IR fails its own cases: %s" % ", ".join(failing[:3])
            return r
        varies = "nondeterministic" in self.labels
        sites = sites_of(lines)
        r["sites"] = len(sites)
        order = list(range(len(sites)))
        random.Random("%d:%s" % (self.args.seed, self.name)).shuffle(order)
        wanted = self.args.mutants or len(sites)
        limit = max(2.0, 10 * seconds)  # a mutant past this is taken to hang
        longest = max([r.get("seconds") or 0 for r in runs] + [0.0])
        self.search_limit = min(2.0, max(0.25, 20 * longest))
        candidates = None
        unbuilt = same = 0
        for k in order:
            if len(r["mutants"]) >= wanted:
                break
            site = sites[k]
            mutated = list(lines)
            mutated[site.line] = site.new
            folder = os.path.join(self.work, "m%d" % len(r["mutants"]))
            shutil.rmtree(folder, ignore_errors=True)
            if not self.build(mutated, folder):
                unbuilt += 1
                continue
            if code_hash(os.path.join(folder, self.name)) == real_hash:
                same += 1
                continue
            m = {"n": len(r["mutants"]) + 1, "kind": site.kind, "function": site.function, "line": site.line + 1,
                 "change": site.what, "instruction": lines[site.line].strip(), "mutated": site.new.strip()}
            start = time.monotonic()
            failed, _, _ = self.check(folder, timeout=limit)
            if failed:
                m["verdict"] = "caught"
                m["how"] = ("runs past %.0f s" % limit if time.monotonic() - start >= limit
                            else "fails %s" % failed[0])
            elif varies or self.args.no_search:
                m["verdict"] = "survives"
            else:
                if candidates is None:
                    candidates = self.candidates(runs)
                told = self.search(os.path.join(folder, self.name), real_bin, candidates)
                if told:
                    run, real, mutant = told
                    m["verdict"] = "told apart"
                    m["input"] = plain_terms(self.name, run)
                    m["run"] = {k: run[k] for k in ("argv", "input", "files_in", "dirs") if run.get(k)}
                    m["real"] = outcome(real)
                    m["difference"] = difference(real, mutant)
                else:
                    m["verdict"] = "survives"
                    m["searched"] = len(candidates)
            r["mutants"].append(m)
            if not self.args.keep:
                shutil.rmtree(folder, ignore_errors=True)
        r["unbuilt"], r["same_code"] = unbuilt, same
        for verdict in ("caught", "told apart", "survives"):
            r[verdict.replace(" ", "_")] = sum(1 for m in r["mutants"] if m["verdict"] == verdict)
        return r


def measure_program(name, entry, args, base):
    work = os.path.join(base, name)
    os.makedirs(work, exist_ok=True)
    try:
        return Program(name, entry, args, work).measure()
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


# ---- The whole run --------------------------------------------------------

def score(caught, told):
    return "%.1f%%" % (100.0 * caught / (caught + told)) if caught + told else "-"


def shortened(text, limit=100):
    return text if len(text) <= limit else text[:limit] + "..."


def program_line(r):
    if r.get("error"):
        return "%s: %s" % (r["program"], r["error"])
    line = "%s: %d mutants, %d caught, %d told apart, %d not told apart" % (
        r["program"], len(r["mutants"]), r["caught"], r["told_apart"], r["survives"])
    for m in r["mutants"]:
        if m["verdict"] == "told apart":
            line += "\n    TOLD APART: %s in %s (IR line %d: %s)\n      %s\n      %s" % (
                m["change"], m["function"], m["line"], shortened(m["instruction"]), m["input"], m["difference"])
    for m in r["mutants"]:
        if m["verdict"] == "survives":
            line += "\n    not told apart: %s in %s (IR line %d: %s)" % (m["change"], m["function"], m["line"],
                                                                       shortened(m["instruction"]))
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
                print(fmt % (name, row[0], row[1], row[2], row[3], row[4], score(row[2], row[3] + row[4]),
                             score(row[2], row[3])))
        print()


def run(args):
    kind, major, version = compiler.identify(compiler.absolute_compiler(args.cxx))
    if kind != "clang":
        fail("mutants needs clang++ for the LLVM IR; %s is %s" % (args.cxx, version or "not a compiler"))
    args.cxx = compiler.absolute_compiler(args.cxx)
    names, entries = program_entries(args.tests, args.only)
    if not names:
        fail("no programs match")
    base = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="corpus-mutants-")
    started = time.time()
    results = {}
    progress = Progress(len(names), what="mutants")
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(measure_program, n, entries[n], args, base): n for n in names}
            for future in concurrent.futures.as_completed(futures):
                r = future.result()
                results[r["program"]] = r
                progress.step(r["program"])
    finally:
        if not args.keep:
            shutil.rmtree(base, ignore_errors=True)
    progress.end()
    for name in sorted(results):
        print(program_line(results[name]))
    print()
    groups = totals(results)
    print_totals(groups)
    all_row = groups.get(("all", "all"), [0] * 5)
    print("%d programs, %d mutants: %d caught (%s), %d told apart by the search, %d not told apart; "
          "the distinguishable score %s, in %.0f s" % (all_row[0], all_row[1], all_row[2],
                                                       score(all_row[2], all_row[3] + all_row[4]), all_row[3],
                                                       all_row[4], score(all_row[2], all_row[3]),
                                                       time.time() - started))
    report = {"compiler": args.cxx, "compiler_version": version, "seed": args.seed, "mutants_per_program": args.mutants,
              "seconds": round(time.time() - started, 1), "programs": results,
              "totals": {"%s:%s" % k: dict(zip(("programs", "mutants", "caught", "told_apart", "survives"), v))
                         for k, v in groups.items()}}
    with open(args.output, "w") as f:
        json.dump(report, f, indent=1, sort_keys=True)
        f.write("\n")
    print("report written to " + args.output)
    return 1 if all_row[3] else 0
