"""What every command shares: the source tree, its folders and programs, and
how a command gives up."""
import functools
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["echo", "file_input", "int_args", "float_args", "dispatch", "stdin_input", "string_args"]
# Labels that are not a folder or a family.
EXTRA_LABELS = ("slow", "timing", "nondeterministic", "target")

# The language and the floating-point contraction the suite's programs are
# built with; flags a user gives come after them and may change them.
PROJECT_FLAGS = ["-std=c++20", "-ffp-contract=off"]


class Failure(Exception):
    """A command cannot go on; its message goes to standard error, status 2."""


def fail(message):
    raise Failure(message)


def say(message):
    """Progress and notes on standard error."""
    print(message, file=sys.stderr, flush=True)


class Progress:
    """[done/total] on standard error: on one line on a terminal, every 100 otherwise."""

    def __init__(self, total, quiet=False, what="programs run"):
        self.total, self.done, self.quiet, self.what = total, 0, quiet, what
        self.tty = sys.stderr.isatty()

    def step(self, name):
        self.done += 1
        if self.quiet:
            return
        if self.tty:
            print("\r[%d/%d] %-50s" % (self.done, self.total, name), end="", file=sys.stderr, flush=True)
        elif self.done % 100 == 0 or self.done == self.total:
            print("[%d/%d] %s" % (self.done, self.total, self.what), file=sys.stderr, flush=True)

    def end(self):
        if not self.quiet and self.tty and self.total:
            print(file=sys.stderr)


def indent(text, lines=12):
    kept = text.strip("\n").split("\n")
    more = len(kept) - lines
    kept = kept[:lines] + (["... (%d more lines)" % more] if more > 0 else [])
    return "\n".join("    " + line for line in kept)


@functools.lru_cache(maxsize=None)
def program_sources():
    """Program name -> (its folder, its family, the path of its source), in one walk of the tree."""
    sources = {}
    for folder in FOLDERS:
        base = os.path.join(ROOT, folder)
        for family in sorted(os.listdir(base)) if os.path.isdir(base) else []:
            if not os.path.isdir(os.path.join(base, family)):
                continue
            for source in sorted(os.listdir(os.path.join(base, family))):
                if source.endswith(".cpp"):
                    sources[source[:-4]] = (folder, family, os.path.join(base, family, source))
    return sources


def folder_of(name):
    return program_sources().get(name, ("", "", None))[0]


def family_of(name):
    return program_sources().get(name, ("", "", None))[1]


def program_source(name):
    return program_sources().get(name, ("", "", None))[2]


def selected(names, only):
    """The names that match the regular expression `only` (all when None)."""
    return [n for n in names if not only or re.search(only, n)]
