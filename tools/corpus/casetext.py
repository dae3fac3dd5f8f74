"""A recorded run in words and hashes: its bytes escaped and cut as a case
shows them, the run in plain terms, and short hashes of what it did."""
import hashlib
import json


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
        elif c < 0x20 or c >= 0x7f:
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
    return {"out": digest(case.get("out"), 16), "err": digest(case.get("err"), 16),
            "status": "%s/%s/%s" % (case.get("status"), case.get("signal"), case.get("timed_out")),
            "files": digest(case.get("files"), 16)}
