"""The machinery of generated inputs: the checker build (built when missing),
the recorded shape of each program's cases, the suite built with the
sanitizers, and every generated input vetted on it before it is compared
anywhere. An input that makes the sanitized program report, crash or hang,
or do other than the reference, is a fault of the corpus; one on which the
reference runs far longer than the program's cases is set aside. Kept in
<checker>/fuzz-cache/: the cases' shapes (by the test program's hash), the
vetted inputs (by the program's source and headers, the cases, the seed and
N) and the reference's outcomes of them (by the reference's code hash)."""

import dataclasses
import hashlib
import json
import os
import re
import statistics
import subprocess

from corpus.builds.elf import code_hash
from corpus.builds.ninja import run_build
from corpus.console import fail, say
from corpus.inputs import generate
from corpus.running import runner
from corpus.running.recorded import cache_folder, kept_entries, made_entries, record_cases
from corpus.running.describe import head_of
from corpus.running.varying import Fixed
from corpus.tree import FOLDERS, ROOT, program_source, program_sources, source_hash


# Markers of a sanitizer's report on standard error (not its warning that an
# allocation failed: the harness's allocator_may_return_null gives the program
# a null pointer then, as a plain build's malloc does).
REPORT = re.compile(r"runtime error:|ERROR: \w+Sanitizer")


SANITIZED_ENV = {"ASAN_OPTIONS": "allocator_may_return_null=1:detect_leaks=0", "UBSAN_OPTIONS": "print_stacktrace=1"}


