"""The pieces generated inputs are made of: numbers at and around the
limits and at random magnitudes, written as a program may be given them;
texts of given lengths, random or of high bytes; a known word with a letter
changed; and what a program's source shows of its buffer sizes and words."""

import re


LIMITS = []


for bits in (8, 16, 32, 64):
    LIMITS += [(1 << (bits - 1)) - 1, -(1 << (bits - 1)), (1 << bits) - 1]


FLOATS = [
    "0.0",
    "-0.0",
    "0.5",
    "1.5",
    "2.5",
    "-2.5",
    "0.1",
    "1e10",
    "1e-10",
    "1e308",
    "-1e308",
    "1e309",
    "4.9e-324",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "3.4028234e38",
    "3.5e38",
    "1.17549435e-38",
    "123456789.125",
    "2147483647.5",
    "-2147483648.5",
    "9.2233720368547758e18",
    "nan",
    "-nan",
    "inf",
    "-inf",
    "1e",
    "0x1p3",
    ".5",
    "5.",
    "1,5",
]


PRINTABLE = "".join(chr(c) for c in range(0x20, 0x7F))


SIZE_PATTERNS = [
    r"\[(\d+)(?: \+ 1)?\]",
    r"<(\d+)>",
    r"%(\d+)[sc\[]",
    r"constexpr \w+ \w+ = (\d+);",
    r"fgets\([^,]+, (\d+),",
    r"getline\(\w+, (\d+)",
]


def buffer_sizes(source, bases):
    """Buffer sizes the source shows (array bounds, template sizes, scanf
    widths, constants) and the lengths of the cases' longest texts."""
    sizes = set()
    for pattern in SIZE_PATTERNS:
        for m in re.finditer(pattern, source):
            n = int(m.group(1))
            if 2 <= n <= 10000:
                sizes.update((n, n + 1))
    if not sizes:  # no buffer in sight: the lengths of the cases' longest texts, and a few round ones
        for r in bases:
            texts = (
                r["argv"][1:]
                + r["input"].split("\n")
                + [line for v in r["files_in"].values() for line in v.split("\n")]
            )
            longest = max((len(t) for t in texts), default=0)
            if 8 <= longest <= 4096:
                sizes.add(longest)
        sizes.update((16, 64, 256))
    return sorted(sizes)


def keywords(source, bases):
    """Words the program knows: short string literals of its source without
    blanks or formats, single-character literals, and its cases' word arguments."""
    words = set()
    for m in re.finditer(r'"((?:[^"\\\s%]|\\.){1,24})"', source):
        text = m.group(1)
        if "\\" not in text and not text.startswith("common/"):
            words.add(text)
    for m in re.finditer(r"'([!-~])'", source):
        if m.group(1) not in "\\'":
            words.add(m.group(1))
    for r in bases:
        for a in r["argv"][1:]:
            if 1 <= len(a) <= 24 and re.fullmatch(r"[-+A-Za-z_./]+", a):
                words.add(a)
    return sorted(words)


def number_value(rng):
    """A number a program may part at: a limit or a power of two with its
    neighbours, a small value, or a random magnitude."""
    pick = rng.random()
    if pick < 0.35:
        return rng.choice(LIMITS) + rng.choice((-1, 0, 0, 1))
    if pick < 0.55:
        return rng.choice((1, -1)) * (1 << rng.randrange(1, 64)) + rng.choice((-1, 0, 1))
    if pick < 0.75:
        return rng.choice((0, 1, -1, 2, -2, 3, 9, 10, 11, 99, 100, 101, 127, 255, 1000))
    digits = rng.randrange(1, 20)
    return rng.choice((1, 1, -1)) * rng.randrange(10 ** (digits - 1), 10**digits)


def number_text(rng, floats=False):
    """A number as a program may be given it: plain mostly, else with leading
    blanks, a sign, leading zeros, a trailing non-digit, far too many digits,
    a lone sign; a float's own forms for a program that reads floats."""
    if floats and rng.random() < 0.4:
        return (
            rng.choice(FLOATS)
            if rng.random() < 0.6
            else "%d.%s" % (number_value(rng) % 100000, rng.choice(("5", "25", "125", "1", "999")))
        )
    value = number_value(rng)
    text = str(value)
    if rng.random() < 0.4:
        return text
    return written(rng, text)


def written(rng, text):
    """A number written otherwise: with a plus sign, leading blanks or zeros,
    a trailing non-digit, far too many digits, a lone sign or nothing."""
    digits = text.lstrip("-")
    sign = "-" if text.startswith("-") else ""
    return rng.choice(
        [
            "+" + digits,
            "+" + digits,
            " " * rng.randrange(1, 4) + text,
            "\t" + text,
            sign + "0" * rng.randrange(1, 4) + digits,
            text + rng.choice("x.e ,-a"),
            sign + "9" * rng.randrange(20, 60),
            rng.choice("-+"),
            rng.choice(("-", "+")) + rng.choice(("x", " 1", "-1", "+1")),
            "",
        ]
    )


def random_text(rng, length, high=False):
    if high:
        return "".join(
            chr(rng.randrange(0x80, 0x100)) if rng.random() < 0.5 else rng.choice(PRINTABLE) for _ in range(length)
        )
    return "".join(rng.choice(PRINTABLE) for _ in range(length))


def sized_text(rng, length):
    """A text of exactly `length` bytes: one letter repeated, or letters that
    change along it (so a copy cut or shifted shows)."""
    if rng.random() < 0.5:
        return rng.choice("axZ9 ") * length
    alphabet = rng.choice(("abcdefghijklmnopqrstuvwxyz", "0123456789", "AbCdEfGhIj", PRINTABLE))
    start = rng.randrange(len(alphabet))
    return "".join(alphabet[(start + i) % len(alphabet)] for i in range(length))


def changed_keyword(rng, word):
    """A keyword with one letter changed, one cut or one added."""
    if not word:
        return rng.choice(PRINTABLE)
    at = rng.randrange(len(word))
    how = rng.randrange(4)
    if how == 0:
        c = word[at]
        other = c.swapcase() if c.isalpha() and rng.random() < 0.5 else chr(0x21 + (ord(c) - 0x20) % 0x5E)
        return word[:at] + other + word[at + 1 :]
    if how == 1:
        return word[:at] + word[at + 1 :]
    if how == 2:
        return word + rng.choice(PRINTABLE)
    return word[:at] + rng.choice(PRINTABLE) + word[at:]
