"""The option sets of a matrix: the default list (GCC's torture levels, LTO
and PGO), the sets of --options, their configurations and folder names, and
the llvm-profdata that merges a clang++ PGO build's profiles."""

import hashlib
import os
import re
import shlex

from corpus.builds import compiler
from corpus.console import fail


TORTURE_UNROLL = "-O3 -fomit-frame-pointer -funroll-loops"


TORTURE_MORE = "-fpeel-loops -ftracer"


def default_options(cxx, kind):
    unroll = TORTURE_UNROLL
    if all(compiler.takes(cxx, flag) for flag in TORTURE_MORE.split()):
        unroll += " " + TORTURE_MORE
    sets = ["-O0", "-O1", "-O2", unroll, "-O3 -g", "-Os"]
    if kind == "clang":
        sets.append("-Oz")
    return sets + ["-O2 -flto", "pgo"]


def read_options(text):
    """The option sets of --options: a file's lines or ';'-separated sets."""
    if os.path.isfile(text):
        with open(text) as f:
            sets = [line.split("#", 1)[0].strip() for line in f]
    else:
        sets = [s.strip() for s in text.split(";")]
    sets = [s for s in sets if s]
    if not sets:
        fail("no option sets in " + text)
    return sets


def config_name(flags, taken):
    """A folder name for an option set: its words without their dashes, joined
    by '_' ("-O3 -g" is O3_g, "" is default), unique in the matrix."""
    words = [re.sub(r"[^A-Za-z0-9.+=-]", "-", w.lstrip("-")) for w in shlex.split(flags)]
    name = "_".join(w for w in words if w) or "default"
    if len(name) > 60:
        name = name[:50] + "_" + hashlib.md5(flags.encode()).hexdigest()[:8]
    base, n = name, 2
    while name in taken:
        name, n = "%s_%d" % (base, n), n + 1
    taken.add(name)
    return name


class Config:
    def __init__(self, name, flags, shown=None, pgo=None, drawn=False):
        self.name, self.flags, self.pgo = name, flags, pgo  # pgo: None, "generate" or "use"
        self.drawn, self.bisect = drawn, {}
        self.shown = shown or flags
        self.seconds, self.broken, self.results = 0.0, {}, {}
        self.checked, self.reused, self.tests_saved = 0, 0, 0
        self.fuzzed, self.check_seconds, self.fuzz_seconds = 0, 0.0, 0.0
        self.variants = None  # what its variants did: built, runs, reused, differ, seconds


def configurations(sets, kind):
    taken, configs = set(), []
    for s in sets:
        words = shlex.split(s)
        if words and words[0] == "pgo":
            flags = " ".join(words[1:]) or "-O2"
            name = "pgo" if not words[1:] else "pgo_" + config_name(flags, set())
            name = config_name(name, taken)
            gen = "-fprofile-generate" if kind == "gcc" else "-fprofile-instr-generate"
            use = "-fprofile-use" if kind == "gcc" else "-fprofile-instr-use"
            configs.append(Config(name + "-instrumented", flags, "%s %s" % (flags, gen), pgo="generate"))
            configs.append(Config(name, flags, "%s %s" % (flags, use), pgo="use"))
        else:
            configs.append(Config(config_name(s, taken), s))
    return configs


def mangled(path):
    """A path as GCC names a profile after it in a -fprofile-generate=DIR folder."""
    return path.replace("/", "#")
