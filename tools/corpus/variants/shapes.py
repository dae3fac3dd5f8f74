"""Code that checks itself, added to a program to reach the optimisations
its own code never reaches. Each shape is a block of statements, and
sometimes functions at file scope, that computes from a value the compiler
cannot see (a volatile read) a result it also knows another way (a closed
form, a second computation of another shape, a table), and ends the program
with its own message and status 97 when the two disagree. Every shape is
free of undefined behaviour for every value read: unsigned arithmetic where
it may wrap, indices bounded by the arrays they index.

A shape is a function (rng, tag) -> (file-scope text, block text): `tag`
makes its names unique in the program, `rng` draws its constants, sizes and
operations, so that two uses of a shape are seldom the same code."""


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


def linear_fill(rng):
    """(multiplier, offset) of a fill a[i] = m * i + c."""
    return rng.choice((1, 3, 5, 7, 11, 13)), rng.randrange(0, 1000)


def array_sum(rng, tag):
    """A fill and a sum over a local array of a known length (vectorised at
    -O2), checked against the closed form, mod 2^32."""
    n = rng.choice((16, 32, 64, 128))
    m, c = linear_fill(rng)
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d];
    for (int i = 0; i < %(n)d; ++i) a[i] = v_%(t)s * %(m)du * (unsigned)i + %(c)du;
    unsigned s = 0;
    for (int i = 0; i < %(n)d; ++i) s += a[i];
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "m": m,
            "c": c,
            "check": check(tag, "s != v_%s * %du * %du + %du * %du" % (tag, m, n * (n - 1) // 2, c, n)),
        },
    )


def array_map(rng, tag):
    """Element-wise arithmetic of two arrays into a third (loop vectoriser),
    checked element by element against a scalar recomputation."""
    n = rng.choice((32, 64, 128))
    op = rng.choice(
        (
            "a[i] + b[i]",
            "a[i] * 3u + b[i]",
            "a[i] ^ b[i]",
            "(a[i] >> 1) + (b[i] << 2)",
            "a[i] - b[i]",
            "(a[i] & 255u) | b[i]",
        )
    )
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d], b[%(n)d], c[%(n)d];
    for (int i = 0; i < %(n)d; ++i) {
        a[i] = v_%(t)s + (unsigned)i;
        b[i] = v_%(t)s ^ ((unsigned)i * 2654435761u);
    }
    for (int i = 0; i < %(n)d; ++i) c[i] = %(op)s;
    for (int i = %(last)d; i >= 0; i -= 7) {
        unsigned ai = v_%(t)s + (unsigned)i, bi = v_%(t)s ^ ((unsigned)i * 2654435761u);
        unsigned want = %(scalar)s;
        %(check)s
    }
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "op": op,
            "last": n - 1,
            "scalar": op.replace("a[i]", "ai").replace("b[i]", "bi"),
            "check": check(tag, "c[i] != want"),
        },
    )


def reversed_copy(rng, tag):
    """A reversed copy and a strided walk (vectorised with permutes and gathers)."""
    n = rng.choice((32, 64))
    stride = rng.choice((2, 4))
    m, c = linear_fill(rng)
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d], b[%(n)d];
    for (int i = 0; i < %(n)d; ++i) a[i] = v_%(t)s * %(m)du + (unsigned)i * %(c)du;
    for (int i = 0; i < %(n)d; ++i) b[i] = a[%(last)d - i];
    unsigned strided = 0, all = 0;
    for (int i = 0; i < %(n)d; i += %(s)d) strided += b[i];
    for (int i = 0; i < %(n)d; ++i) all += b[i] * (unsigned)(i + 1);
    unsigned want = 0, want_all = 0;
    for (int i = %(last)d; i >= 0; i -= %(s)d) want += v_%(t)s * %(m)du + (unsigned)i * %(c)du;
    for (int i = 0; i < %(n)d; ++i) want_all += (v_%(t)s * %(m)du + (unsigned)(%(last)d - i) * %(c)du) * (unsigned)(i + 1);
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "m": m,
            "c": c,
            "last": n - 1,
            "s": stride,
            "check": check(tag, "strided != want || all != want_all || b[0] != a[%d]" % (n - 1)),
        },
    )


