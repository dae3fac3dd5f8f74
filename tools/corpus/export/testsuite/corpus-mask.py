#!/usr/bin/env python3
"""corpus-mask.py PATTERNS < OUTPUT > FIXED: the output with the text of every
group of every match of the patterns (Python regular expressions, one a line,
as the program's test file declares the parts of its output that vary from
run to run) replaced by <varies>; a case's reference output is masked alike."""
import re
import sys


def fixed_text(patterns, text):
    spans = []
    for pattern in patterns:
        for m in re.finditer(pattern, text):
            spans += [m.span(g) for g in range(1, (m.re.groups or 0) + 1) if m.start(g) >= 0]
    out, at = [], 0
    for begin, end in sorted(spans):
        if begin < at:
            continue  # overlapping matches of two patterns: the first counts
        out += [text[at:begin], "<varies>"]
        at = end
    out.append(text[at:])
    return "".join(out)


with open(sys.argv[1], encoding="utf-8") as f:
    patterns = [line.rstrip("\n") for line in f if line.strip()]
sys.stdout.buffer.write(fixed_text(patterns, sys.stdin.buffer.read().decode("latin-1")).encode("latin-1"))
