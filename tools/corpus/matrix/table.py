"""What a matrix prints and writes at its end: the table of configurations
with their counts and times, the summary lines, each failing program with
its configurations and first failing case, each program that differs on a
generated input or in a variant, with the bisect command to run next;
matrix.json and the page."""
import json
import os
import shlex
import socket
import sys
import time

from corpus.builds.compiler import level_of
from corpus.console import indent, shown_path
from corpus.formats.lnt import suite_revision
from corpus.formats.reports import first_failure
from corpus.page.page import write_matrix_page
from corpus.running.records import Difference
from corpus.running.repro_folders import bisect_command
from corpus.variants.checking import print_differences as print_variant_difference


def finish(matrix):
    """The table, the failures and the differences printed, matrix.json and
    the page written; the command's status (1 when a program failed or differed)."""
    print_rows(matrix)
    print_summary(matrix)
    failing = print_failures(matrix)
    differing = print_differences(matrix)
    differing = print_variant_differences(matrix) or differing
    write_summary(matrix)
    write_matrix_page(matrix.out)
    return 1 if failing or differing else 0


def took(seconds):
    """Seconds as the summary gives them: to the tenth under ten."""
    return "%.1f s" % seconds if seconds < 10 else "%.0f s" % seconds


def differing_programs(config):
    """{program: its differences} of the programs of a configuration that do
    other than the reference on a generated input (their own or a reused verdict's)."""
    return {n: r["fuzz"]["differs"] for n, r in config.results.items() if (r.get("fuzz") or {}).get("differs")}


def print_header(matrix):
    print(
        "matrix of %s (%s): %d programs%s, in %s"
        % (
            shown_path(matrix.cxx),
            matrix.version,
            len(matrix.names),
            " (shard %d/%d)" % matrix.shard if matrix.shard else "",
            shown_path(matrix.out),
        )
    )
    if matrix.random:
        print(
            "%d option sets drawn with seed %d (%d drawn again: refused or warned about), in the form "
            "--options takes (also in %s):"
            % (
                matrix.random["count"],
                matrix.seed,
                matrix.random["redraws"],
                os.path.join(matrix.out, "drawn-options.txt"),
            )
        )
        for c in matrix.configs:
            if c.drawn:
                print("  %s: %s" % (c.name, c.flags))


def row_cells(matrix, config):
    """A configuration's cells after its name and flags."""
    failed = sum(1 for r in config.results.values() if r["failed"])
    cells = (
        len(config.results) - failed,
        failed,
        "%.1f" % config.seconds,
        "%.1f" % config.check_seconds,
        config.checked,
        config.reused,
    )
    if matrix.fuzz:
        cells += (config.fuzzed, len(differing_programs(config)), "%.1f" % config.fuzz_seconds)
    if matrix.variants:
        v = config.variants or {}
        cells += (v.get("built", "-"), len(v.get("differ", [])) if v else "-", "%.1f" % v["seconds"] if v else "-")
    return cells


def print_rows(matrix):
    """The table: a row per configuration."""
    width = max([len(c.name) for c in matrix.configs] + [6])
    shown = {c.name: c.shown if len(c.shown) <= 64 else c.shown[:60] + " ..." for c in matrix.configs}
    fwidth = max([len(v) for v in shown.values()] + [5])
    fmt = "%%-%ds  %%-%ds  %%6s  %%6s  %%8s  %%8s  %%8s  %%7s" % (width, fwidth)
    heads = ("config", "flags", "passed", "failed", "build s", "check s", "checked", "reused")
    if matrix.fuzz:
        fmt += "  %8s  %6s  %7s"
        heads += ("inputs", "differ", "fuzz s")
    if matrix.variants:
        fmt += "  %8s  %7s  %7s"
        heads += ("variants", "vdiffer", "var s")
    print_header(matrix)
    print(fmt % heads)
    for c in matrix.configs:
        print(fmt % ((c.name, shown[c.name]) + row_cells(matrix, c)))


def print_summary(matrix):
    """The lines under the table: the builds and verdicts reused, generated inputs and variants."""
    configs = matrix.configs
    checked, reused = sum(c.checked for c in configs), sum(c.reused for c in configs)
    print(
        "%d program builds: %d checked, %d reused the verdict of an identical executable (%d tests "
        "saved); building %s, checking %s"
        % (
            checked + reused,
            checked,
            reused,
            sum(c.tests_saved for c in configs),
            took(sum(c.seconds for c in configs)),
            took(sum(c.check_seconds for c in configs)),
        )
    )
    if matrix.fuzz:
        print(
            "generated inputs: %d per program (seed %d), %d run in all, judged against %s; vetting %s, "
            "fuzzing %s"
            % (
                matrix.fuzz,
                matrix.seed,
                sum(c.fuzzed for c in configs),
                matrix.reference,
                took(matrix.vet_seconds),
                took(sum(c.fuzz_seconds for c in configs)),
            )
        )
    if matrix.variants:
        made, vetted, dropped = matrix.variant_step.counts()
        done = [c.variants for c in configs if c.variants]
        print(
            "variants: %d per program (seed %d): %d made, %d vetted, %d dropped; %d built and %d case runs "
            "checked in all (%d executables took an identical one's verdict); making and vetting %s, "
            "building and checking %s"
            % (
                matrix.variants,
                matrix.seed,
                made,
                vetted,
                dropped,
                sum(v["built"] for v in done),
                sum(v["runs"] for v in done),
                sum(v["reused"] for v in done),
                took(matrix.variant_make_seconds),
                took(sum(v["seconds"] for v in done)),
            )
        )