def ensure_sanitized(folder, names):
    """The bin folder of the programs `names` built with the sanitizers: a
    folder of programs given as they are, else a build of the sanitize preset
    in `folder` (by default build-sanitize/), configured when missing and
    brought up to date for those programs alone."""
    default = os.path.join(ROOT, "build-sanitize")
    bindir = os.path.join(folder, "bin") if os.path.isdir(os.path.join(folder, "bin")) else folder
    prebuilt = os.path.isdir(bindir) and not os.path.isfile(os.path.join(folder, "build.ninja"))
    if os.path.realpath(folder) != os.path.realpath(default) and prebuilt:
        return os.path.abspath(bindir)
    if not os.path.isfile(os.path.join(folder, "build.ninja")):
        say("fuzz: configuring the sanitize preset in %s, to build the programs with the sanitizers" % folder)
        proc = subprocess.run(
            ["cmake", "--preset", "sanitize", "-B", os.path.abspath(folder)],
            cwd=ROOT,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        if proc.returncode != 0:
            fail("cmake --preset sanitize failed:\n%s" % proc.stderr[-3000:])
    # The whole folders when all their programs are wanted, else the programs one by one.
    targets = FOLDERS if len(names) >= len(program_sources()) else sorted(names)
    status, output = run_build(
        ["cmake", "--build", os.path.abspath(folder), "--target"] + targets, "building with the sanitizers", cwd=ROOT
    )
    if status != 0:
        fail("building the sanitized programs failed:\n%s" % output[-3000:])
    return os.path.join(os.path.abspath(folder), "bin")


def reference_limit(runs):
    """Seconds the reference may take on an input before it counts as running
    far longer than the program's cases: 50 times their median, between a
    quarter of a second and two seconds."""
    times = [r.get("seconds") or 0.0 for r in runs]
    median = statistics.median(times) if times else 0.001
    return min(2.0, max(0.25, 50 * median))


def build_limit(reference_seconds, scale=1.0):
    """Seconds another build may take on an input the reference ran in time."""
    return max(2.0, 20 * reference_seconds) * scale


def vet_key(name, runs, n, seed, sanitized=None):
    """What vetted inputs are kept by: the generator, the program's source and
    headers, N, the seed, its cases, and the sanitized programs when not the preset's."""
    shapes = [{k: r.get(k) for k in ("argv", "input", "files_in", "dirs")} for r in runs]
    where = os.path.realpath(sanitized) if sanitized else None
    if where in (
        os.path.realpath(os.path.join(ROOT, "build-sanitize")),
        os.path.realpath(os.path.join(ROOT, "build-sanitize", "bin")),
    ):
        where = None
    return hashlib.sha1(
        json.dumps([generate.VERSION, source_hash(name), n, seed, shapes, where], sort_keys=True).encode()
    ).hexdigest()


def vet_program(name, cases, n, seed, reference, sanitized, fixed):
    """Runs in a worker: the program's n inputs, each on the reference (set
    aside when it runs past its limit) and then on the sanitized build (a
    report, a crash, a hang or another outcome than the reference's is a
    fault). Gives back the entry kept for the program."""
    with open(program_source(name), encoding="latin-1") as f:
        source = f.read()
    made = generate.inputs(name, cases, source, n, seed)
    limit = reference_limit(cases)
    ref_path, san_path = os.path.join(reference, name), os.path.join(sanitized, name)
    san_env = runner.program_env(SANITIZED_ENV)
    verdicts, faults, digests, seconds = [], [], [], []
    for k, case in enumerate(made, 1):
        ref = runner.run(ref_path, case, limit)
        if ref.timed_out or ref.signal == 25:  # SIGXFSZ: far more output than a case
            verdicts.append("long")
            digests.append(None)
            seconds.append(None)
            continue
        san = runner.run(san_path, case, max(5.0, 100 * ref.seconds), env=san_env)
        why = fault_of(ref, san, fixed)
        verdicts.append("fault" if why else "ok")
        digests.append(None if why else fixed.digest(ref))
        seconds.append(None if why else ref.seconds)
        if why:
            err = head_of(san.err)
            faults.append({"n": k, "why": why, "report": err[-3000:]})
    return {
        "program": name,
        "inputs": made,
        "verdicts": verdicts,
        "faults": faults,
        "reference": {code_hash(ref_path) or "?": {"digests": digests, "seconds": seconds}},
    }


# The sanitizer's own line when an allocation fails and the program is given
# a null pointer, as a plain build is: not part of what the program writes.
ALLOCATION_WARNING = re.compile(r"^==\d+==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]+ bytes\n", re.M)


def fault_of(ref, san, fixed):
    """Why an input is a fault of the corpus, or None."""
    if isinstance(san.err, str):
        san = dataclasses.replace(san, err=ALLOCATION_WARNING.sub("", san.err))
    err, ref_err = head_of(san.err), head_of(ref.err)
    if REPORT.search(err) and not REPORT.search(ref_err):
        return "the sanitizers report"
    for side, what in ((ref, "the reference"), (san, "the sanitized build")):
        if side.signal:
            return "%s ends by signal %d" % (what, side.signal)
    if san.timed_out:
        return "the sanitized build hangs (the reference ends in %.3f s)" % ref.seconds
    if fixed.digest(ref) != fixed.digest(san):
        return "the sanitized build does other than the reference"
    return None


def left_out(names, entries, cases):
    """The programs whose cases keep nothing fixed: their declared varying
    parts are all they print."""
    return [n for n in names if cases.get(n) and all(r.get("varies_only") for r in cases[n])]


def vet(tests, names, entries, n, seed, jobs, sanitized=None):
    """{program: its kept entry (inputs, verdicts, faults, reference outcomes)}
    for the programs not left out, vetted now where nothing is kept for them."""
    cases = record_cases(tests, names, entries, jobs)
    names = [x for x in names if x not in left_out(names, entries, cases)]
    folder = cache_folder(tests, "vetted")
    kept, todo = kept_entries(folder, names, lambda name: vet_key(name, cases[name], n, seed, sanitized))
    if todo:
        sanitized = ensure_sanitized(sanitized or os.path.join(ROOT, "build-sanitize"), [name for name, _ in todo])
        reference = os.path.join(tests, "bin")
        say("fuzz: vetting %d inputs of each of %d programs on %s" % (n, len(todo), sanitized))
        tasks = {
            name: (vet_program, (name, cases[name], n, seed, reference, sanitized, Fixed(name, entries[name][1])))
            for name, _ in todo
        }
        kept.update(made_entries(folder, todo, tasks, jobs, "vetting", {"seed": seed, "n": n}))
    return kept


def save(tests, entry):
    with open(os.path.join(cache_folder(tests, "vetted"), entry["program"] + ".json"), "w") as f:
        json.dump(entry, f)
