"""Generated inputs: for a program, a stream of inputs made from the shape of
its own recorded cases (how many arguments, what each argument, standard
input and input file holds) and from what its source shows (buffer sizes,
keywords), the same for the same seed. The first N of the stream are a
program's N inputs, so a larger N keeps the smaller one's inputs. The
checklist (checklists.py) comes first, then changes drawn at random.

What is made, in turn:
- the argument count one fewer, one more, none and many;
- numbers: 0, 1, -1, the 8-, 16-, 32- and 64-bit limits and their
  neighbours, powers of two and their neighbours, random magnitudes, and
  written with leading blanks, a sign, leading zeros, a trailing non-digit,
  digits far past any limit, or a lone sign; floats in their own forms;
- texts: empty, lengths at and around every buffer size, random printable
  bytes, bytes of 0x80 and above, a keyword the program knows with one letter
  changed;
- paths: missing, an empty file, a folder;
- standard input and input files line by line the same way (numbers and
  lengths changed, lines at and past buffer sizes, no final newline, empty,
  blank lines, \r\n);
- the invocation names its cases use.
A run is a dict as the harness records one: argv (the invocation name
first), input, files_in, dirs; bytes as code points 0-255."""

import json
import random

from corpus.inputs.checklists import FLOAT, NUMBER, NUMBER_IN_TEXT, checklist, fresh
from corpus.inputs.pieces import buffer_sizes, changed_keyword, keywords, number_text, random_text, sized_text


# Part of the key of kept inputs: a change to what is generated, or to how
# it is run, changes it.
VERSION = 4


# The most generated: a program's own arguments of a long list run per argument.
MANY = 100


class Shape:
    """What a program's cases and source show: the distinct runs to start
    from, buffer sizes, keywords, and whether it starts its first argument."""

    def __init__(self, runs, source=""):
        self.bases, self.accepted, seen = [], [], set()
        for r in runs:
            if not plain(r):
                continue
            run = {
                "argv": list(r.get("argv") or []),
                "input": r.get("input", ""),
                "files_in": dict(r.get("files_in") or {}),
                "dirs": list(r.get("dirs") or []),
            }
            if not run["argv"]:
                continue
            k = key(run)
            if k not in seen:
                seen.add(k)
                self.bases.append(run)
                if r.get("status") == 0:
                    self.accepted.append(run)
        self.argv0s = sorted({r["argv"][0] for r in self.bases})
        self.sizes = buffer_sizes(source, self.bases)
        self.keywords = keywords(source, self.bases)
        # A program that starts the program its first argument names is
        # given only the names its cases give it.
        self.starts_first = "execvp(argv[1]" in source or "execv(argv[1]" in source
        self.commands = sorted({r["argv"][1] for r in self.bases if len(r["argv"]) > 1})
        args = [a for r in self.bases for a in r["argv"][1:]]
        self.floats = (
            any(FLOAT.match(a) and not NUMBER.match(a) for a in args)
            or "strtod" in source
            or "atof" in source
            or "strtof" in source
        )
        self.numbers = any(NUMBER.match(a) or FLOAT.match(a) for a in args)
        self.stdin = any(r["input"] for r in self.bases)
        self.files = any(r["files_in"] for r in self.bases)
        self.paths = any(a in r["files_in"] or a in r["dirs"] for r in self.bases for a in r["argv"][1:])


def plain(run):
    """Whether a recorded run can be a base: its bytes whole, not cut at 1 MiB."""
    return isinstance(run.get("input", ""), str) and all(
        isinstance(v, str) for v in (run.get("files_in") or {}).values()
    )


def key(run):
    return json.dumps(
        [run["argv"], run.get("input", ""), run.get("files_in") or {}, sorted(run.get("dirs") or [])], sort_keys=True
    )