def reduction(rng, tag):
    """A maximum and a minimum over an array (reduction vectorised), checked
    against where they must lie."""
    n = rng.choice((32, 64, 128))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d];
    unsigned base = v_%(t)s %% 1000u;
    for (int i = 0; i < %(n)d; ++i) a[i] = base + (unsigned)((i * 37) %% %(n)d);
    unsigned most = 0, least = ~0u, all = 0;
    for (int i = 0; i < %(n)d; ++i) {
        most = a[i] > most ? a[i] : most;
        least = a[i] < least ? a[i] : least;
    }
    for (int i = 0; i < %(n)d; ++i) all += a[i];
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "check": check(
                tag, "most != base + %du || least != base || all != %du * base + %du" % (n - 1, n, n * (n - 1) // 2)
            ),
        },
    )


def idioms(rng, tag):
    """A loop that zeroes an array and one that copies it (the memset and
    memcpy idioms), and a loop that does both to two arrays (distributed into
    them), checked by a sum."""
    n = rng.choice((32, 64, 100, 256))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned char a[%(n)d], b[%(n)d], c[%(n)d];
    for (int i = 0; i < %(n)d; ++i) a[i] = (unsigned char)(v_%(t)s + (unsigned)i);
    for (int i = 0; i < %(n)d; ++i) {
        c[i] = 0;
        b[i] = a[i];
    }
    unsigned sum = 0;
    for (int i = 0; i < %(n)d; ++i) sum += b[i] + c[i];
    unsigned want = 0;
    for (int i = 0; i < %(n)d; ++i) want += (unsigned char)(v_%(t)s + (unsigned)i);
    %(check)s
}"""
        % {"open": opening(tag), "n": n, "t": tag, "check": check(tag, "sum != want")},
    )


def distributed(rng, tag):
    """Two independent computations in one loop, one of them a zeroing
    (loop distribution), and a loop whose sum reuses the last element
    (predictive commoning), checked against closed forms."""
    n = rng.choice((64, 128, 200))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d], b[%(n)d], c[%(n)d];
    for (int i = 0; i < %(n)d; ++i) {
        a[i] = 0;
        b[i] = v_%(t)s + (unsigned)i;
    }
    for (int i = 0; i + 2 < %(n)d; ++i) c[i] = b[i] + b[i + 1] + b[i + 2] + a[i];
    unsigned want = 3u * v_%(t)s + 3u * %(k)du + 3u;
    %(check)s
}"""
        % {"open": opening(tag), "n": n, "t": tag, "k": n // 2, "check": check(tag, "c[%d] != want" % (n // 2))},
    )


def recurrence(rng, tag):
    """A recurrence through an array (predictive commoning keeps its last
    values in registers), checked against two scalars stepped alongside."""
    n = rng.choice((24, 40, 64))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned f[%(n)d];
    f[0] = v_%(t)s;
    f[1] = v_%(t)s + 1u;
    for (int i = 2; i < %(n)d; ++i) f[i] = f[i - 1] + f[i - 2] * %(k)du;
    unsigned x = v_%(t)s, y = v_%(t)s + 1u;
    for (int i = 2; i < %(n)d; ++i) {
        unsigned z = y + x * %(k)du;
        x = y;
        y = z;
    }
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "k": rng.choice((1, 2, 3)),
            "check": check(tag, "f[%d] != y" % (n - 1)),
        },
    )


def header_copied(rng, tag):
    """A loop whose test comes first (a while loop: its header is copied
    before it is vectorised), checked against the closed form."""
    n = rng.choice((64, 128))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d];
    int i = 0;
    while (i < %(n)d) {
        a[i] = v_%(t)s + (unsigned)i * 2u;
        ++i;
    }
    unsigned s = 0;
    i = 0;
    while (i < %(n)d) s += a[i++];
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "check": check(tag, "s != %du * v_%s + %du" % (n, tag, n * (n - 1))),
        },
    )


def straight_line(rng, tag):
    """Eight adjacent elements computed one statement each (the SLP vectoriser)."""
    op = rng.choice(("+", "^", "-", "|"))
    lines = "\n".join("    d[%d] = a[%d] * %du %s b[%d];" % (i, i, 3, op, i) for i in range(8))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[8], b[8], d[8];
    for (int i = 0; i < 8; ++i) {
        a[i] = v_%(t)s + (unsigned)i;
        b[i] = v_%(t)s >> (unsigned)i;
    }
