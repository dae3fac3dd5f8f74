"""Variants built with a compiler and checked on their cases: each variant
that does other than its program on one of them told with its case, what
differs and a repro folder of its own source."""

import concurrent.futures
import os
import re
import shlex

from corpus.builds import ninja
from corpus.builds.elf import runner_for
from corpus.console import Progress, shown_path
from corpus.running import runner
from corpus.running.describe import head_of, plain_terms, run_difference
from corpus.running.records import Case, Difference
from corpus.running.repro_folders import differs_text
from corpus.running.repro_folders import write_case
from corpus.running.varying import Fixed
from corpus.variants import made
from corpus.variants.added import FAILED_STATUS


def build(cxx, flags, kept, sources_dir, out_dir, jobs, what="building variants", launcher=None):
    """The vetted variants, their sources written to sources_dir/<program>/<k>.cpp, built into
    out_dir/bin/<program>.v<k>: (seconds, bin folder, broken)."""
    sources = made.write_sources(kept, sources_dir)
    ninja.write_build_file(out_dir, cxx, flags, sorted(sources), launcher, sources=sources)
    seconds, broken = ninja.build(out_dir, jobs, what)
    return seconds, os.path.join(out_dir, "bin"), broken


def check(kept, bindir, jobs, quiet=False, what="checking variants"):
    """{program: ([(k, case index)] that differ, runs)} of the built variants."""
    prefix = runner_for(bindir).split()
    scale = runner.time_scale(bindir)
    found = {}
    progress = Progress(len(kept), quiet, what)
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [
            pool.submit(made.check_program, name, entry, bindir, prefix, scale) for name, entry in sorted(kept.items())
        ]
        for future in concurrent.futures.as_completed(futures):
            name, differ, ran = future.result()
            found[name] = (differ, ran)
            progress.step(name)
    progress.end()
    return found


def difference(name, entry, k, c, bindir, reference, out_dir):
    """A variant that does other than the program on one of its cases: in
    plain terms, what differs, and a repro folder with its source."""
    case = dict(entry["cases"][c], test="case %d, tied to variant %d" % (c + 1, k))
    fixed = Fixed(name)
    ref = runner.run(os.path.join(reference, name), case, 10.0)
    executable = "%s.v%d" % (name, k)
    got = runner.run(
        os.path.join(bindir, executable), case, 10.0 * runner.time_scale(bindir), runner_for(bindir).split()
    )
    text = next(v["text"] for v in entry["variants"] if v["k"] == k)
    folder = os.path.join(out_dir, "%s-v%d-case%d" % (name, k, c + 1))
    write_case(
        name,
        1,
        [dict(case, **{key: getattr(got, key) for key in ("out", "err", "status", "signal", "files")})],
        [dict(case, **ref.as_dict())],
        bindir,
        folder,
        executable=executable,
        source=text,
    )
    told = run_difference(fixed.run(ref), fixed.run(got))
    err = head_of(got.err)
    failed = re.search(r"added check \d+ failed", err)
    if failed and got.status == FAILED_STATUS:
        told = "the added code's own check failed (%s, status %d)\n%s" % (failed.group(0), got.status, told)
    return Difference(
        name,
        plain_terms(name, case),
        told,
        folder,
        run=Case.of(case).as_dict(),
        k=k,
        case=c + 1,
        done=next(v["done"] for v in entry["variants"] if v["k"] == k),
    ).as_dict()


def differences(found, kept, bindir, reference, out_dir):
    return {
        name: [difference(name, kept[name], k, c, bindir, reference, out_dir) for k, c in differ]
        for name, (differ, _) in found.items()
        if differ
    }


def print_differences(listed, cxx, flags, where=""):
    quoted = shlex.quote(shown_path(cxx))
    for name in sorted(listed):
        for d in map(Difference.of, listed[name]):
            head = "%s%s: variant %d (%s) on case %d: %s" % (name, where, d.k, "; ".join(d.done), d.case, d.input)
            print(differs_text(head, name, d, quoted, flags))


def counts(kept):
    made = sum(len(e["variants"]) + len(e["dropped"]) for e in kept.values())
    vetted = sum(len(e["variants"]) for e in kept.values())
    return made, vetted, made - vetted
