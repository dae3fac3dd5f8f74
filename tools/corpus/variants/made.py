"""The machinery of variants: a program's cases that variants are checked
on, what the checker's program gives on them, the variants made and vetted
(built with the sanitizers, they give those bytes on their cases with no
report, or they are dropped), kept in <checker>/fuzz-cache/variants/ by the
program's source and headers, its cases, N, the seed and the generator."""

import dataclasses
import hashlib
import json
import os
import shutil
import subprocess
import tempfile

from corpus import tree
from corpus.builds.elf import code_hash
from corpus.cause.reduction import inlined_source
from corpus.console import say
from corpus.inputs import vetting
from corpus.running import recorded
from corpus.running import runner
from corpus.running.describe import head_of
from corpus.running.varying import Fixed
from corpus.tree import PROJECT_FLAGS, ROOT, program_source
from corpus.variants import coverage
from corpus.variants import make
from corpus.variants import syntax


# Cases longer than this on the checker are left out of a variant's checks.
LONGEST_CASE = 0.3


SANITIZER_FLAGS = ["-O0", "-fsanitize=address,undefined", "-fno-sanitize-recover=all"]


# The modules of the package that make and vet variants, and run them.
GENERATOR_FILES = (
    "variants/shapes.py",
    "variants/added.py",
    "variants/loop_shapes.py",
    "variants/memory_shapes.py",
    "variants/control_shapes.py",
    "variants/value_shapes.py",
    "variants/make.py",
    "variants/syntax.py",
    "variants/coverage.py",
    "variants/made.py",
    "running/runner.py",
)


def generator_version():
    """A hash of the code that makes and vets variants: a change to it makes them anew."""
    h = hashlib.sha1()
    for name in GENERATOR_FILES:
        with open(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), name), "rb") as f:
            h.update(f.read())
    return h.hexdigest()[:16]


def usable(runs):
    """The recorded cases a variant can be checked on: whole bytes, ending by
    themselves, quick on the checker."""
    keep = []
    for r in runs:
        whole = isinstance(r.get("input", ""), str) and all(
            isinstance(v, str) for v in (r.get("files_in") or {}).values()
        )
        if whole and r.get("status", 0) != -1 and (r.get("seconds") or 0) <= LONGEST_CASE and r.get("argv"):
            case = {k: r[k] for k in ("argv", "input", "files_in", "dirs") if r.get(k)}
            if case not in keep:
                keep.append(case)
    return keep


def expected(name, cases, reference, fixed):
    """(digests, seconds) of the checker's program on the cases; a digest is
    None where it does not end in time."""
    digests, seconds = [], []
    for case in cases:
        got = runner.run(os.path.join(reference, name), case, 5.0)
        ok = not got.timed_out
        digests.append(fixed.digest(got) if ok else None)
        seconds.append(got.seconds if ok else None)
    return digests, seconds


def prepare(name, cases, work):
    """The program as one source, its statements, and what each case runs."""
    text = inlined_source(program_source(name))
    path = os.path.join(work, name + ".cpp")
    with open(path, "w") as f:
        f.write(text)
    statements, functions = syntax.parse(path, text)
    counted = coverage.case_coverage(path, text, [(s.start, s.end) for s in statements], cases, work)
    ran, unknown, most = counted or ([None] * len(cases), set(range(len(statements))), [0] * len(statements))
    return make.Program(name, text, statements, functions, ran, unknown, most)


def vet(variant, name, cases, digests, fixed, work):
    """Why a variant is dropped, or None: built with the sanitizers, it must
    build and give the checker's bytes on each of its cases with no report."""
    source, binary = os.path.join(work, "variant.cpp"), os.path.join(work, "sanitized")
    with open(source, "w") as f:
        f.write(variant.text)
    built = subprocess.run(
        ["g++"] + PROJECT_FLAGS + SANITIZER_FLAGS + ["-I" + ROOT, source, "-o", binary], capture_output=True, text=True
    )
    if built.returncode != 0:
        errors = [line for line in built.stderr.splitlines() if "error" in line] or built.stderr.splitlines() or ["?"]
        return "does not build: " + errors[0][:300]
    env = runner.program_env(vetting.SANITIZED_ENV)
    for k in variant.cases:
        got = runner.run(binary, cases[k], 10.0, env=env)
        err = head_of(got.err)
        if vetting.REPORT.search(err):
            return "the sanitizers report on case %d" % (k + 1)
        if fixed.digest(dataclasses.replace(got, err=vetting.ALLOCATION_WARNING.sub("", err))) != digests[k]:
            return "does other than the program on case %d" % (k + 1)
    return None


