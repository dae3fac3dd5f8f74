"""What made a build, as LNT's own runner files it with a run: the compiler
(from the build's CMakeCache.txt, else a matrix configuration's record, else
the .comment its executables carry), its full version line, its target and
the flags; the order LNT sorts runs by, from the compiler's version; and a
machine name made of the host, the compiler and the configuration."""

import json
import os
import re
import shlex
import socket
import subprocess

from corpus.builds import compiler
from corpus.builds.elf import HOST_MACHINES, first_machine, read_elf
from corpus.builds.folders import bin_programs, build_folder
from corpus.console import Failure


# The ELF machine numbers by the names LNT's cc_target starts with.
ELF_TARGETS = {number: name for name, number in HOST_MACHINES.items() if name not in ("i386", "armv7l")}


ELF_TARGETS[40] = "arm"


ON = ("ON", "TRUE", "YES", "1", "Y")


def cmake_cache(build):
    """The variables of a CMake build folder's CMakeCache.txt, {} without one."""
    path = os.path.join(build or "", "CMakeCache.txt")
    if not build or not os.path.isfile(path):
        return {}
    values = {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.match(r"^([A-Za-z_][A-Za-z0-9_.+-]*):[A-Z]+=(.*)$", line.rstrip("\n"))
            if m:
                values[m.group(1)] = m.group(2)
    return values


def cmake_record(build):
    """The compiler and flags of a CMake build: CMAKE_CXX_FLAGS with those of
    its build type, and the project's own switches that change the code."""
    cache = cmake_cache(build)
    if not cache.get("CMAKE_CXX_COMPILER"):
        return None
    build_type = cache.get("CMAKE_BUILD_TYPE", "")
    words = shlex.split(cache.get("CMAKE_CXX_FLAGS", ""))
    if build_type:
        words += shlex.split(cache.get("CMAKE_CXX_FLAGS_" + build_type.upper(), ""))
    if cache.get("CORPUS_SANITIZE", "").upper() in ON:
        words.append("-fsanitize=address,undefined")
    if cache.get("CORPUS_PGO") in ("generate", "use"):
        words.append("-fprofile-" + cache["CORPUS_PGO"])
    return {"compiler": cache["CMAKE_CXX_COMPILER"], "flags": " ".join(words)}


def matrix_record(build):
    """The compiler, its version line, the flags and the configuration a matrix
    configuration's report.json records, or None."""
    try:
        with open(os.path.join(build or "", "report.json")) as f:
            rep = json.load(f)
    except (OSError, ValueError):
        return None
    if not isinstance(rep, dict) or not rep.get("compiler"):
        return None
    return {k: rep.get(k) for k in ("compiler", "compiler_version", "flags", "config")}


def comment_line(bindir):
    """The compiler's line in the .comment section of bindir's first program:
    a clang line before GCC's (a clang++ build links GCC's start-up files)."""
    for name in bin_programs(bindir)[:1] if bindir and os.path.isdir(bindir) else []:
        elf = read_elf(os.path.join(bindir, name))
        section = next((s for s in elf.sections() if s[0] == ".comment"), None) if elf else None
        if section:
            lines = [x.decode("latin-1") for x in elf.data[section[4] : section[4] + section[5]].split(b"\0") if x]
            return next((x for x in lines if "clang" in x), lines[0] if lines else None)
    return None


def version_order(line):
    """The compiler's version (19.1.7, 12.2.0) from its version line, as LNT
    orders runs: the string split at its dots into integers."""
    line = line or ""
    m = (
        re.search(r"clang version (\d+(?:\.\d+)+)", line)
        or re.search(r"\)\s+(\d+(?:\.\d+)+)\s*$", line)
        or re.search(r"\b(\d+(?:\.\d+)+)\b", line)
    )
    return m.group(1) if m else None


def compiler_kind(line, cxx):
    text = (line or "").lower()
    if "clang" in text:
        return "clang"
    if "gcc" in text or "g++" in text or "free software foundation" in text:
        return "gcc"
    return re.sub(r"[^A-Za-z0-9.+-]", "-", os.path.basename(cxx or "")) or "unknown"


def target_of(cxx, bindir):
    """The compiler's target triple (-dumpmachine), else the ELF machine of the build's programs."""
    if cxx and compiler.target_of(cxx):
        return compiler.target_of(cxx)
    machine = first_machine(bindir) if bindir and os.path.isdir(bindir) else None
    return ELF_TARGETS.get(machine, "unknown")


def config_of(flags):
    """A configuration's name made of its flags: "-O3 -DNDEBUG" is O3_DNDEBUG, none is default."""
    words = [re.sub(r"[^A-Za-z0-9.+-]", "-", w.lstrip("-")) for w in shlex.split(flags or "")]
    return "_".join(w for w in words if w) or "default"


def compiler_record(rep):
    """The record of what made the report's build: the report's own (a
    matrix writes it), else the build's CMakeCache.txt, else the matrix
    record beside the bin folder, else the executables' .comment."""
    bindir = rep.get("bin")
    build = build_folder(bindir) if bindir else None
    if rep.get("compiler"):
        return {k: rep.get(k) for k in ("compiler", "compiler_version", "flags", "config")}
    return cmake_record(build) or matrix_record(build) or {"compiler": None, "flags": None}


def compiler_facts(rep):
    """LNT's run information of the compiler: cc_name, cc_version (its whole
    version line), cc_target, cxxflags, and the configuration and order."""
    record = compiler_record(rep)
    cxx, line = record.get("compiler"), record.get("compiler_version")
    if not line and cxx:
        try:
            line = compiler.identify(cxx)[2]
        except Failure:
            line = None
    line = line or comment_line(rep.get("bin"))
    flags, config = record.get("flags"), record.get("config")
    if not config:
        # Flags not recorded anywhere: the build is known by its folder's name.
        config = config_of(flags) if flags is not None else folder_name(rep.get("bin"))
    return {
        "cc_name": compiler_kind(line, cxx),
        "cc_version": line or "unknown",
        "cc_target": target_of(cxx, rep.get("bin")),
        "cxxflags": "unknown" if flags is None else flags,
        "config": config,
        "order": version_order(line),
    }


def folder_name(bindir):
    """The name of a build folder, or of a bin folder that is not in one."""
    path = os.path.abspath(bindir or "unknown")
    return re.sub(r"[^A-Za-z0-9.+-]", "-", os.path.basename(build_folder(path) or path)) or "unknown"


def machine_name(cc_name, config):
    """<host>__<compiler>__<configuration>: the compiler's kind without its
    version, which is the run's order, so that one host's runs of one
    configuration with clang 19 and clang 22 line up on one machine."""
    return "%s__%s__%s" % (socket.gethostname().split(".")[0], cc_name, config)


OPT_LEVEL = re.compile(r"^-O(\d+|s|z|g|fast)?$")


def compile_words(build, name):
    """The words of the command that compiled program `name` in a Ninja
    build folder (ninja -t commands), or None."""
    try:
        listed = subprocess.run(
            ["ninja", "-C", build, "-t", "commands", "bin/" + name], capture_output=True, text=True, timeout=60
        )
    except (OSError, subprocess.TimeoutExpired):
        return None
    line = next((x for x in listed.stdout.splitlines() if " -c " in x), None)
    return shlex.split(line) if line else None


def flag_warnings(bindir):
    """Warnings about the -O flags of a CMake or matrix build: a program
    compiled with two -O levels, or with one that the build type adds to flags
    the user gave."""
    build = build_folder(bindir)
    names = bin_programs(bindir)[:1] if bindir and os.path.isdir(bindir) else []
    words = compile_words(build, names[0]) if build and names else None
    if not words:
        return []
    levels = [w for w in words if OPT_LEVEL.match(w)]
    cache = cmake_cache(build)
    given = cache.get("CMAKE_CXX_FLAGS", "").strip()
    build_type = cache.get("CMAKE_BUILD_TYPE", "")
    added = cache.get("CMAKE_CXX_FLAGS_" + build_type.upper(), "").strip() if build_type else ""
    where = ""
    if cache:
        where = " (CMAKE_CXX_FLAGS gives '%s'%s)" % (
            given,
            ", the build type %s adds '%s'" % (build_type, added) if added else "",
        )
    out = []
    if len(set(levels)) > 1:
        out.append(
            "warning: %s was compiled with %s%s: the last, %s, is the level that counts"
            % (names[0], " and ".join(levels), where, levels[-1])
        )
    elif (
        given
        and added
        and any(OPT_LEVEL.match(w) for w in shlex.split(added))
        and not any(OPT_LEVEL.match(w) for w in shlex.split(given))
    ):
        out.append(
            "warning: %s was compiled with %s, which the flags given do not hold%s"
            % (names[0], " ".join(levels), where)
        )
    return out
