"""How a command talks to its user: notes and progress on standard error,
and the failure that stops it (its message on standard error, status 2)."""

import os
import sys


class Failure(Exception):
    """A command cannot go on; its message goes to standard error, status 2."""


def fail(message):
    raise Failure(message)


def shown_path(path):
    """A path as the user is shown it: from the current folder when it is
    under it, else as it is."""
    near = os.path.relpath(path)
    return path if near.startswith("..") else near


def say(message):
    """Progress and notes on standard error."""
    print(message, file=sys.stderr, flush=True)


class Progress:
    """How far a step has come, on standard error ("checking O2: 412/997"): on
    a terminal one line updated in place, elsewhere a line at every tenth of
    the work."""

    def __init__(self, total, quiet=False, what="running"):
        self.total, self.done, self.quiet, self.what = total, 0, quiet, what
        self.tty = sys.stderr.isatty()
        self.shown = 0  # tenths shown, off a terminal

    def step(self, name="", count=1, done=None, total=None):
        """`count` more done (or `done` of `total` in all), the last of them `name`."""
        self.done = self.done + count if done is None else done
        self.total = self.total if total is None else total
        if self.quiet or not self.total:
            return
        if self.tty:
            print(
                "\r\033[K%s: %d/%d %s" % (self.what, self.done, self.total, name[:50]),
                end="",
                file=sys.stderr,
                flush=True,
            )
            return
        tenths = self.done * 10 // self.total
        if tenths > self.shown:
            self.shown = tenths
            print("%s: %d/%d" % (self.what, self.done, self.total), file=sys.stderr, flush=True)

    def end(self):
        if not self.quiet and self.tty and self.total:
            print(file=sys.stderr)


def indent(text, lines=12):
    kept = text.strip("\n").split("\n")
    more = len(kept) - lines
    kept = kept[:lines] + (["... (%d more lines)" % more] if more > 0 else [])
    return "\n".join("    " + line for line in kept)
