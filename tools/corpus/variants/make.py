"""Variants of a program: one source each (the program with its project
headers inlined), equivalent to the program on the cases it is tied to.

- deletion: statements that a set of the program's cases never runs,
  deleted; the variant is tied to the cases that run none of them;
- added code that checks itself (shapes.py, from the *_shapes modules),
  put before statements the cases run; tied to every case;
- changes of shape of the program's own code: a statement under a
  condition always true that the compiler cannot see, a statement moved
  into a function of its own (a lambda called at once); tied to every case.

Every variant has added code; half delete, half change shape. The same
program, seed and number give the same variants."""

import random
import re

from corpus.variants import shapes
from corpus.variants.added import PRELUDE


# Statements never wrapped or moved: they jump out of where they stand, or
# hold labels that are jumped to.
JUMPS = re.compile(r"\b(return|break|continue|goto|case|default)\b|\w+\s*:(?!:)")


CONSTANT = re.compile(r"\b(constexpr|consteval)\b")


# Added code goes where no case runs it more often than this: it is not meant
# to make the program take longer than its cases allow.
HOT = 100


# Statements never moved into a lambda: what only the function itself may do.
OWN_FRAME = re.compile(r"\b(va_start|va_arg|va_end|va_copy|__func__|alloca)\b")


class Variant:
    """A variant's source, the indices of the cases it is tied to and what was done, in words."""

    def __init__(self, text, cases, done):
        self.text, self.cases, self.done = text, cases, done


class Program:
    """A program's one-file source, its statements and functions, and for
    each of its usable cases the statements it runs (None where unknown)."""

    def __init__(self, name, text, statements, functions, coverage, unknown=(), most=None):
        self.name, self.text, self.statements, self.functions = name, text, statements, functions
        self.coverage, self.unknown = coverage, set(unknown)
        self.most = most or [0] * len(statements)  # the most times a case ran each statement
        constant = [f for f in functions if CONSTANT.search(text[f.start : f.body_start])]
        outside = [s for s in statements if not any(f.body_start <= s.start < f.body_end for f in constant)]
        self.editable = [s for s in outside if s.in_block and not s.label]
        self.deletable = [s for s in outside if (s.in_block or s.branch) and not s.label and not s.declares]

    def ran_somewhere(self, index):
        return any(c is not None and index in c for c in self.coverage)

    def index_of(self, statement):
        return self.statements.index(statement)


def outermost(chosen):
    """The statements of `chosen` not inside another of them."""
    kept = []
    for s in sorted(chosen, key=lambda s: (s.start, -s.end)):
        if not kept or s.start >= kept[-1].end:
            kept.append(s)
    return kept


def deletion(program, rng):
    """(edits, tied cases, words): statements that a random set of the cases
    never runs, deleted; None when every statement runs in every case. The
    set is drawn among the cases that leave a statement drawn first unrun,
    the statements that fewest cases run the likeliest (a refusal, an error
    path), so that the variant keeps most of the cases."""
    measured = [k for k, c in enumerate(program.coverage) if c is not None]
    unrun = [
        (s, sum(program.index_of(s) not in program.coverage[k] for k in measured))
        for s in program.deletable
        if program.index_of(s) not in program.unknown
    ]
    unrun = [(s, n) for s, n in unrun if n]
    if not unrun:
        return None
    first = program.index_of(rng.choices([s for s, _ in unrun], [n for _, n in unrun])[0])
    leaving = [k for k in measured if first not in program.coverage[k]]
    chosen_cases = rng.sample(leaving, rng.randint(1, len(leaving)))
    never = [
        s
        for s in program.deletable
        if program.index_of(s) not in program.unknown
        and not any(program.index_of(s) in program.coverage[k] for k in chosen_cases)
    ]
    share = rng.choice((0.3, 0.5, 1.0))
    picked = outermost([s for s in never if rng.random() < share] or [rng.choice(never)])
    deleted = {program.index_of(s) for s in picked}
    tied = [k for k in measured if not deleted & program.coverage[k]]
    edits = [(s.start, s.end, "" if follows_semicolon(program.text, s.end) else ";") for s in picked]
    return (
        edits,
        tied,
        [
            "deleted %d statements that cases %s never run"
            % (len(picked), ",".join(str(k + 1) for k in sorted(chosen_cases)))
        ],
    )


def follows_semicolon(text, at):
    """Whether the statement ending at `at` leaves its ';' after it (its extent stops before it)."""
    rest = text[at : at + 200].lstrip()
    return rest.startswith(";")


def statement_text(text, s):
    """The statement with its ';' when its extent leaves it out."""
    if follows_semicolon(text, s.end):
        return text[s.start : text.index(";", s.end) + 1], text.index(";", s.end) + 1
    return text[s.start : s.end], s.end


