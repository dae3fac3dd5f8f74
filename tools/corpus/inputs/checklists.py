"""The checklist of generated inputs: the values and changes every program
is tried with first, in turn for each place it reads (numbers through the
limits of int and of 64-bit numbers, texts at their buffers' edges, argument
counts, standard input and files cut and changed, paths missing, empty and a
folder). A run is a dict as the harness records one."""

import random
import re

from corpus.inputs.pieces import changed_keyword


NUMBER = re.compile(r"^\s*[-+]?\d+$")


FLOAT = re.compile(r"^\s*[-+]?(\d+\.\d*|\.\d+|\d+[eE][-+]?\d+|\d+\.\d*[eE][-+]?\d+|inf|nan)$", re.I)


NUMBER_IN_TEXT = re.compile(r"[-+]?\d+(?:\.\d+)?")


def fresh(run):
    return {
        "argv": list(run["argv"]),
        "input": run["input"],
        "files_in": dict(run["files_in"]),
        "dirs": list(run["dirs"]),
    }


# Values every number a program reads is tried with first, the likeliest to
# matter first: the limits of int and their neighbours, signs, blanks, a
# trailing non-digit, digits past any limit, the limits of a 64-bit number.
NUMBER_CHECKLIST = [
    "0",
    "1",
    "-1",
    "2147483647",
    "-2147483648",
    "+7",
    "2147483648",
    " 7",
    "-2147483649",
    "7x",
    "-",
    "99999999999999999999",
    "9223372036854775807",
    "-9223372036854775808",
    "007",
    "4294967296",
    "2",
    "-0",
    "+",
    "255",
    "-129",
    "65536",
]


FLOAT_CHECKLIST = [
    "0",
    "-0.0",
    "0.1",
    "2.5",
    "-1.5",
    "1e308",
    "1e309",
    "4.9e-324",
    "nan",
    "inf",
    "-inf",
    "2147483648.5",
    "1e",
    "+7.25",
    " 3.5",
    "3.5x",
]


def checklist(shape):
    """The inputs tried first, in turn for each place a program reads: every
    number argument and the first number of standard input and of each file
    through the checklist, every text argument empty, at its buffers' edges
    and changed by a letter, the argument count none, one fewer, one more and
    many, standard input and files empty, without their final newline, with
    \r\n and cut to their first line, paths missing, empty and a folder."""
    base = (shape.accepted or shape.bases)[0]
    queues = argument_checklists(shape, base)
    reader = next((b for b in shape.accepted + shape.bases if b["input"]), None)
    if reader:
        queues.append(text_checklist(reader, reader["input"], lambda r, t: dict(r, input=t)))
    holder = next((b for b in shape.accepted + shape.bases if b["files_in"]), None)
    for name in sorted(holder["files_in"]) if holder else []:
        queues += file_checklists(holder, name)
    while any(queues):
        for queue in queues:
            if queue:
                yield queue.pop(0)


def argument_checklists(shape, base):
    """A queue per argument of `base` (a number through its checklist, a
    text empty, changed by a letter and at a buffer's edge; a file's name
    left to the files' queues), then one of argument counts."""
    queues, argv = [], base["argv"]
    for at in range(2 if shape.starts_first else 1, len(argv)):
        if NUMBER.match(argv[at]) or FLOAT.match(argv[at]):
            values = FLOAT_CHECKLIST if shape.floats else NUMBER_CHECKLIST
        elif argv[at] in base["files_in"]:
            continue
        else:
            edge = shape.sizes[0] if shape.sizes else 16
            keyword = changed_keyword(random.Random(argv[at]), argv[at])
            values = ["", keyword, "a" * (edge - 1), "a" * edge, "a" * (edge + 1), "\xe9t\xe9"]
        queues.append([dict(fresh(base), argv=argv[:at] + [v] + argv[at + 1 :]) for v in values])
    counts = [argv[:1], argv[:-1], argv + [argv[-1]], argv + argv[1:] * 40]
    queues.append([dict(fresh(base), argv=changed) for changed in counts])
    return queues


def file_checklists(holder, name):
    """The queues of input file `name` of `holder`: its text through the
    text checklist, then, when an argument names it, missing, empty and a
    folder in its place."""
    queues = [
        text_checklist(
            holder, holder["files_in"][name], lambda r, t: dict(r, files_in=dict(r["files_in"], **{name: t}))
        )
    ]
    if name in holder["argv"]:
        others = {k: v for k, v in holder["files_in"].items() if k != name}
        queues.append(
            [
                dict(fresh(holder), files_in=others),
                dict(fresh(holder), files_in=dict(holder["files_in"], **{name: ""})),
                dict(fresh(holder), files_in=dict(others), dirs=holder["dirs"] + [name]),
            ]
        )
    return queues


def text_checklist(base, text, put):
    """A text read line by line through its checklist: its first number
    through the numbers' checklist, then empty, no final newline, \r\n, its
    first line alone and a blank line before it."""
    found = NUMBER_IN_TEXT.search(text)
    changes = [text[: found.start()] + v + text[found.end() :] for v in NUMBER_CHECKLIST] if found else []
    changes += [
        "",
        text.rstrip("\n"),
        text.replace("\r\n", "\n").replace("\n", "\r\n"),
        text.split("\n")[0],
        "\n" + text,
    ]
    queue = [put(fresh(base), t) for t in changes]
    if found:  # the numbers first, one of the others between every few of them
        rest = queue[len(NUMBER_CHECKLIST) :]
        queue = [
            q
            for i, q in enumerate(queue[: len(NUMBER_CHECKLIST)])
            for q in ([q] + ([rest.pop(0)] if i % 3 == 2 and rest else []))
        ] + rest
    return queue