%(lines)s
    unsigned k = v_%(t)s %% 8u;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "lines": lines,
            "check": check(tag, "d[k] != ((v_%s + k) * 3u %s (v_%s >> k))" % (tag, op, tag)),
        },
    )


def small_struct(rng, tag):
    """A small struct built, copied, changed and read field by field (scalar
    replacement of aggregates), and copied whole through a temporary (memcpy
    forwarding)."""
    fields = rng.choice((("x", "y"), ("x", "y", "z"), ("x", "y", "z", "w")))
    decl = "struct corpus_pair_%s { %s };\n" % (tag, " ".join("unsigned %s;" % f for f in fields))
    init = ", ".join("v_%s + %du" % (tag, i) for i in range(len(fields)))
    total = " + ".join("q.%s" % f for f in fields)
    want = "%du * v_%s + %du" % (len(fields), tag, sum(range(len(fields))) + 5)
    return (
        seed_decl(rng, tag) + decl,
        """{
    %(open)s
    corpus_pair_%(t)s p = {%(init)s};
    corpus_pair_%(t)s tmp = p;
    corpus_pair_%(t)s q = tmp;
    q.x += 5u;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "init": init,
            "check": check(tag, "%s != %s || p.x + 5u != q.x" % (total, want)),
        },
    )


def dead_stores(rng, tag):
    """Stores overwritten before they are read, into an array that a function
    then reads (dead store elimination), and a zeroed array copied (a memcpy
    from a memset), checked by what was stored last."""
    n = rng.choice((16, 32, 48))
    helpers = (
        seed_decl(rng, tag)
        + """[[gnu::noinline]] static unsigned corpus_total_%s(const unsigned* t, int n) {
    unsigned s = 0;
    for (int i = 0; i < n; ++i) s += t[i] * (unsigned)(i + 1);
    return s;
}
"""
        % tag
    )
    return (
        helpers,
        """{
    %(open)s
    unsigned t[%(n)d];
    t[3] = v_%(t)s;
    memset(t, 0, sizeof t);
    t[0] = v_%(t)s;
    unsigned peek = t[5];
    t[0] = v_%(t)s + 1u + peek;
    t[1] = 7u;
    t[1] = v_%(t)s * 2u;
    unsigned z[%(n)d], copy[%(n)d];
    memset(z, 0, sizeof z);
    memcpy(copy, z, sizeof z);
    copy[2] = v_%(t)s;
    unsigned want = (v_%(t)s + 1u) + 2u * (v_%(t)s * 2u);
    %(check)s
}"""
        % {
            "open": opening(tag),
            "n": n,
            "t": tag,
            "check": check(
                tag, "corpus_total_%s(t, %d) != want || corpus_total_%s(copy, %d) != 3u * v_%s" % (tag, n, tag, n, tag)
            ),
        },
    )


def escaping_struct(rng, tag):
    """A struct built in place, copied through a temporary and handed to a
    function by address (the copies forwarded or elided), checked by what the
    function reads."""
    n = rng.choice((6, 8, 12))
    helpers = (
        seed_decl(rng, tag)
        + """struct corpus_block_%(t)s { unsigned v[%(n)d]; };
[[gnu::noinline]] static unsigned corpus_read_%(t)s(const corpus_block_%(t)s* b) {
    unsigned s = 0;
    for (int i = 0; i < %(n)d; ++i) s = s * 31u + b->v[i];
    return s;
}
[[gnu::noinline]] static corpus_block_%(t)s corpus_make_%(t)s(unsigned v) {
    corpus_block_%(t)s b;
    for (int i = 0; i < %(n)d; ++i) b.v[i] = v + (unsigned)i;
    return b;
}
"""
        % {"t": tag, "n": n}
    )
    return (
        helpers,
        """{
    %(open)s
    corpus_block_%(t)s made = corpus_make_%(t)s(v_%(t)s);
    corpus_block_%(t)s tmp = made;
    corpus_block_%(t)s kept = tmp;
    unsigned want = 0;
    for (int i = 0; i < %(n)d; ++i) want = want * 31u + v_%(t)s + (unsigned)i;
    %(check)s
}"""
        % {"open": opening(tag), "t": tag, "n": n, "check": check(tag, "corpus_read_%s(&kept) != want" % tag)},
    )


def list_walk(rng, tag):
    """A walk along a linked list that stops early on a test of a called
    function (its loop header copied before vectorising), checked against
    the node it must stop at."""
    n = rng.choice((8, 10, 16))
    helpers = (
        seed_decl(rng, tag)
        + """struct corpus_node_%(t)s { corpus_node_%(t)s* next; unsigned value; };
[[gnu::noinline]] static bool corpus_stops_%(t)s(const corpus_node_%(t)s* p, unsigned at) { return p->value == at; }
"""
        % {"t": tag}
    )
    return (
        helpers,
        """{
    %(open)s
    corpus_node_%(t)s nodes[%(n)d];
    for (int i = 0; i < %(n)d; ++i) {
        nodes[i].value = (unsigned)i;
        nodes[i].next = i + 1 < %(n)d ? &nodes[i + 1] : nullptr;
    }
    unsigned at = v_%(t)s %% %(m)du;
    corpus_node_%(t)s* p = &nodes[0];
    while (p) {
        if (corpus_stops_%(t)s(p, at)) break;
        p = p->next;
    }
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "n": n,
            "m": n + 2,
            "check": check(tag, "(at < %du) ? (p != &nodes[at]) : (p != nullptr)" % n),
        },
    )


