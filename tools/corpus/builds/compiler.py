"""A compiler: what it is (g++ or clang++, its version, its target), which
options it takes, the llvm-profdata of its version, and the option sets
drawn from its own optimisation options (g++: the flags of -Q
--help=optimizers and a few --params; clang++: the -f options its --help
lists and a few -mllvm switches; both: a -march level the machine can run),
each on a drawn -O level; a set the compiler refuses or warns about is drawn
again, and the same seed and compiler draw the same sets."""

import functools
import os
import random
import re
import shlex
import shutil
import subprocess
import tempfile

from corpus.builds import compiler
from corpus.console import fail
from corpus.tree import PROJECT_FLAGS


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
        proc = subprocess.run(
            [cxx, "-Werror"] + shlex.split(flags) + [src, "-o", os.path.join(d, "probe")],
            capture_output=True,
            text=True,
        )
        return proc.returncode == 0 and not proc.stderr.strip()


def compile_command(command):
    """A compile command given as 'CXX FLAGS...' as a list, the compiler made
    absolute when it is a path, with the project's flags before the given ones."""
    words = shlex.split(command)
    if not words:
        fail("an empty compile command")
    if "/" in words[0]:
        words[0] = os.path.abspath(words[0])
    return words[:1] + PROJECT_FLAGS + words[1:]


def llvm_profdata(cxx, major):
    """The llvm-profdata of the same LLVM version as clang++ `cxx`."""
    here = os.path.dirname(os.path.realpath(shutil.which(cxx) or cxx))
    candidates = [os.path.join(here, "llvm-profdata")]
    if major:
        candidates += [shutil.which("llvm-profdata-%d" % major) or "", "/usr/lib/llvm-%d/bin/llvm-profdata" % major]
    for c in candidates:
        if c and os.access(c, os.X_OK):
            return c
    plain = shutil.which("llvm-profdata")
    if plain:
        shown = subprocess.run([plain, "--version"], capture_output=True, text=True).stdout
        if major is None or re.search(r"LLVM version %d\." % major, shown):
            return plain
    fail("no llvm-profdata of LLVM %s for %s (Debian package llvm-%s)" % (major, cxx, major))


LEVELS = ["-O1", "-O2", "-O3", "-Os"]


# g++ flags never drawn: a licence to change floating-point results or to
# load speculatively, a change of the ABI or of what the build links, output
# of the compiler's own, or a need for what the build does not give
# (profiles, a patching scheme, threads).
NEVER = re.compile(
    r"^-f(no-)?(fast-math|associative-math|reciprocal-math|finite-math-only|signed-zeros|"
    r"unsafe-math-optimizations|cx-limited-range|cx-fortran-rules|single-precision-constant|"
    r"math-errno|rounding-math|signaling-nans|trapping-math|excess-precision|fp-contract|"
    r"fp-int-builtin-inexact|errno-math|pack-struct|short-enums|short-wchar|stack-check|live-patching|"
    r"patchable-function-entry|tree-parallelize-loops|branch-probabilities|auto-profile|profile-.*|"
    r"sched-stalled-insns.*|fixed-.*|call-saved-.*|call-used-.*|instrument-functions|"
    r"asynchronous-unwind-tables|unwind-tables|exceptions|non-call-exceptions|"
    r"delete-dead-exceptions|var-tracking.*|split-stack|stack-protector.*|trapv|"
    r"semantic-interposition|ipa-.*-clone|keep-.*|reorder-blocks-and-partition|reg-struct-return|"
    r"pcc-struct-return|sched-s[p]ec-load-dangerous|opt-info|save-optimization-record|"
    r"handle-exceptions|vpt)$"
)