def text_value(rng, shape, old):
    """A text argument or line: empty, a length at a buffer's edge, random
    printable or high bytes, a keyword or a keyword with one letter changed."""
    pick = rng.random()
    if pick < 0.1:
        return ""
    if pick < 0.45 and shape.sizes:
        return sized_text(rng, max(0, rng.choice(shape.sizes) + rng.choice((-2, -1, -1, 0, 0, 1))))
    if pick < 0.6:
        return random_text(rng, rng.randrange(1, 40))
    if pick < 0.7:
        return random_text(rng, rng.randrange(1, 20), high=True)
    if shape.keywords and pick < 0.8:
        return rng.choice(shape.keywords)
    return changed_keyword(rng, rng.choice(shape.keywords) if shape.keywords and rng.random() < 0.6 else old)


def as_line(text, old):
    """A new line in the place of `old`, ending as it ended."""
    ending = "\r\n" if old.endswith("\r\n") else "\n" if old.endswith("\n") else ""
    return text + ending


def change_count(rng, shape, run):
    argv = run["argv"]
    how = rng.randrange(4)
    if how == 0 and len(argv) > 1:  # one fewer
        at = rng.randrange(1, len(argv))
        run["argv"] = argv[:at] + argv[at + 1 :]
    elif how == 1:  # one more
        extra = (
            argv[-1]
            if len(argv) > 1 and rng.random() < 0.5
            else (
                number_text(rng, shape.floats) if shape.numbers and rng.random() < 0.6 else text_value(rng, shape, "x")
            )
        )
        run["argv"] = argv + [extra]
    elif how == 2:  # none
        run["argv"] = argv[:1]
    else:  # many
        count = rng.choice((10, 31, 32, 33, 64, MANY))
        pool = argv[1:] or ["1"]
        run["argv"] = argv[:1] + [rng.choice(pool) if rng.random() < 0.7 else number_text(rng) for _ in range(count)]
    return run


def positions(run, shape):
    """The argument positions a change may touch (not a started program's name)."""
    first = 2 if shape.starts_first else 1
    return list(range(first, len(run["argv"])))


def change_number(rng, shape, run):
    places = positions(run, shape)
    numeric = [i for i in places if NUMBER.match(run["argv"][i]) or FLOAT.match(run["argv"][i])]
    if not numeric:  # a number where a text was, now and then
        if not places or rng.random() < 0.7:
            return None
        numeric = places
    at = rng.choice(numeric)
    run["argv"][at] = number_text(rng, shape.floats)
    if len(numeric) > 1 and rng.random() < 0.3:
        run["argv"][rng.choice(numeric)] = number_text(rng, shape.floats)
    return run


def change_text(rng, shape, run):
    places = [i for i in positions(run, shape) if run["argv"][i] not in run["files_in"]]
    if not places:
        run["argv"] = run["argv"] + [text_value(rng, shape, "")]
        return run
    at = rng.choice(places)
    run["argv"][at] = text_value(rng, shape, run["argv"][at])
    return run


def change_path(rng, shape, run):
    named = [i for i in positions(run, shape) if run["argv"][i] in run["files_in"] or run["argv"][i] in run["dirs"]]
    if not named:
        return None
    name = run["argv"][rng.choice(named)]
    run["files_in"].pop(name, None)
    run["dirs"] = [d for d in run["dirs"] if d != name]
    how = rng.randrange(3)
    if how == 1:
        run["files_in"][name] = ""
    elif how == 2:
        run["dirs"].append(name)
    return run