def switch_table(rng, tag):
    """A switch and an if-chain on a small integer that give constants
    (switch conversion into a table), checked against a table of its own."""
    values = [rng.randrange(0, 1000) for _ in range(rng.choice((5, 6, 8)))]
    cases = " ".join("case %d: return %du;" % (i, v) for i, v in enumerate(values))
    chain = "\n    ".join(("%sif (k == %du) r = %du;" % ("else " if i else "", i, v)) for i, v in enumerate(values))
    table = ", ".join("%du" % v for v in values)
    helpers = (
        seed_decl(rng, tag)
        + """[[gnu::noinline]] static unsigned corpus_pick_%s(unsigned k) {
    switch (k) { %s default: return 0u; }
}
"""
        % (tag, cases)
    )
    return (
        helpers,
        """{
    %(open)s
    static const unsigned table[%(n)d] = {%(table)s};
    unsigned k = v_%(t)s %% %(n)du;
    unsigned r = 0;
    %(chain)s
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "n": len(values),
            "table": table,
            "chain": chain,
            "check": check(tag, "corpus_pick_%s(k) != table[k] || r != table[k]" % tag),
        },
    )


def tail_call(rng, tag):
    """A function that calls itself last (turned into a loop), checked
    against the closed form."""
    helpers = (
        seed_decl(rng, tag)
        + """static unsigned corpus_tail_%s(unsigned n, unsigned acc) {
    if (n == 0) return acc;
    return corpus_tail_%s(n - 1u, acc + n * %du);
}
"""
        % (tag, tag, rng.choice((1, 2, 3)))
    )
    k = int(helpers.split("acc + n * ")[1].split("u")[0])
    return (
        helpers,
        """{
    %(open)s
    unsigned n = v_%(t)s %% 200u;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "check": check(tag, "corpus_tail_%s(n, 0u) != %du * (n * (n + 1u) / 2u)" % (tag, k)),
        },
    )


