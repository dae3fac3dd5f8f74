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
            print("\r\033[K%s: %d/%d %s" % (self.what, self.done, self.total, name[:50]), end="", file=sys.stderr,
                  flush=True)
            return
        tenths = self.done * 10 // self.total
        if tenths > self.shown:
            self.shown = tenths
            print("%s: %d/%d" % (self.what, self.done, self.total), file=sys.stderr, flush=True)

    def end(self):
        if not self.quiet and self.tty and self.total:
            print(file=sys.stderr)


NINJA_STEP = re.compile(r"^\[(\d+)/(\d+)\] ")


def run_build(command, what, cwd=None, quiet=False):
    """Runs a build command (ninja, or cmake --build through it), showing its
    progress as `what`: gives back its status and its whole output."""
    import subprocess
    progress = Progress(0, quiet, what)
    lines = []
    proc = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace")
    for line in proc.stdout:
        lines.append(line)
        m = NINJA_STEP.match(line)
        if m:
            progress.step(done=int(m.group(1)), total=int(m.group(2)))
    status = proc.wait()
    progress.end()
    return status, "".join(lines)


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


def bisect_command(program, good, bad, folder):
    """The bisect command that finds what makes the builds `good` and `bad`
    ('CXX FLAGS...') differ on the input of a repro folder."""
    import shlex
    shown = os.path.relpath(folder)
    shown = folder if shown.startswith("..") else shown
    return "tools/corpus.py bisect %s --good %s --bad %s --input %s" % (
        program, shlex.quote(good), shlex.quote(bad), shlex.quote(shown))