def print_failures(matrix):
    """Each failing program with its configurations and its first failing case."""
    failing = {}
    for c in matrix.configs:
        for name, r in c.results.items():
            if r["failed"]:
                why = ("does not build:\n" + indent(r["build_failure"])) if r.get("build_failure") else first_failure(r)
                failing.setdefault(name, []).append((c.name, why))
    for name in sorted(failing):
        groups = {}
        for config_name, why in failing[name]:
            groups.setdefault(why, []).append(config_name)
        for why, config_names in groups.items():
            print("FAILED %s in %s: %s" % (name, ", ".join(config_names), why))
            print_bisects(matrix, name, config_names)
    return failing


def print_bisects(matrix, name, config_names):
    for c in matrix.configs:
        found = c.bisect.get(name) if c.name in config_names else None
        if found:
            print(
                "    bisect in %s: %s\n      (%s; %s)" % (c.name, found["finding"], found["folder"], found["command"])
            )


def print_differences(matrix):
    """Each program that does other than the reference on a generated
    input, with its configurations, the input, how, its repro folder and the
    bisect to run next."""
    differing = {}
    for c in matrix.configs:
        for name, found in differing_programs(c).items():
            first = Difference.of(found[0])
            why = "input %d: %s\n    %s" % (first.n, first.input, first.difference.replace("\n", "\n    "))
            differing.setdefault(name, {}).setdefault(why, []).append((c.name, first.repro))
    for name in sorted(differing):
        for why, places in differing[name].items():
            print(
                "DIFFERS %s in %s: %s\n    rerun: %s/run.sh"
                % (name, ", ".join(p[0] for p in places), why, shown_path(places[0][1]))
            )
            config = next(c for c in matrix.configs if c.name == places[0][0])
            if not config.pgo and level_of(config.flags) != "-O0":
                quoted = shlex.quote(shown_path(matrix.cxx))
                good = level_of(config.flags) if config.drawn else "-O0"
                print(
                    "    next:  "
                    + bisect_command(name, "%s %s" % (quoted, good), "%s %s" % (quoted, config.flags), places[0][1])
                )
            print_bisects(matrix, name, [p[0] for p in places])
    return differing


def print_variant_differences(matrix):
    """Each variant that does other than its program on one of its cases, with its configurations."""
    found = {}
    for c in matrix.configs:
        for name, r in c.results.items():
            for d in map(Difference.of, (r.get("variants") or {}).get("differs", [])):
                found.setdefault((name, d.k, d.case), (c, d.as_dict(), []))[2].append(c.name)
    for (name, _, _), (c, d, names) in sorted(found.items()):
        print_variant_difference({name: [d]}, matrix.cxx, c.flags, " in %s" % ", ".join(names))
    return bool(found)


def config_summary(matrix, c):
    return {
        "name": c.name,
        "flags": c.shown,
        "folder": matrix.folder(c),
        "build_seconds": round(c.seconds, 3),
        "check_seconds": round(c.check_seconds, 3),
        "checked": c.checked,
        "reused": c.reused,
        "tests_saved": c.tests_saved,
        "fuzzed": c.fuzzed,
        "fuzz_seconds": round(c.fuzz_seconds, 3),
        "drawn": c.drawn,
        "bisect": c.bisect,
        "variants": c.variants,
        "failed": sorted(n for n, r in c.results.items() if r["failed"]),
        "differ": sorted(differing_programs(c)),
    }


def write_summary(matrix):
    """matrix.json: the matrix's compiler, programs, host, date, revision and command, and each configuration."""
    summary = {
        "compiler": matrix.cxx,
        "compiler_version": matrix.version,
        "programs": len(matrix.names),
        "host": socket.gethostname(),
        "date": time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(matrix.started)),
        "revision": suite_revision(),
        "command": " ".join(shlex.quote(w) for w in ["tools/corpus.py"] + sys.argv[1:]),
        "shard": list(matrix.shard) if matrix.shard else None,
        "fuzz": {"inputs": matrix.fuzz, "seed": matrix.seed, "reference": matrix.reference} if matrix.fuzz else None,
        "variants": {"per_program": matrix.variants, "seed": matrix.seed} if matrix.variants else None,
        "random_options": matrix.random,
        "configs": [config_summary(matrix, c) for c in matrix.configs],
    }
    with open(os.path.join(matrix.out, "matrix.json"), "w") as f:
        json.dump(summary, f, indent=1)
        f.write("\n")