def twins(rng, tag):
    """Two functions of the same code, both called and one of them through a
    pointer (identical code folding)."""
    m, c = linear_fill(rng)
    body = "{ return (x ^ (x >> 3)) * %du + %du; }" % (m, c)
    helpers = seed_decl(rng, tag) + "".join(
        "static unsigned corpus_twin_%s_%d(unsigned x) %s\n" % (tag, i, body) for i in (1, 2)
    )
    return (
        helpers,
        """{
    %(open)s
    unsigned (*either)(unsigned) = (v_%(t)s & 1u) ? corpus_twin_%(t)s_1 : corpus_twin_%(t)s_2;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "check": check(
                tag,
                "corpus_twin_%s_1(v_%s) != corpus_twin_%s_2(v_%s) || either(v_%s) != corpus_twin_%s_1(v_%s)"
                % (tag, tag, tag, tag, tag, tag, tag),
            ),
        },
    )


def pointer_choice(rng, tag):
    """A load through a pointer chosen between two locals (its phi
    propagated into the loads), and a pointer that would be null on a path no
    value takes (an odd square is 1 mod 8, an even one 0 or 4), isolated by
    the compiler."""
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned first = v_%(t)s + 1u, second = v_%(t)s + 2u;
    unsigned* p = (v_%(t)s & 1u) ? &first : &second;
    unsigned got = *p;
    unsigned* q = &first;
    if ((v_%(t)s * v_%(t)s) %% 8u == 5u) q = nullptr;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "check": check(
                tag, "got != ((v_%s & 1u) ? v_%s + 1u : v_%s + 2u) || *q != v_%s + 1u" % (tag, tag, tag, tag)
            ),
        },
    )


def widening(rng, tag):
    """32 x 32 -> 64-bit multiplies (widening multiply, high part), checked
    through 16-bit halves, and a quotient with its remainder (one divmod)."""
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned x = v_%(t)s, y = v_%(t)s * 2654435761u + %(c)du;
    unsigned long long w = (unsigned long long)x * y;
    unsigned long long xl = x & 0xffffu, xh = x >> 16, yl = y & 0xffffu, yh = y >> 16;
    unsigned long long parts = xl * yl + ((xl * yh + xh * yl) << 16) + ((xh * yh) << 32);
    unsigned high = (unsigned)(w >> 32);
    unsigned d = v_%(t)s %% 97u + 1u;
    volatile unsigned quotient = y / d, remainder = y %% d;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "c": rng.randrange(1, 1 << 20),
            "check": check(
                tag,
                "w != parts || high != (unsigned)(parts >> 32) || quotient * d + remainder != y || remainder >= d",
            ),
        },
    )


COMPLEX_HELPERS = """struct corpus_cx_%(t)s { _Complex unsigned short x; };
_Complex double corpus_cglobal_%(t)s = %(k)d.0;
[[gnu::noinline]] static bool corpus_csame_%(t)s(_Complex double z) { return z == corpus_cglobal_%(t)s; }
[[gnu::noinline]] static _Complex double corpus_cadd_%(t)s(_Complex double x, _Complex double y) {
    x += y;
    return x * y;
}
[[gnu::noinline]] static corpus_cx_%(t)s corpus_cmake_%(t)s(unsigned v) {
    corpus_cx_%(t)s s;
    __real__ s.x = (unsigned short)v;
    __imag__ s.x = (unsigned short)(v >> 16);
    return s;
}
"""


COMPLEX_BODY = """{
    %(open)s
    volatile double part = %(k)d.0;
    _Complex double g;
    __real__ g = part;
    __imag__ g = 0.0;
    bool same = corpus_csame_%(t)s(g);
    __complex__ unsigned z;
    __real__ z = v_%(t)s;
    __imag__ z = %(k)du;
    __complex__ unsigned zz = z * z + z;
    double re = (double)(v_%(t)s %% 1000u);
    _Complex double d, e;
    __real__ d = re;
    __imag__ d = %(k)d.0;
    __real__ e = 1.0;
    __imag__ e = -1.0;
    _Complex double f = corpus_cadd_%(t)s(d, e);
    corpus_cx_%(t)s c = corpus_cmake_%(t)s(v_%(t)s);
    %(check)s
}"""


def complex_numbers(rng, tag):
    """Complex arithmetic of integers and of small whole doubles (exact), in a
    function that takes and gives complex values and in a struct given back
    by a function, lowered to real arithmetic, checked part by part."""
    k = rng.randrange(1, 50)
    helpers = seed_decl(rng, tag) + COMPLEX_HELPERS % {"t": tag, "k": k}
    return (
        helpers,
        COMPLEX_BODY
        % {
            "open": opening(tag),
            "t": tag,
            "k": k,
            "check": check(
                tag,
                "!same || __imag__ zz != 2u * v_%s * %du + %du || __real__ zz != v_%s * v_%s - %du + v_%s || "
                "__real__ f != (re + 1.0) + %d.0 - 1.0 || __imag__ f != %d.0 - 1.0 - (re + 1.0) || "
                "__real__ c.x != (unsigned short)v_%s || __imag__ c.x != (unsigned short)(v_%s >> 16)"
                % (tag, k, k, tag, tag, k * k, tag, k, k, tag, tag),
            ),
        },
    )


def vectors(rng, tag):
    """Vector types of the compiler's own: a lane-wise comparison and select,
    a lane chosen at run time, and a division and remainder by constant
    lanes through memory, checked lane by lane."""
    divisors = [rng.choice((3, 5, 7, 10, 16, 31)) for _ in range(4)]
    helpers = (
        seed_decl(rng, tag)
        + """typedef unsigned corpus_lanes_%(t)s __attribute__((vector_size(16)));
[[gnu::noinline]] static void corpus_divide_%(t)s(corpus_lanes_%(t)s* q, corpus_lanes_%(t)s* r,
                                                  const corpus_lanes_%(t)s* x) {
    *q = *x / (corpus_lanes_%(t)s){%(d)s};
    *r = *x %% (corpus_lanes_%(t)s){%(d)s};
}
"""
        % {"t": tag, "d": ", ".join("%du" % d for d in divisors)}
    )
    return (
        helpers,
        """{
    %(open)s
    corpus_lanes_%(t)s a = {v_%(t)s, v_%(t)s + 1u, v_%(t)s * 3u, %(c)du};
    corpus_lanes_%(t)s b = {%(c)du, v_%(t)s, v_%(t)s ^ 5u, v_%(t)s};
    corpus_lanes_%(t)s m = a > b;
    corpus_lanes_%(t)s top = m ? a : b;
    unsigned k = v_%(t)s %% 4u;
    top[k] += 1u;
    unsigned want = (a[k] > b[k] ? a[k] : b[k]) + 1u;
    corpus_lanes_%(t)s q, r;
    corpus_divide_%(t)s(&q, &r, &a);
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "c": rng.randrange(0, 1 << 30),
            "check": check(
                tag,
                "top[k] != want || q[k] * %s + r[k] != a[k] || r[k] >= %s"
                % (
                    "(k == 0 ? %du : k == 1 ? %du : k == 2 ? %du : %du)" % tuple(divisors),
                    "(k == 0 ? %du : k == 1 ? %du : k == 2 ? %du : %du)" % tuple(divisors),
                ),
            ),
        },
    )