# Parameters of loops and inlining drawn for g++, with the ranges drawn
# within where its --help=params gives none.
PARAMS = {
    "max-unroll-times": (1, 32),
    "max-unrolled-insns": (1, 800),
    "max-peel-times": (1, 64),
    "max-completely-peel-times": (1, 64),
    "max-completely-peeled-insns": (1, 800),
    "max-inline-insns-auto": (1, 100),
    "max-inline-insns-single": (1, 400),
    "inline-unit-growth": (0, 200),
    "early-inlining-insns": (0, 50),
    "max-average-unrolled-insns": (1, 400),
    "min-vect-loop-bound": (0, 16),
    "vect-max-version-for-alias-checks": (0, 40),
    "max-peel-branches": (0, 64),
    "inline-min-speedup": (0, 100),
}


# clang++'s -f options of optimisation, drawn where its --help lists them.
CLANG_FLAGS = [
    "vectorize",
    "slp-vectorize",
    "unroll-loops",
    "inline-functions",
    "inline-hint-functions",
    "strict-aliasing",
    "omit-frame-pointer",
    "jump-tables",
    "merge-all-constants",
    "strict-enums",
    "wrapv",
    "delete-null-pointer-checks",
    "zero-initialized-in-bss",
    "optimize-sibling-calls",
    "finite-loops",
    "loop-interchange",
    "experimental-loop-fusion",
    "data-sections",
    "function-sections",
    "plt",
    "common",
    "strict-vtable-pointers",
    "builtin",
    "unique-section-names",
    "strict-return",
    "split-machine-functions",
    "stack-clash-protection",
]


# -mllvm switches of the loop and vectoriser passes, with the values drawn.
# A forced vector width or interleave count above 1 is taken as the loop's own
# vectorisation hint, which lets the vectoriser reorder a floating-point sum
# (other results, as -ffast-math gives): only 1, which keeps loops scalar.
LLVM_SWITCHES = [
    ("unroll-threshold", [0, 50, 150, 300, 1000]),
    ("unroll-count", [2, 3, 4, 8]),
    ("unroll-runtime", None),
    ("unroll-allow-partial", None),
    ("force-vector-width", [1]),
    ("force-vector-interleave", [1]),
    ("vectorizer-maximize-bandwidth", None),
    ("enable-interleaved-mem-accesses", None),
    ("enable-loopinterchange", None),
    ("enable-unroll-and-jam", None),
    ("enable-loop-distribute", None),
    ("extra-vectorizer-passes", None),
    ("slp-threshold", [-10, -2, 0, 2, 10]),
    ("inline-threshold", [0, 25, 225, 1000]),
    ("enable-loop-flatten", None),
    ("enable-loop-versioning-licm", None),
    ("enable-gvn-hoist", None),
    ("enable-gvn-sink", None),
    ("enable-dfa-jump-thread", None),
]


# What a drawn set must never hold: leave to give other floating-point results.
FP_LICENCE = re.compile(
    r"fast-math|-ffp-contract|-fexcess-precision|unsafe-math|associative-math|reciprocal-math|"
    r"finite-math|-fno-signed-zeros|-fno-trapping-math|force-vector-(width|interleave)=([2-9]|\d\d)"
)


# What the x86-64 levels need of the machine, by /proc/cpuinfo's flags.
MARCH_NEEDS = {
    "x86-64": [],
    "x86-64-v2": ["ssse3", "sse4_1", "sse4_2", "popcnt", "cx16"],
    "x86-64-v3": ["avx", "avx2", "bmi1", "bmi2", "fma", "f16c", "movbe", "lzcnt"],
    "x86-64-v4": ["avx512f", "avx512bw", "avx512cd", "avx512dq", "avx512vl"],
}


MARCH_OTHER = {"aarch64": ["armv8-a", "armv8.1-a", "armv8.2-a"]}


# What a drawn set is tried on: loops, calls, text and numbers, as the suite's programs have.
PROBE = r"""#include <cstdio>
#include <cstdlib>
#include <cstring>
static int digits(long long v) { int n = 1; while (v /= 10) ++n; return n; }
int main(int argc, char* argv[]) {
    char buf[64] = "";
    long long sum = 0;
    for (int i = 1; i < argc; ++i) {
        sum += strtoll(argv[i], nullptr, 10);
        strncat(buf, argv[i], sizeof buf - strlen(buf) - 1);
    }
    double mean = argc > 1 ? static_cast<double>(sum) / (argc - 1) : 0.0;
    printf("%s %lld %d %.2f\n", buf, sum, digits(sum), mean);
    return 0;
}
"""


