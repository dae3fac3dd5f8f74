r"""The parts of a program's output that vary from run to run (a reading of
the clock, an address, a random number), as its test file declares them on
a line of its own, where the tests read them too:

    HARNESS_VARIES(timed_argument_sum, R"(Time taken: ([0-9]+\.[0-9]{6})s\n)");

The text of each group of the pattern varies; the rest is fixed. A run with
its varying parts replaced by "<varies>" is what every correct build of the
program gives, on every run."""

import functools
import glob
import hashlib
import json
import os
import re

from corpus.running.records import as_record
from corpus.scripts.mask import VARIES, fixed_text
from corpus.tree import ROOT


DECLARATION = re.compile(r'^HARNESS_VARIES\((\w+),\s*R"\((.*)\)"\);?\s*$')


# What a run did, every part of which a correct build must repeat.
PARTS = ("out", "err", "status", "signal", "timed_out", "files")


# Of a program whose output is about the target it was built for, and that
# declares no varying part: its status alone.
TARGET_PARTS = ("status", "signal", "timed_out")


@functools.lru_cache(maxsize=None)
def declarations():
    """{program: [its patterns]} from every test file of the tree."""
    found = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "*", "*.cpp"))):
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = DECLARATION.match(line.strip())
                if m:
                    found.setdefault(m.group(1), []).append(m.group(2))
    return found


class Fixed:
    """What every correct build of a program repeats of a run: all of it, but
    the varying parts its test file declares (or, for a program whose output
    is about the target and that declares none, its status)."""

    def __init__(self, program, labels=()):
        self.program = program
        self.patterns = declarations().get(program, [])
        self.parts = TARGET_PARTS if "target" in labels and not self.patterns else PARTS

    def run(self, record):
        """The run (a Run or a record) as a record, its varying parts replaced;
        bytes past 1 MiB are kept as they were recorded."""
        record = as_record(record)
        if not self.patterns:
            return record
        masked = dict(record)
        for key in ("out", "err"):
            if isinstance(record.get(key), str):
                masked[key] = fixed_text(self.patterns, record[key])
        return masked

    def digest(self, record):
        """A hash of what of the run is fixed."""
        masked = self.run(record)
        return hashlib.sha1(json.dumps([masked.get(p) for p in self.parts], sort_keys=True).encode()).hexdigest()[:20]

    def varies_only(self, record):
        """Whether the run printed nothing but varying parts (and printed some)."""
        if not self.patterns:
            return False
        texts = [self.run(record).get(key) for key in ("out", "err")]
        return any(VARIES in t for t in texts if isinstance(t, str)) and all(
            isinstance(t, str) and not t.replace(VARIES, "") for t in texts
        )