SHAPES = {
    "array_sum": array_sum,
    "array_map": array_map,
    "reversed_copy": reversed_copy,
    "reduction": reduction,
    "idioms": idioms,
    "distributed": distributed,
    "recurrence": recurrence,
    "header_copied": header_copied,
    "straight_line": straight_line,
    "small_struct": small_struct,
    "dead_stores": dead_stores,
    "switch_table": switch_table,
    "tail_call": tail_call,
    "twins": twins,
    "pointer_choice": pointer_choice,
    "widening": widening,
    "complex_numbers": complex_numbers,
    "vectors": vectors,
    "escaping_struct": escaping_struct,
    "list_walk": list_walk,
}


def byte_order(rng, tag):
    """A 32-bit value put together from its bytes in the other order (a byte
    swap recognised), checked against the bytes one by one."""
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned x = v_%(t)s * %(m)du;
    unsigned swapped = (x >> 24) | ((x >> 8) & 0xff00u) | ((x << 8) & 0xff0000u) | (x << 24);
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = (unsigned char)(x >> (8 * i));
    unsigned back = 0;
    for (int i = 0; i < 4; ++i) back = (back << 8) | b[i];
    %(check)s
}"""
        % {"open": opening(tag), "t": tag, "m": rng.choice((1, 3, 2654435761)), "check": check(tag, "swapped != back")},
    )


def conditional_stores(rng, tag):
    """A store on either side of a test (sunk below it), and a loop whose body
    chooses what it stores (if-converted to vectorise), checked by a sum."""
    n = rng.choice((32, 64))
    k = rng.randrange(1, 1000)
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned a[%(n)d], b[%(n)d];
    for (int i = 0; i < %(n)d; ++i) a[i] = (v_%(t)s + (unsigned)i * 7u) %% 1000u;
    for (int i = 0; i < %(n)d; ++i) {
        if (a[i] > %(k)du) b[i] = a[i];
        else b[i] = 0u;
    }
    unsigned s = 0, want = 0;
    for (int i = 0; i < %(n)d; ++i) s += b[i];
    for (int i = 0; i < %(n)d; ++i) {
        unsigned ai = (v_%(t)s + (unsigned)i * 7u) %% 1000u;
        want += ai > %(k)du ? ai : 0u;
    }
    unsigned slot[2];
    if (v_%(t)s & 1u) slot[0] = v_%(t)s;
    else slot[0] = ~v_%(t)s;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "n": n,
            "k": k,
            "check": check(tag, "s != want || slot[0] != ((v_%s & 1u) ? v_%s : ~v_%s)" % (tag, tag, tag)),
        },
    )


def split_function(rng, tag):
    """A function that answers at once for small values and loops for the
    rest (split into its quick part, inlined, and the rest), checked
    against the closed form."""
    m = rng.choice((3, 5, 9))
    helpers = (
        seed_decl(rng, tag)
        + """static unsigned corpus_split_%(t)s(unsigned n) {
    if (n < %(m)du) return n;
    unsigned s = 0;
    for (unsigned i = 1; i <= n; ++i) {
        s += i;
        if ((s & 0xffffu) == 0xabcdu) s ^= 1u;
    }
    return s;
}
"""
        % {"t": tag, "m": m}
    )
    return (
        helpers,
        """{
    %(open)s
    unsigned small = v_%(t)s %% %(m)du, big = v_%(t)s %% 50u + %(m)du;
    unsigned want = 0;
    for (unsigned i = 1; i <= big; ++i) want += i;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "m": m,
            "check": check(tag, "corpus_split_%s(small) != small || corpus_split_%s(big) != want" % (tag, tag)),
        },
    )


