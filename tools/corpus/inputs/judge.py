"""Generated inputs judged: the vetted inputs of each program run on a build
and on the reference (whose outcomes are kept for the next build), each
difference told in plain terms with a repro folder that reruns it."""

import concurrent.futures
import os
import shlex

from corpus.builds.elf import code_hash, runner_for
from corpus.builds.origin import compiler_record
from corpus.console import Progress, indent, shown_path
from corpus.inputs import vetting
from corpus.running import runner
from corpus.running.describe import plain_terms, run_difference
from corpus.running.records import Case, Difference
from corpus.running.repro_folders import differs_text
from corpus.running.repro_folders import write_case
from corpus.running.varying import Fixed, TARGET_PARTS


def left_out(names, entries, kept):
    """Lines saying which programs are left out and which are compared on their fixed parts only."""
    out = [n for n in names if n not in kept]
    masked = [n for n in names if n in kept and Fixed(n).patterns]
    status = [n for n in names if n in kept and Fixed(n, entries[n][1]).parts == TARGET_PARTS]
    lines = []
    if out:
        lines.append("left out, printing nothing but what varies from run to run: %s" % " ".join(out))
    if masked:
        lines.append(
            "compared on all but the parts that vary from run to run (as their tests declare them): %s"
            % " ".join(masked)
        )
    if status:
        lines.append("compared on their status alone, their output being about the target: %s" % " ".join(status))
    return lines


def reference_outcomes(name, entry, reference):
    """(digests, seconds) of the reference on a program's inputs, from what is kept, or None."""
    got = entry["reference"].get(code_hash(os.path.join(reference, name)) or "?")
    return (got["digests"], got["seconds"]) if got else None


def judge_program(name, entry, reference, build, fixed, known):
    """Runs in a worker: the program's vetted inputs on the build (and on the
    reference first where its outcomes are not known). Gives back the inputs
    run, the reference's outcomes and the numbers of the inputs that differ."""
    ref_path, path = os.path.join(reference, name), os.path.join(build, name)
    prefix = runner_for(build).split()
    scale = runner.time_scale(build)
    digests, seconds = known if known else ([None] * len(entry["inputs"]), [None] * len(entry["inputs"]))
    differ, ran = [], 0
    for k, (case, verdict) in enumerate(zip(entry["inputs"], entry["verdicts"])):
        if verdict != "ok":
            continue
        if not known:  # another reference than the one the inputs were vetted with
            ref = runner.run(ref_path, case, 2.0)
            if not ref.timed_out:
                digests[k], seconds[k] = fixed.digest(ref), ref.seconds
        if digests[k] is None:
            continue
        got = runner.run(path, case, vetting.build_limit(seconds[k] or 0.0, scale), prefix)
        ran += 1
        if fixed.digest(got) != digests[k]:
            differ.append(k)
    return name, ran, (digests, seconds), differ


def judge(tests, names, entries, kept, reference, build, jobs, out_dir, quiet=False, what="fuzzing"):
    """{program: {"inputs": run, "differs": [each difference]}} of a build on
    the kept inputs, the reference's outcomes kept for the next build."""
    results = {}
    progress = Progress(len(kept), quiet, what)
    ref_hashes = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = []
        for name in sorted(kept):
            entry = kept[name]
            known = reference_outcomes(name, entry, reference)
            futures.append(
                pool.submit(judge_program, name, entry, reference, build, Fixed(name, entries[name][1]), known)
            )
            ref_hashes[name] = known is None
        for future in concurrent.futures.as_completed(futures):
            name, ran, outcomes, differ = future.result()
            entry = kept[name]
            if ref_hashes[name]:
                entry["reference"][code_hash(os.path.join(reference, name)) or "?"] = dict(
                    zip(("digests", "seconds"), outcomes)
                )
                vetting.save(tests, entry)
            fixed = Fixed(name, entries[name][1])
            results[name] = {
                "inputs": ran,
                "differs": [difference(name, entry, k, reference, build, out_dir, fixed) for k in differ],
            }
            progress.step(name)
    progress.end()
    return results


def difference(name, entry, k, reference, build, out_dir, fixed):
    """One input on which the build does other than the reference: in plain
    terms, what differs, and a repro folder that reruns it."""
    case = dict(entry["inputs"][k], test="generated input %d (seed %s)" % (k + 1, entry.get("seed")))
    ref = runner.run(os.path.join(reference, name), case, 10.0)
    got = runner.run(
        os.path.join(build, name),
        case,
        vetting.build_limit(ref.seconds, runner.time_scale(build)),
        runner_for(build).split(),
    )
    folder = os.path.join(out_dir, "%s-%d" % (name, k + 1))
    write_case(
        name,
        1,
        [dict(case, **{key: getattr(got, key) for key in ("out", "err", "status", "signal", "files")})],
        [dict(case, **ref.as_dict())],
        build,
        folder,
    )
    return Difference(
        name,
        plain_terms(name, case),
        run_difference(fixed.run(ref), fixed.run(got)),
        folder,
        run=Case.of(case).as_dict(),
        n=k + 1,
    ).as_dict()


def print_faults(kept):
    faults = 0
    for name in sorted(kept):
        for f in kept[name]["faults"]:
            faults += 1
            case = kept[name]["inputs"][f["n"] - 1]
            print("FAULT %s: input %d: %s: %s" % (name, f["n"], plain_terms(name, case), f["why"]))
            if f.get("report", "").strip():
                print(indent(f["report"], 8))
    return faults


def print_differences(results, build):
    """Each difference with its repro folder and the bisect command to run next."""
    record = compiler_record({"bin": build})
    cxx = shlex.quote(shown_path(record["compiler"])) if record.get("compiler") else "CXX"
    flags = record.get("flags") if record.get("flags") is not None else "FLAGS"
    for name in sorted(results):
        for d in map(Difference.of, results[name]["differs"]):
            print(differs_text("%s: input %d: %s" % (name, d.n, d.input), name, d, cxx, flags))


def counts(kept):
    inputs = sum(len(e["inputs"]) for e in kept.values())
    aside = sum(e["verdicts"].count("long") for e in kept.values())
    faults = sum(e["verdicts"].count("fault") for e in kept.values())
    return inputs, aside, faults
