"""The source tree: its folders of programs, each program's folder, family
and source, the flags the programs are built with, and a hash of a program's
source with the project headers it includes."""

import functools
import hashlib
import os
import re


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


FOLDERS = ["echo", "file_input", "int_args", "float_args", "dispatch", "stdin_input", "string_args"]


# Labels that are not a folder or a family.
EXTRA_LABELS = ("slow", "timing", "nondeterministic", "target")


# The language and the floating-point contraction the suite's programs are
# built with; flags a user gives come after them and may change them.
PROJECT_FLAGS = ["-std=c++20", "-ffp-contract=off"]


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


def source_hash(name):
    """A hash of a program's source and every project header it includes."""
    h, todo, seen = hashlib.sha1(), [program_source(name)], set()
    while todo:
        path = todo.pop()
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        with open(path, "rb") as f:
            text = f.read()
        h.update(path.encode() + b"\0" + text)
        todo += [os.path.join(ROOT, m.decode()) for m in re.findall(rb'#include "([^"]+)"', text)]
    return h.hexdigest()