@functools.lru_cache(maxsize=None)
def cpu_flags():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("flags"):
                    return frozenset(line.split(":", 1)[1].split())
    except OSError:
        pass
    return frozenset()


@functools.lru_cache(maxsize=None)
def target_of(cxx):
    try:
        return subprocess.run([cxx, "-dumpmachine"], capture_output=True, text=True, timeout=60).stdout.strip()
    except (OSError, subprocess.TimeoutExpired):
        return ""


def march_levels(cxx):
    """The -march levels the programs of `cxx` can run here (natively, or under their emulator)."""
    target = target_of(cxx)
    if target.startswith("x86_64") and os.uname().machine == "x86_64":
        return [level for level, needs in MARCH_NEEDS.items() if all(n in cpu_flags() for n in needs)]
    for arch, levels in MARCH_OTHER.items():
        if target.startswith(arch):
            return levels
    return []


def gcc_flags(cxx, level):
    """{flag: its choices}: g++'s optimisation flags at `level` (on/off for a
    plain flag, the values listed for one that takes a value)."""
    listed = subprocess.run([cxx, level, "-Q", "--help=optimizers"], capture_output=True, text=True).stdout
    flags = {}
    for line in listed.splitlines():
        m = re.match(r"^\s+(-f[\w-]+)(=?)(\[[^\]]*\]|<[^>]*>)?\s", line + " ")
        if not m or NEVER.match(m.group(1)):
            continue
        flag, valued, choices = m.groups()
        if not valued:
            flags[flag] = [flag, "-fno-" + flag[2:]]
        elif choices and choices.startswith("["):
            flags[flag] = ["%s=%s" % (flag, c) for c in choices[1:-1].split("|") if c]
        elif choices and re.fullmatch(r"<\d+,\d+>", choices):
            lo, hi = (int(x) for x in choices[1:-1].split(","))
            flags[flag] = ["%s=%d" % (flag, v) for v in sorted({lo, hi, (lo + hi) // 2})]
        elif flag.startswith("-falign-"):
            flags[flag] = ["%s=%d" % (flag, v) for v in (1, 8, 32, 64)]
    return flags


def gcc_params(cxx):
    """[(name, low, high)]: the drawn parameters g++ knows, within their ranges."""
    listed = subprocess.run([cxx, "--help=params"], capture_output=True, text=True).stdout
    found = []
    for name, (lo, hi) in sorted(PARAMS.items()):
        m = re.search(r"--param=%s=(?:<(\d+),(\d+)>)?" % re.escape(name), listed)
        if m:
            if m.group(1):
                lo, hi = max(lo, int(m.group(1))), min(hi, int(m.group(2)))
            if lo <= hi:
                found.append((name, lo, hi))
    return found


def clang_flags(cxx):
    """{name: [on, off]} of CLANG_FLAGS whose forms clang++'s --help lists and
    that it takes without a word."""
    listed = subprocess.run([cxx, "--help"], capture_output=True, text=True).stdout
    flags = {}
    for name in CLANG_FLAGS:
        forms = [f for f in ("-f" + name, "-fno-" + name) if re.search(r"^\s+%s\b" % re.escape(f), listed, re.M)]
        if forms and all(compiler.takes(cxx, f) for f in forms):
            flags["-f" + name] = sorted(
                set(forms + ["-f" + name, "-fno-" + name])
                & set(f for f in ("-f" + name, "-fno-" + name) if compiler.takes(cxx, f))
            )
    return flags


def llvm_switches(cxx):
    """[[forms]]: the -mllvm switches clang++ takes, each with its drawn values."""
    found = []
    for name, values in LLVM_SWITCHES:
        forms = ["-mllvm -%s" % name] if values is None else ["-mllvm -%s=%d" % (name, v) for v in values]
        if compiler.takes(cxx, forms[0]):
            found.append(forms)
    return found


class Pools:
    """What a compiler lets a set be drawn from, found once."""

    def __init__(self, cxx, kind):
        self.cxx, self.kind = cxx, kind
        self.marches = march_levels(cxx)
        self.levels = {}
        if kind == "gcc":
            self.params = gcc_params(cxx)
        else:
            self.flags, self.switches = clang_flags(cxx), llvm_switches(cxx)

    @classmethod
    def given(cls, kind, marches=(), levels=None, params=(), flags=None, switches=()):
        """Pools as stated, no compiler asked: `levels` maps a level to g++'s
        flags at it (flag -> its forms), `flags` clang++'s, `switches` LLVM's
        (a list of forms each)."""
        pools = cls.__new__(cls)
        pools.cxx, pools.kind, pools.marches = None, kind, list(marches)
        pools.levels, pools.params = dict(levels or {}), list(params)
        pools.flags, pools.switches = dict(flags or {}), list(switches)
        return pools

    def gcc_flags(self, level):
        if level not in self.levels:
            self.levels[level] = gcc_flags(self.cxx, level)
        return self.levels[level]

    def draw(self, rng):
        """One option set: a level, then drawn flags, parameters or switches, and a -march level."""
        level = rng.choice(LEVELS)
        words = [level]
        if self.kind == "gcc":
            flags = self.gcc_flags(level)
            for flag in rng.sample(sorted(flags), min(len(flags), rng.randint(3, 12))):
                words.append(rng.choice(flags[flag]))
            for name, lo, hi in rng.sample(self.params, min(len(self.params), rng.randint(0, 2))):
                words.append("--param=%s=%d" % (name, rng.randint(lo, hi)))
        else:
            for name in rng.sample(sorted(self.flags), min(len(self.flags), rng.randint(2, 8))):
                words.append(rng.choice(self.flags[name]))
            for forms in rng.sample(self.switches, min(len(self.switches), rng.randint(0, 2))):
                words.append(rng.choice(forms))
        if self.marches:
            words.append("-march=" + rng.choice(self.marches))
        return " ".join(words)


@functools.lru_cache(maxsize=None)
def accepts(cxx, flags):
    """Whether the compiler builds the probe with these flags (after the
    suite's own) without refusing them or a word of warning."""
    with tempfile.TemporaryDirectory(prefix="corpus-draw-") as d:
        src = os.path.join(d, "probe.cpp")
        with open(src, "w") as f:
            f.write(PROBE)
        done = subprocess.run(
            [cxx] + PROJECT_FLAGS + shlex.split(flags) + ["-Werror", src, "-o", os.path.join(d, "probe")],
            capture_output=True,
            text=True,
        )
        return done.returncode == 0 and not done.stderr.strip()


def draw(cxx, count, seed):
    """(sets, redraws): `count` distinct option sets for the compiler `cxx`,
    the same for the same seed and compiler version, each accepted without
    a warning; redraws counts the sets drawn again."""
    kind, _, version = compiler.identify(cxx)
    if kind not in ("gcc", "clang"):
        fail("drawn option sets need g++ or clang++; %s is neither (%s)" % (cxx, version))
    pools = Pools(cxx, kind)
    rng = random.Random("%d:%s" % (seed, version))
    sets, redraws = [], 0
    while len(sets) < count:
        flags = pools.draw(rng)
        if flags not in sets and accepts(cxx, flags):
            sets.append(flags)
            continue
        redraws += 1
        if redraws > 20 * count + 20:
            fail("%s refuses or warns about nearly every set drawn (%d redrawn), the last: %s" % (cxx, redraws, flags))
    return sets, redraws


def level_of(flags):
    """The -O level a drawn set stands on."""
    return next((w for w in shlex.split(flags) if re.fullmatch(r"-O[0-3sz]?", w)), "-O2")