def changed_lines(rng, shape, text):
    """Text read line by line, changed the same way as arguments."""
    lines = text.splitlines(keepends=True) or [""]
    how = rng.choice((0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9))
    at = rng.randrange(len(lines))
    if how == 0:  # its numbers
        numbers = list(NUMBER_IN_TEXT.finditer(lines[at]))
        if numbers:
            m = rng.choice(numbers)
            lines[at] = lines[at][: m.start()] + number_text(rng, shape.floats).strip("\t") + lines[at][m.end() :]
        else:
            lines[at] = as_line(number_text(rng, shape.floats), lines[at])
    elif how == 1 and shape.sizes:  # a line at or past a buffer's size
        lines[at] = as_line(
            sized_text(rng, max(0, rng.choice(shape.sizes) + rng.choice((-2, -1, 0, 1, 2)))), lines[at] or "\n"
        )
    elif how == 2:  # no final newline
        lines[-1] = lines[-1].rstrip("\r\n")
        if not lines[-1] and len(lines) > 1:
            lines[-2] = lines[-2].rstrip("\r\n")
    elif how == 3:
        return ""
    elif how == 4:  # blank lines
        lines.insert(at, rng.choice(("\n", "\n\n", " \n", "\t\n")))
    elif how == 5:
        return "".join(lines).replace("\r\n", "\n").replace("\n", "\r\n")
    elif how == 6:  # another text in its place
        lines[at] = as_line(text_value(rng, shape, lines[at].rstrip("\r\n")), lines[at] or "\n")
    elif how == 7:  # more of it
        lines = lines + [rng.choice(lines) for _ in range(rng.choice((1, 2, 10, 100)))]
    elif how == 8:  # less of it
        lines = lines[:at] + lines[at + 1 :]
    else:  # a number alone on the line
        lines[at] = as_line(number_text(rng, shape.floats), lines[at] or "\n")
    return "".join(lines)


def change_stdin(rng, shape, run):
    run["input"] = changed_lines(rng, shape, run["input"])
    return run


def change_file(rng, shape, run):
    if not run["files_in"]:
        return None
    name = rng.choice(sorted(run["files_in"]))
    run["files_in"][name] = changed_lines(rng, shape, run["files_in"][name])
    return run


def change_argv0(rng, shape, run):
    if len(shape.argv0s) < 2:
        return None
    run["argv"][0] = rng.choice([a for a in shape.argv0s if a != run["argv"][0]])
    return run


CHANGES = {
    "count": change_count,
    "number": change_number,
    "text": change_text,
    "path": change_path,
    "stdin": change_stdin,
    "file": change_file,
    "argv0": change_argv0,
}


def kinds_of(shape):
    """The kinds of change, in turn, weighed by what the program's cases give it."""
    weights = [
        ("number", 3 if shape.numbers or shape.floats else 1),
        ("count", 2),
        ("text", 2),
        ("stdin", 4 if shape.stdin else 0),
        ("file", 3 if shape.files else 0),
        ("path", 1 if shape.paths else 0),
        ("argv0", 1 if len(shape.argv0s) > 1 else 0),
    ]
    cycle = []
    for turn in range(4):
        cycle += [kind for kind, weight in weights if weight > turn]
    return cycle


def inputs(name, runs, source, n, seed):
    """The first n generated inputs of program `name` from its recorded cases
    `runs` and its source text, for `seed`: distinct, none a case itself. The
    checklist comes first, then changes drawn at random."""
    shape = Shape(runs, source)
    if not shape.bases or n <= 0:
        return []
    seen = {key(r) for r in shape.bases}
    out = []

    def take(run):
        if shape.starts_first and len(run["argv"]) > 1 and run["argv"][1] not in shape.commands:
            return
        if any("\0" in a for a in run["argv"]):
            return
        k = key(run)
        if k not in seen:
            seen.add(k)
            out.append(run)

    rng = random.Random("%s:%s" % (seed, name))
    kinds = kinds_of(shape)
    listed = checklist(shape)
    for turn in range(40 * n):
        if len(out) >= n:
            break
        run = next(listed, None) if turn % 4 != 3 else None  # every fourth drawn at random
        if run is None:
            run = CHANGES[kinds[turn % len(kinds)]](rng, shape, fresh(rng.choice(shape.bases)))
            if run is not None and rng.random() < 0.25:  # now and then a second change on top
                run = CHANGES[rng.choice(kinds)](rng, shape, fresh(run)) or run
        if run is not None:
            take(run)
    return out
