"""What a program's cases run, statement by statement, measured with gcov:
the source, every statement of it put on a line of its own, built with g++
--coverage at -O0, each case run alone, and a statement counted as run in a
case when its first line ran there (a line that ran only in part counts as
run: a statement is taken as never run only when no code of its lines ran).
A statement none of whose lines gcov knows code on (a function the build
left out) is unknown: neither run nor never run."""

import bisect as bisection
import json
import os
import shutil
import subprocess

from corpus.console import fail
from corpus.running import runner
from corpus.tree import PROJECT_FLAGS, ROOT


def gcov():
    found = shutil.which("gcov")
    if not found:
        fail("measuring what the cases run needs gcov (Debian package gcc)")
    return found


def instrumented(source, work):
    """The source built to count what runs, in `work`; None when it does not build."""
    out = os.path.join(work, "counted")
    done = subprocess.run(
        ["g++"] + PROJECT_FLAGS + ["-O0", "--coverage", "-I" + ROOT, source, "-o", out],
        cwd=work,
        capture_output=True,
        text=True,
    )
    return out if done.returncode == 0 else None


def line_counts(work, source):
    """{line: count} of `source` from the counts the last run left in `work`,
    which are then removed; None when the run left none."""
    data = [os.path.join(work, f) for f in os.listdir(work) if f.endswith(".gcda")]
    if not data:
        return None
    done = subprocess.run([gcov(), "--json-format", "--stdout"] + data, cwd=work, capture_output=True, text=True)
    for path in data:
        os.remove(path)
    if done.returncode != 0:
        return None
    counts = {}
    for document in done.stdout.splitlines():
        for f in json.loads(document).get("files", []):
            if os.path.basename(f["file"]) == os.path.basename(source):
                for line in f["lines"]:
                    counts[line["line_number"]] = counts.get(line["line_number"], 0) + line["count"]
    return counts


def one_a_line(text, starts):
    """The text with a line break before each statement, and a function from
    an offset of `text` to its line in the new text."""
    breaks = sorted(set(starts))
    out, at = [], 0
    for start in breaks:
        out += [text[at:start], "\n"]
        at = start
    out.append(text[at:])
    newlines = [0] + [i + 1 for i, c in enumerate(text) if c == "\n"]

    def line(offset):
        return bisection.bisect_right(newlines, offset) + bisection.bisect_right(breaks, offset)

    return "".join(out), line


def case_coverage(source, text, spans, runs, work, timeout=5.0):
    """(for each run, a recorded case, the set of indices of the statements,
    their (start, end) offsets, of which some line ran, or None for a run that
    could not be measured (it did not end by itself, or wrote no counts); the
    set of statements of which gcov knows no line; the most times each
    statement's first line ran in one case); None when the source does not
    build so."""
    measured, line = one_a_line(text, [start for start, _ in spans])
    lines = [range(line(start), line(max(start, end - 1)) + 1) for start, end in spans]
    source = os.path.join(work, "one-a-line.cpp")
    with open(source, "w") as f:
        f.write(measured)
    binary = instrumented(source, work)
    if binary is None:
        return None
    found, known, most = [], set(), [0] * len(spans)
    for case in runs:
        got = runner.run(binary, case, timeout)
        counts = line_counts(work, source)
        if counts is None or got.timed_out or got.signal:
            found.append(None)
            continue
        known.update(counts)
        found.append({i for i, span in enumerate(lines) if any(counts.get(n, 0) > 0 for n in span)})
        most = [max(m, counts.get(span[0], 0)) for m, span in zip(most, lines)]
    unknown = {i for i, span in enumerate(lines) if not any(n in known for n in span)}
    return found, unknown, most
