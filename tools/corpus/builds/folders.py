"""Build folders: the bin folder of a build, its programs, the compile and
link times Ninja logged, a program's facts as a report records them, and a
build's fingerprint."""

import hashlib
import os
import re

from corpus.builds.elf import code_hash, text_size
from corpus.console import fail
from corpus.tree import program_sources, selected


def bin_folder(path):
    if os.path.isdir(os.path.join(path, "bin")):
        return os.path.abspath(os.path.join(path, "bin"))
    if os.path.isdir(path):
        return os.path.abspath(path)
    fail("no such build folder: " + path)


def build_folder(bindir):
    """The build folder a bin folder belongs to (where .ninja_log is), or None."""
    parent = os.path.dirname(os.path.abspath(bindir))
    return parent if os.path.basename(os.path.abspath(bindir)) == "bin" else None


def ninja_times(build):
    """Program name -> (compile seconds, link seconds), from the .ninja_log of
    the build folder `build` (a CMake or matrix build): each object's and each
    executable's last logged command. {} when there is no log."""
    path = os.path.join(build, ".ninja_log") if build else None
    if not path or not os.path.isfile(path):
        return {}
    compiled, linked = {}, {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            start, end, target = int(parts[0]), int(parts[1]), parts[3]
            seconds = (end - start) / 1000.0
            if target.startswith("bin/"):
                linked[target[4:]] = seconds
                continue
            # obj/<name>.o (a matrix build) or CMakeFiles/<name>.dir/<folder>/<family>/<name>.cpp.o (CMake)
            m = re.match(r"^(?:obj/([^/]+)\.o|CMakeFiles/([^/]+)\.dir/.*\.cpp\.o)$", target)
            if m:
                compiled[m.group(1) or m.group(2)] = seconds
    return {n: (compiled.get(n), linked[n]) for n in linked}


def program_facts(bindir, name, times=None):
    """What a report records of a program's executable: its size, .text size,
    code hash, and the compile and link times the build logged."""
    path = os.path.join(bindir, name)
    compile_time, link_time = (times or {}).get(name, (None, None))
    return {
        "size": os.path.getsize(path) if os.path.exists(path) else None,
        "text_size": text_size(path),
        "code_hash": code_hash(path),
        "compile_time": compile_time,
        "link_time": link_time,
    }


def bin_programs(bindir, only=None):
    """The programs of the suite in a bin folder (every file named after one of its sources)."""
    names = [n for n in sorted(os.listdir(bindir)) if n in program_sources()]
    return selected(names, only)


def build_fingerprint(bindir, names=None):
    """What makes two reports reports of the same build: the md5 of every
    program's name and code hash in the bin folder (or of `names`, for a
    build of only some programs), whichever programs a report ran."""
    h = hashlib.md5()
    for name in sorted(names) if names is not None else bin_programs(bindir):
        h.update(("%s %s\n" % (name, code_hash(os.path.join(bindir, name)))).encode())
    return h.hexdigest()
