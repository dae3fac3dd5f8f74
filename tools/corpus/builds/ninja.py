"""Builds of the suite's programs through Ninja: a build file of one
compiler and option set (compile and link as separate steps, so that the
.ninja_log keeps each program's compile and link times), and a build run
with its progress shown."""

import os
import re
import shlex
import shutil
import subprocess
import time

from corpus.console import Progress, fail
from corpus.tree import PROJECT_FLAGS, ROOT, program_sources


NINJA_STEP = re.compile(r"^\[(\d+)/(\d+)\] ")


def run_build(command, what, cwd=None, quiet=False):
    """Runs a build command (ninja, or cmake --build through it), showing its
    progress as `what`: gives back its status and its whole output."""
    progress = Progress(0, quiet, what)
    lines = []
    proc = subprocess.Popen(
        command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace"
    )
    for line in proc.stdout:
        lines.append(line)
        m = NINJA_STEP.match(line)
        if m:
            progress.step(done=int(m.group(1)), total=int(m.group(2)))
    status = proc.wait()
    progress.end()
    return status, "".join(lines)


def ninja_escape(text):
    return text.replace("$", "$$").replace(" ", "$ ").replace(":", "$:").replace("\n", "$\n")


def write_build_file(folder, cxx, flags, names, launcher=None, per_program=None, sources=None):
    """Writes folder/build.ninja: every program of `names` compiled to
    obj/<name>.o and linked to bin/<name> by `cxx` with the suite's flags and
    then `flags`; per_program(name) gives more flags for one program.
    `sources` (name -> path) names sources other than the programs' own."""
    paths = {n: s[2] for n, s in program_sources().items()} if sources is None else sources
    compiler = shutil.which(cxx) or cxx
    compiler_file = os.path.realpath(compiler)
    cxx_words = " ".join(shlex.quote(w) for w in [compiler])
    launch = " ".join(shlex.quote(w) for w in shlex.split(launcher)) + " " if launcher else ""
    lines = [
        "# Written by tools/corpus.py: the suite's programs built by one compiler with one option set.",
        "ninja_required_version = 1.5",
        "cxx = " + cxx_words.replace("$", "$$"),
        "flags = " + " ".join(shlex.quote(w) for w in PROJECT_FLAGS + shlex.split(flags)).replace("$", "$$"),
        "root = " + ninja_escape(ROOT),
        "rule cxx",
        "  command = %s$cxx $flags $extra -I$root -MD -MF $out.d -c $in -o $out" % launch.replace("$", "$$"),
        "  depfile = $out.d",
        "  deps = gcc",
        "  description = compiling $out",
        "rule link",
        "  command = $cxx $flags $extra $in -o $out",
        "  description = linking $out",
    ]
    implicit = " | " + ninja_escape(compiler_file) if os.path.isfile(compiler_file) else ""
    for name in names:
        extra = per_program(name) if per_program else ""
        lines.append("build obj/%s.o: cxx %s%s" % (name, ninja_escape(paths[name]), implicit))
        if extra:
            lines.append("  extra = " + extra.replace("$", "$$"))
        lines.append("build bin/%s: link obj/%s.o%s" % (name, name, implicit))
        if extra:
            lines.append("  extra = " + extra.replace("$", "$$"))
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "build.ninja")
    text = "\n".join(lines) + "\n"
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w") as f:
            f.write(text)


def build(folder, jobs, what="building"):
    """Runs ninja in folder, going on past programs that do not build, its
    progress shown as `what`: gives back the seconds it took and {program: the
    compiler's message} for those that failed."""
    ninja = shutil.which("ninja") or shutil.which("ninja-build")
    if not ninja:
        fail("ninja is not installed (Debian package ninja-build)")
    start = time.monotonic()
    status, output = run_build([ninja, "-C", folder, "-k", "0", "-j", str(max(1, jobs))], what)
    seconds = time.monotonic() - start
    broken = {}
    if status != 0:
        current = None
        for line in output.splitlines():
            m = re.match(r"^FAILED: (?:obj/(\S+)\.o|bin/(\S+))", line)
            if m:
                current = m.group(1) or m.group(2)
                broken[current] = []
            elif current and not line.startswith("["):
                broken[current].append(line)
            elif line.startswith("["):
                current = None
        broken = {n: "\n".join(lines[1:]).strip()[:2000] for n, lines in broken.items()}
        if not broken:
            fail("ninja failed in %s:\n%s" % (folder, output[-2000:]))
    return seconds, broken