def make_program(name, runs, n, seed, reference, labels):
    """Runs in a worker: the program's n variants, each vetted; gives back
    the entry kept for it."""
    cases = usable(runs)
    fixed = Fixed(name, labels)
    digests, seconds = expected(name, cases, reference, fixed)
    known = [k for k, d in enumerate(digests) if d is not None]
    work = tempfile.mkdtemp(prefix="corpus-variants-")
    try:
        program = prepare(name, cases, work)
        kept, dropped = [], []
        for k in range(1, n + 1):
            variant = make.make(program, k, seed, known)
            variant.cases = [c for c in variant.cases if c in known]
            why = "tied to no case" if not variant.cases else vet(variant, name, cases, digests, fixed, work)
            if why:
                dropped.append({"k": k, "why": why, "done": variant.done})
            else:
                kept.append({"k": k, "text": variant.text, "cases": variant.cases, "done": variant.done})
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return {
        "program": name,
        "cases": cases,
        "digests": digests,
        "seconds": seconds,
        "variants": kept,
        "dropped": dropped,
        "reference": code_hash(os.path.join(reference, name)),
    }


def cache_key(name, runs, n, seed):
    return hashlib.sha1(
        json.dumps([generator_version(), tree.source_hash(name), usable(runs), n, seed], sort_keys=True).encode()
    ).hexdigest()


def variants(tests, names, entries, n, seed, jobs):
    """{program: its kept entry}: the vetted variants of every program,
    made now where nothing is kept for them."""
    runs = recorded.record_cases(tests, names, entries, jobs)
    folder = recorded.cache_folder(tests, "variants")
    reference = os.path.join(tests, "bin")
    kept, todo = recorded.kept_entries(
        folder,
        names,
        lambda name: "%s:%s" % (cache_key(name, runs[name], n, seed), code_hash(os.path.join(reference, name))),
    )
    if todo:
        say("variants: making and vetting %d variants of each of %d programs" % (n, len(todo)))
        tasks = {name: (make_program, (name, runs[name], n, seed, reference, entries[name][1])) for name, _ in todo}
        kept.update(recorded.made_entries(folder, todo, tasks, jobs, "making variants"))
    return kept


def write_sources(kept, out_dir):
    """Every vetted variant's source as DIR/<program>/<k>.cpp; gives back {executable name: path}."""
    paths = {}
    for name, entry in kept.items():
        for v in entry["variants"]:
            path = os.path.join(out_dir, name, "%d.cpp" % v["k"])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            old = open(path).read() if os.path.exists(path) else None
            if old != v["text"]:
                with open(path, "w") as f:
                    f.write(v["text"])
            paths["%s.v%d" % (name, v["k"])] = os.path.abspath(path)
    return paths


def check_program(name, entry, bindir, prefix, scale):
    """Runs in a worker: each built variant of the program on its cases;
    gives back [(k, case index, the run)] of the runs that differ and the number of runs."""
    fixed = Fixed(name)
    differ, ran = [], 0
    for v in entry["variants"]:
        path = os.path.join(bindir, "%s.v%d" % (name, v["k"]))
        if not os.path.exists(path):
            continue
        for c in v["cases"]:
            got = runner.run(path, entry["cases"][c], vetting.build_limit(entry["seconds"][c] or 0.0, scale), prefix)
            ran += 1
            if fixed.digest(got) != entry["digests"][c]:
                differ.append((v["k"], c))
                break
    return name, differ, ran