def into_struct(program, rng, tag):
    """(edits, words): locals of a function that the cases run moved into a
    struct of the function's own: declarations become assignments, uses
    name the struct's members."""
    ran = {s.function for s in program.statements if program.ran_somewhere(program.index_of(s))}
    functions = [
        f
        for f in program.functions
        if getattr(f, "locals", None) and f.name in ran and not CONSTANT.search(program.text[f.start : f.body_start])
    ]
    if not functions:
        return [], []
    f = rng.choice(functions)
    moved = rng.sample(f.locals, rng.randint(1, min(4, len(f.locals))))
    holder = "corpus_locals_%s" % tag
    members = " ".join("%s m%d;" % (local.member_type, i) for i, local in enumerate(moved))
    uses = [(s, e, "%s.m%d" % (holder, i)) for i, local in enumerate(moved) for s, e in local.uses]
    declarations = [local.declaration for local in moved]
    edits = [(f.body_start + 1, f.body_start + 1, " struct { %s } %s;" % (members, holder))]
    edits += [u for u in uses if not any(a <= u[0] < b for a, b in declarations)]
    for i, local in enumerate(moved):
        start, end = local.declaration
        if local.init:  # the initialiser, with the uses of the other moved locals in it renamed
            a, b = local.init
            inside = [(s - a, e - a, new) for s, e, new in uses if a <= s < b]
            edits.append((start, end, "%s.m%d = %s;" % (holder, i, spliced(program.text[a:b], inside))))
        else:
            edits.append((start, end, ";"))
    return edits, ["%d locals of %s moved into a struct" % (len(moved), f.name)]


def spliced(text, edits):
    """`text` with the edits (start, end, new text) made, none of them overlapping."""
    out, at = [], 0
    for start, end, new in sorted(edits):
        out += [text[at:start], new]
        at = end
    return "".join(out) + text[at:]


def reshaping(program, rng, tag):
    """(edits, file-scope text, words): locals moved into a struct, and a
    statement or two of the program put under a condition always true, or
    into a lambda called at once."""
    edits, words, top = [], [], ""
    if rng.random() < 0.5:
        edits, words = into_struct(program, rng, tag)
    taken = [(a, b) for a, b, _ in edits]
    movable = [
        s
        for s in program.editable
        if not s.declares
        and program.ran_somewhere(program.index_of(s))
        and not JUMPS.search(program.text[s.start : s.end])
        and not OWN_FRAME.search(program.text[s.start : s.end])
        and not any(s.start <= a < s.end or s.start < b <= s.end for a, b in taken)
    ]
    if not movable:
        return edits, top, words
    for i, s in enumerate(outermost(rng.sample(movable, min(len(movable), rng.randint(1, 2))))):
        body, end = statement_text(program.text, s)
        if rng.random() < 0.5:
            flag = "corpus_always_%s_%d" % (tag, i)
            top += "static volatile int %s = 1;\n" % flag
            edits.append((s.start, end, "if (%s) { %s }" % (flag, body)))
            words.append("a statement of %s under a condition always true" % s.function)
        else:
            edits.append((s.start, end, "[&]() { %s }();" % body))
            words.append("a statement of %s moved into a lambda of its own" % s.function)
    return edits, top, words


def insertions(program, rng, tag, avoid):
    """(edits, file-scope text, words): 2 to 4 shapes of added code, each
    before a statement that the cases run and no other edit touches."""
    spots = [
        s
        for s in program.editable
        if program.ran_somewhere(program.index_of(s))
        and program.most[program.index_of(s)] <= HOT
        and not any(a <= s.start < b for a, b in avoid)
    ]
    if not spots:
        spots = [s for s in program.editable if not any(a <= s.start < b for a, b in avoid)]
    if not spots:
        return [], "", []
    edits, top, words = [], "", []
    for j in range(rng.randint(2, 4)):
        name = rng.choice(sorted(shapes.SHAPES))
        file_scope, block = shapes.SHAPES[name](rng, "%s_%d" % (tag, j + 1))
        spot = rng.choice(spots)
        top += file_scope
        edits.append((spot.start, spot.start, block + "\n"))
        words.append("added %s in %s" % (name, spot.function))
    return edits, top, words


def applied(text, edits, top):
    """The source with its edits (start, end, new text) made and the added file-scope text first."""
    out, at = [], 0
    for start, end, new in sorted(edits, key=lambda e: (e[0], e[1])):
        out += [text[at:start], new]
        at = max(at, end)
    out.append(text[at:])
    return PRELUDE + top + "// ---- the program ----\n" + "".join(out)


def make(program, k, seed, all_cases):
    """Variant k (from 1) of the program."""
    rng = random.Random("%s:%s:%d" % (seed, program.name, k))
    tag = "v%d" % k
    edits, top, words, tied = [], "", [], list(all_cases)
    removal = deletion(program, rng) if k % 2 == 1 else None
    if removal:
        edits, tied, words = removal[0], removal[1], removal[2]
    else:
        edits, top, words = reshaping(program, rng, tag)
    more, more_top, more_words = insertions(program, rng, tag, [(a, b) for a, b, _ in edits])
    return Variant(applied(program.text, edits + more, top + more_top), tied, words + more_words)
