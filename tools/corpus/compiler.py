"""A compiler under test: what it is (g++ or clang++, its version), which
options it takes, and a build of the suite's programs with it into a folder of
its own through Ninja (compile and link as separate steps, so that the
.ninja_log keeps each program's compile and link times)."""
import functools
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time

from .common import PROJECT_FLAGS, ROOT, fail, program_sources, run_build


def absolute_compiler(word):
    """A compiler given by path made absolute; one given by name stays a name."""
    return os.path.abspath(word) if "/" in word else word


@functools.lru_cache(maxsize=None)
def identify(cxx):
    """(kind, major version, first line of --version): kind is "gcc", "clang" or "other"."""
    try:
        text = subprocess.run([cxx, "--version"], capture_output=True, text=True, timeout=60).stdout
    except (OSError, subprocess.TimeoutExpired) as e:
        fail("cannot run the compiler %s: %s" % (cxx, e))
    first = text.splitlines()[0] if text else ""
    if "clang" in text.lower().split("\n")[0] or "clang version" in text:
        m = re.search(r"clang version (\d+)", text)
        return "clang", int(m.group(1)) if m else None, first
    if "Free Software Foundation" in text or re.search(r"\b(g\+\+|gcc|GCC)\b", first):
        m = re.search(r"\)\s+(\d+)\.", first) or re.search(r"\b(\d+)\.\d+\.\d+", first)
        return "gcc", int(m.group(1)) if m else None, first
    return "other", None, first


@functools.lru_cache(maxsize=None)
def takes(cxx, flags):
    """Whether the compiler takes these flags without a word of complaint."""
    with tempfile.TemporaryDirectory(prefix="corpus-probe-") as d:
        src = os.path.join(d, "probe.cpp")
        with open(src, "w") as f:
            f.write("int main() { return 0; }\n")
        proc = subprocess.run([cxx, "-Werror"] + shlex.split(flags) + [src, "-o", os.path.join(d, "probe")],
                              capture_output=True, text=True)
        return proc.returncode == 0 and not proc.stderr.strip()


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
