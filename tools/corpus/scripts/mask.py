#!/usr/bin/env python3
"""mask.py PATTERNS [FILE]: the parts of an output that vary from run to run
(a clock's reading, an address) replaced by "<varies>": the text of every
group of every match of the patterns (Python regular expressions, one a
line, as the program's test file declares them). With FILE, in place; else
from standard input to standard output. Bytes are read as code points
0-255. Copied into repro folders, reduction folders and test-suite exports;
the tools import fixed_text from here."""
import re
import sys

VARIES = "<varies>"


def fixed_text(patterns, text):
    """`text` with the groups of every match of `patterns` replaced by "<varies>"."""
    spans = []
    for pattern in patterns:
        for m in re.finditer(pattern, text):
            spans += [m.span(g) for g in range(1, (m.re.groups or 0) + 1) if m.start(g) >= 0]
    out, at = [], 0
    for begin, end in sorted(spans):
        if begin < at:
            continue  # overlapping matches of two patterns: the first counts
        out += [text[at:begin], VARIES]
        at = end
    out.append(text[at:])
    return "".join(out)


def main(arguments):
    with open(arguments[0], encoding="latin-1") as f:
        patterns = [line.rstrip("\n") for line in f if line.strip()]
    if len(arguments) > 1:
        with open(arguments[1], encoding="latin-1") as f:
            text = f.read()
        with open(arguments[1], "w", encoding="latin-1") as f:
            f.write(fixed_text(patterns, text))
    else:
        sys.stdout.buffer.write(fixed_text(patterns, sys.stdin.buffer.read().decode("latin-1")).encode("latin-1"))


if __name__ == "__main__":
    main(sys.argv[1:])
