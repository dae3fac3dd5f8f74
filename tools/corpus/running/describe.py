"""A run in words and hashes: its bytes escaped and cut as a case shows
them, the run in plain terms, short hashes of what it did, and what first
differs between two runs, with the bytes around it."""

import hashlib
import json

from corpus.running.records import as_record


def digest(value, length=64):
    return hashlib.sha256(json.dumps(value, sort_keys=True, ensure_ascii=True).encode()).hexdigest()[:length]


# A recorded byte string is a str of code points 0-255, or, past 1 MiB, an
# object with its first MiB ("head"), its size and a hash of all of it.
def head_of(value):
    return value if isinstance(value, str) else value["head"]


def size_of(value):
    return len(value) if isinstance(value, str) else value["size"]


def latin1(value):
    return head_of(value).encode("latin-1")


def escaped(text):
    out = []
    for ch in text:
        c = ord(ch)
        if ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ch in "\\'":
            out.append("\\" + ch)
        elif c < 0x20 or c >= 0x7F:
            out.append("\\x%02x" % c)
        else:
            out.append(ch)
    return "".join(out)


def shown(value, limit=40):
    """Bytes as a case shows them: escaped, cut after `limit` bytes with the length shown."""
    text, size = head_of(value), size_of(value)
    if size <= limit:
        return "'" + escaped(text) + "'"
    return "'%s...' (%d bytes)" % (escaped(text[:limit]), size)


def plain_terms(program, case):
    """A recorded run in plain terms: the program and its arguments, the
    invocation name, standard input and the files and directories given."""
    argv = case.get("argv") or ["./" + program]
    words = [program] + [shown(a) for a in argv[1:]]
    if argv[0] != "./" + program:
        words.append(" [invoked as %s]" % shown(argv[0]))
    if size_of(case.get("input", "")):
        words.append(" [stdin %s]" % shown(case["input"]))
    for name, value in sorted((case.get("files_in") or {}).items()):
        words.append(" [file %s: %s]" % (name, shown(value)))
    for name in case.get("dirs") or []:
        words.append(" [directory %s]" % name)
    return " ".join(words)


def part_hashes(case):
    """Short hashes of what a run did, one per part, to tell two runs apart."""
    return {
        "out": digest(case.get("out"), 16),
        "err": digest(case.get("err"), 16),
        "status": "%s/%s/%s" % (case.get("status"), case.get("signal"), case.get("timed_out")),
        "files": digest(case.get("files"), 16),
    }


def bytes_at(value, at, before=16, after=48):
    text = head_of(value)
    lo = max(0, at - before)
    piece = text[lo : at + after]
    return "'%s'%s" % (escaped(piece), "..." if at + after < len(text) else "")


def differing_bytes(what, x, y):
    """The first differing byte of two recorded byte strings, with both sides from a little before it."""
    hx, hy = head_of(x), head_of(y)
    at = next((k for k in range(min(len(hx), len(hy))) if hx[k] != hy[k]), min(len(hx), len(hy)))
    if hx == hy:  # both past 1 MiB, the same first MiB
        return "%s: the first MiB agrees; %d bytes against %d" % (what, size_of(x), size_of(y))
    return "%s differs at byte %d (%d bytes against %d):\n      %s\n  against %s" % (
        what,
        at,
        size_of(x),
        size_of(y),
        bytes_at(x, at),
        bytes_at(y, at),
    )


def run_difference(x, y):
    """What first differs between two runs (Runs or records), in plain terms."""
    x, y = as_record(x), as_record(y)
    for key in ("out", "err"):
        if x.get(key) != y.get(key):
            return differing_bytes({"out": "stdout", "err": "stderr"}[key], x.get(key, ""), y.get(key, ""))
    for key in ("status", "signal", "timed_out"):
        if x.get(key) != y.get(key):
            return "%s is %s against %s" % (key.replace("_", " "), json.dumps(x.get(key)), json.dumps(y.get(key)))
    fx, fy = x.get("files") or {}, y.get("files") or {}
    for name in sorted(set(fx) | set(fy)):
        if name not in fx or name not in fy:
            return "file %s is left on one side only" % name
        if fx[name] != fy[name]:
            return differing_bytes("file " + name, fx[name], fy[name])
    return "the runs differ in what they were given"
