"""mask.py PATTERNS FILE: the parts of FILE that vary from run to run (a
clock's reading, an address), each group of a pattern of PATTERNS (one a
line, as the program's tests declare them), replaced by "<varies>" in place."""
import re
import sys


def main(patterns_path, path):
    with open(patterns_path, encoding="latin-1") as f:
        patterns = f.read().splitlines()
    with open(path, encoding="latin-1") as f:
        text = f.read()
    spans = sorted(m.span(g) for p in patterns for m in re.finditer(p, text) for g in range(1, m.re.groups + 1)
                   if m.start(g) >= 0)
    out, at = [], 0
    for begin, end in spans:
        if begin >= at:
            out += [text[at:begin], "<varies>"]
            at = end
    with open(path, "w", encoding="latin-1") as f:
        f.write("".join(out) + text[at:])


if __name__ == "__main__":
    main(*sys.argv[1:3])