def switch_ranges(rng, tag):
    """A switch on ranges of values (lowered into comparisons and jumps),
    checked against the same ranges tested one by one."""
    points = sorted(rng.sample(range(0, 480), 10))
    cases, chain = [], []
    for i in range(5):
        lo, hi = points[2 * i], points[2 * i + 1]  # the range lo ... hi - 1, gaps between ranges
        cases.append("case %d ... %d: r = %du; break;" % (lo, hi - 1, i * 7 + 3))
        chain.append("if (x - %du < %du) want = %du;" % (lo, hi - lo, i * 7 + 3))
    return (
        seed_decl(rng, tag),
        """{
    %(open)s
    unsigned x = v_%(t)s %% 500u, r = 0, want = 0;
    switch (x) {
        %(cases)s
        default: r = 1u;
    }
    %(chain)s
    if (want == 0u) want = 1u;
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "cases": "\n        ".join(cases),
            "chain": "\n    ".join(chain),
            "check": check(tag, "r != want"),
        },
    )


SHAPES.update(
    byte_order=byte_order,
    conditional_stores=conditional_stores,
    split_function=split_function,
    switch_ranges=switch_ranges,
)


def variadic(rng, tag):
    """A function of a variable number of arguments that hands its list to
    another, which sums them up to a marker (the va_list kept in registers),
    checked against the sum."""
    n = rng.randint(3, 7)
    helpers = (
        seed_decl(rng, tag)
        + """static unsigned corpus_va_sum_%(t)s(unsigned first, va_list ap) {
    unsigned s = first, x;
    while ((x = va_arg(ap, unsigned)) != 0u) s += x;
    return s;
}
[[gnu::noinline]] static unsigned corpus_va_%(t)s(unsigned first, ...) {
    va_list ap;
    va_start(ap, first);
    unsigned s = corpus_va_sum_%(t)s(first, ap);
    va_end(ap);
    return s;
}
"""
        % {"t": tag}
    )
    args = ", ".join("(v_%s | 1u) + %du" % (tag, i) for i in range(n))
    return (
        helpers,
        """{
    %(open)s
    unsigned s = corpus_va_%(t)s(%(args)s, 0u);
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "args": args,
            "check": check(tag, "s != %du * (v_%s | 1u) + %du" % (n, tag, n * (n - 1) // 2)),
        },
    )


def narrow_products(rng, tag):
    """Products of bytes and of 16-bit values widened to the next size
    (widening multiplies), a product that reassociation factors, and a
    64-bit value put together byte by byte through a char pointer, checked
    against the same products done wide and the byte repeated."""
    k = rng.choice((255, 173, 101))
    helpers = (
        seed_decl(rng, tag)
        + """[[gnu::noinline]] static unsigned short corpus_byte_product_%(t)s(unsigned char x) {
    return (unsigned short)(x * %(k)du);
}
[[gnu::noinline]] static unsigned corpus_half_product_%(t)s(unsigned short x, unsigned short y) {
    return (unsigned)x * y;
}
[[gnu::noinline]] static unsigned long long corpus_word_%(t)s(const unsigned char* w) {
    unsigned long long x;
    unsigned char* p = (unsigned char*)&x;
    for (unsigned k = 0; k < sizeof x; k++) p[k] = w[k];
    return x;
}
"""
        % {"t": tag, "k": k}
    )
    return (
        helpers,
        """{
    %(open)s
    unsigned char b = (unsigned char)v_%(t)s;
    unsigned short h = (unsigned short)(v_%(t)s >> 8);
    unsigned wide = (unsigned)b * %(k)du;
    unsigned a = ~v_%(t)s, c = (v_%(t)s >> 3) | 1u;
    unsigned factored = a * c * c + 1023094746u * a;
    unsigned char bytes[8];
    for (unsigned i = 0; i < sizeof bytes; ++i) bytes[i] = b;
    unsigned long long word = corpus_word_%(t)s(bytes);
    %(check)s
}"""
        % {
            "open": opening(tag),
            "t": tag,
            "k": k,
            "check": check(
                tag,
                "corpus_byte_product_%s(b) != (unsigned short)wide || corpus_half_product_%s(h, h) != "
                "(unsigned)h * (unsigned)h || factored != a * (c * c + 1023094746u) || "
                "word != 0x0101010101010101ull * b" % (tag, tag),
            ),
        },
    )


BUILTIN_HELPERS = """struct corpus_parts_%(t)s { unsigned v[8]; };
[[gnu::always_inline]] inline unsigned corpus_inlined_%(t)s(unsigned x) { return x * 3u + 1u; }
[[gnu::noinline]] static corpus_parts_%(t)s corpus_copied_%(t)s(const corpus_parts_%(t)s* p) {
    corpus_parts_%(t)s q = *p;
    return q;
}
[[gnu::noinline]] static unsigned corpus_room_%(t)s(char* p) { return (unsigned)__builtin_object_size(p, 0); }
[[gnu::noinline]] static void corpus_clamp_%(t)s(corpus_parts_%(t)s* p, unsigned most) {
    p->v[0] = p->v[1] + 1u;
    if (p->v[0] > most) p->v[0] = most;
}
"""


BUILTIN_BODY = """{
    %(open)s
    unsigned r = corpus_inlined_%(t)s(v_%(t)s);
    if (__builtin_expect(r == 0u, 0)) r = 1u;
    char buf[%(n)d];
    unsigned room = corpus_room_%(t)s(buf + v_%(t)s %% 4u);
    corpus_parts_%(t)s p;
    for (int i = 0; i < 8; ++i) p.v[i] = v_%(t)s + (unsigned)i;
    p.v[2] = r;
    corpus_parts_%(t)s q = corpus_copied_%(t)s(&p);
    corpus_clamp_%(t)s(&p, v_%(t)s %% 1000u);
    unsigned known = __builtin_constant_p(v_%(t)s) ? 1u : 0u;
    unsigned slot[4] = {0u, 0u, 0u, 0u};
    if (v_%(t)s & 2u) slot[v_%(t)s %% 4u] = v_%(t)s;
    unsigned want = (v_%(t)s * 3u + 1u == 0u) ? 1u : v_%(t)s * 3u + 1u;
    %(check)s
}"""


def builtins(rng, tag):
    """A function always inlined, a test said to be unlikely, a buffer's size
    and whether a value is a constant asked of the compiler, a store of parts
    before a copy of the whole (its forwarding split), a store made again
    under a condition, and a conditional store, checked one by one."""
    n = rng.choice((16, 32, 64))
    helpers = seed_decl(rng, tag) + BUILTIN_HELPERS % {"t": tag}
    return (
        helpers,
        BUILTIN_BODY
        % {
            "open": opening(tag),
            "t": tag,
            "n": n,
            "check": check(
                tag,
                (
                    "r != want || (room > %(n)du && room != ~0u) || q.v[2] != r || q.v[7] != v_%(t)s + 7u "
                    "|| p.v[0] != (v_%(t)s + 2u > v_%(t)s %% 1000u ? v_%(t)s %% 1000u : v_%(t)s + 2u) || known > 1u "
                    "|| slot[v_%(t)s %% 4u] != ((v_%(t)s & 2u) ? v_%(t)s : 0u)"
                )
                % {"n": n, "t": tag},
            ),
        },
    )


SHAPES.update(variadic=variadic, narrow_products=narrow_products, builtins=builtins)
