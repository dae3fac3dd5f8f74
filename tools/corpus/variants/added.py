"""What every block of added code shares: the prelude that ends the program
when an added check fails, the hidden value a block starts from, and its
check."""


# The status and message of a failed check: none of the suite's programs
# ends with 97.
FAILED_STATUS = 97


PRELUDE = """#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// Added: a check of the added code that failed ends the program here.
[[noreturn, gnu::noinline]] static void corpus_added_check_failed(int which) {
    fprintf(stderr, "added check %d failed\\n", which);
    fflush(stdout);
    _Exit(97);
}
"""


def seed_decl(rng, tag):
    """A value the compiler cannot see, for the block `tag`."""
    return "static volatile unsigned corpus_seed_%s = %du;\n" % (tag, rng.randrange(1, 1 << 31))


def check(tag, condition):
    return "if (%s) corpus_added_check_failed(%d);" % (condition, int(tag.split("_")[-1]))


def opening(tag):
    return "unsigned v_%s = corpus_seed_%s;" % (tag, tag)


def fill(tag, text, condition, **values):
    """A shape's block: `text` with %(open)s (the read of the hidden value),
    %(t)s (the tag), %(check)s (the check of `condition`) and `values` filled in."""
    return text % dict(values, open=opening(tag), t=tag, check=check(tag, condition))


def linear_fill(rng):
    """(multiplier, offset) of a fill a[i] = m * i + c."""
    return rng.choice((1, 3, 5, 7, 11, 13)), rng.randrange(0, 1000)
