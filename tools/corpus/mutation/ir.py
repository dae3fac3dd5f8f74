"""One-instruction mutants of a program's LLVM IR: every place in its own
functions where an operator, a comparison predicate, an integer constant or
a branch's targets can change."""

import re


INT_OPS = {
    "add": "sub",
    "sub": "add",
    "mul": "add",
    "sdiv": "mul",
    "udiv": "mul",
    "srem": "sdiv",
    "urem": "udiv",
    "shl": "lshr",
    "lshr": "shl",
    "ashr": "lshr",
    "and": "or",
    "or": "and",
    "xor": "and",
}


FLOAT_OPS = {"fadd": "fsub", "fsub": "fadd", "fmul": "fdiv", "fdiv": "fmul", "frem": "fdiv"}


ICMP_NEXT = {
    "eq": "ne",
    "ne": "eq",
    "slt": "sle",
    "sle": "slt",
    "sgt": "sge",
    "sge": "sgt",
    "ult": "ule",
    "ule": "ult",
    "ugt": "uge",
    "uge": "ugt",
}


FCMP_NEXT = {
    "oeq": "one",
    "one": "oeq",
    "olt": "ole",
    "ole": "olt",
    "ogt": "oge",
    "oge": "ogt",
    "ueq": "une",
    "une": "ueq",
    "ult": "ule",
    "ule": "ult",
    "ugt": "uge",
    "uge": "ugt",
    "ord": "uno",
    "uno": "ord",
}


FLAG = r"(?: (?:nuw|nsw|exact|disjoint|fast|nnan|ninf|nsz|arcp|contract|afn|reassoc))*"


NAME = r"%[-\w.$]+|%\"[^\"]*\""


BINOP = re.compile(r"^(\s*(?:%s) = )(%s)(%s) (.*)$" % (NAME, "|".join(list(INT_OPS) + list(FLOAT_OPS)), FLAG))


CMP = re.compile(
    r"^(\s*(?:%s) = )(icmp|fcmp)((?: (?:samesign|fast|nnan|ninf|nsz|arcp|contract|afn|reassoc))*) "
    r"(\w+) (.*)$" % NAME
)


BRANCH = re.compile(r"^(\s*br i1 [^,]+, label )(%s), label (%s)(.*)$" % (NAME, NAME))


LITERAL = r"-?\d+"


# Integer constants by where they stand: an operand after a scalar integer
# type, a phi's incoming value, a call's argument (not an intrinsic's).
TYPED_LITERAL = re.compile(
    r"\b(i\d+)((?: (?:noundef|signext|zeroext|noext|range\(i\d+ -?\d+, -?\d+\)))*) (-?\d+)(?=[,)\s]|$)"
)


PHI = re.compile(r"^\s*(?:%s) = phi (i\d+) (.*)$" % NAME)


PHI_VALUE = re.compile(r"\[ (-?\d+), ")


class Site:
    """One place a mutation can be made: a line of the IR, what it becomes, and how to say it."""

    def __init__(self, line, new, kind, function, what):
        self.line, self.new, self.kind, self.function, self.what = line, new, kind, function, what


def literal_sites(text):
    """(start, end) of the integer constants of an instruction that may move."""
    m = PHI.match(text)
    if m:
        at = m.start(2)
        return [(at + v.start(1), at + v.end(1)) for v in PHI_VALUE.finditer(m.group(2))]
    body = text.split(" = ", 1)[1] if re.match(r"^\s*(?:%s) = " % NAME, text) else text.strip()
    offset = text.index(body)
    op = body.split(" ", 1)[0]
    spans = []
    if op in INT_OPS or op == "icmp":
        m = re.match(r"^\w+((?: \w+)*?) (i\d+) (.+?), (.+?)$", body)
        if m:
            first_at = offset + m.start(3)
            second_at = offset + m.start(4)
            for start, value in ((first_at, m.group(3)), (second_at, m.group(4))):
                if re.fullmatch(LITERAL, value):
                    spans.append((start, start + len(value)))
        return spans
    if op in ("store", "ret", "select") or (
        op in ("call", "tail", "musttail", "notail") and "@llvm." not in body and "asm " not in body
    ):
        for m in TYPED_LITERAL.finditer(body):
            if m.group(1) == "i1":
                continue
            spans.append((offset + m.start(3), offset + m.end(3)))
    return spans


def sites_of(ir_lines):
    """Every mutation of the functions defined in a module."""
    sites, function = [], None
    for i, line in enumerate(ir_lines):
        if line.startswith("define "):
            found = re.search(r"@([-\w.$]+|\"[^\"]*\")\(", line)
            function = found.group(1) if found else "?"
        elif line.startswith("}"):
            function = None
        elif function is not None:
            sites += [Site(i, text, kind, function, what) for text, kind, what in line_mutations(line)]
    return sites


def line_mutations(line):
    """(the line mutated, the kind, what changed): its operator, its
    predicate, its branch's targets swapped, or else each of its constants
    one up and one down."""
    found = BINOP.match(line)
    if found:
        op = found.group(2)
        new_op = INT_OPS.get(op) or FLOAT_OPS[op]
        flags = found.group(3) if op in FLOAT_OPS else ""
        yield found.group(1) + new_op + flags + " " + found.group(4), "operator", "%s became %s" % (op, new_op)
    found = CMP.match(line)
    table = (ICMP_NEXT if found.group(2) == "icmp" else FCMP_NEXT) if found else {}
    if found and found.group(4) in table:
        new = table[found.group(4)]
        text = "%s%s%s %s %s" % (found.group(1), found.group(2), found.group(3), new, found.group(5))
        yield text, "predicate", "%s %s became %s" % (found.group(2), found.group(4), new)
    found = BRANCH.match(line)
    if found:
        text = "%s%s, label %s%s" % (found.group(1), found.group(3), found.group(2), found.group(4))
        yield text, "branch", "the branch's targets swapped"
        return
    for start, end in literal_sites(line):
        value = int(line[start:end])
        for moved in (value + 1, value - 1):
            yield line[:start] + str(moved) + line[end:], "constant", "constant %d became %d" % (value, moved)
