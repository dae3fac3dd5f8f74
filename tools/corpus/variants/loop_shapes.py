"""Added code of loops over local arrays: sums, maps, copies, reductions,
idioms, distributable and recurrent loops, loops with a copied header, and
straight-line code over array elements (the loop and SLP vectorisers, loop
distribution, predictive commoning, loop idiom recognition)."""

from corpus.variants.added import seed_decl, fill, linear_fill


def array_sum(rng, tag):
    """A fill and a sum over a local array of a known length (vectorised at
    -O2), checked against the closed form, mod 2^32."""
    n = rng.choice((16, 32, 64, 128))
    m, c = linear_fill(rng)
    return (
        seed_decl(rng, tag),
        fill(
            tag,
            """{
    %(open)s
    unsigned a[%(n)d];
    for (int i = 0; i < %(n)d; ++i) a[i] = v_%(t)s * %(m)du * (unsigned)i + %(c)du;
    unsigned s = 0;
    for (int i = 0; i < %(n)d; ++i) s += a[i];
    %(check)s
}""",
            "s != v_%s * %du * %du + %du * %du" % (tag, m, n * (n - 1) // 2, c, n),
            n=n,
            m=m,
            c=c,
        ),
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
        fill(
            tag,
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
}""",
            "c[i] != want",
            n=n,
            op=op,
            last=n - 1,
            scalar=op.replace("a[i]", "ai").replace("b[i]", "bi"),
        ),
    )


def reversed_copy(rng, tag):
    """A reversed copy and a strided walk (vectorised with permutes and gathers)."""
    n = rng.choice((32, 64))
    stride = rng.choice((2, 4))
    m, c = linear_fill(rng)
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "strided != want || all != want_all || b[0] != a[%d]" % (n - 1),
            n=n,
            m=m,
            c=c,
            last=n - 1,
            s=stride,
        ),
    )


def reduction(rng, tag):
    """A maximum and a minimum over an array (reduction vectorised), checked
    against where they must lie."""
    n = rng.choice((32, 64, 128))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "most != base + %du || least != base || all != %du * base + %du" % (n - 1, n, n * (n - 1) // 2),
            n=n,
        ),
    )


def idioms(rng, tag):
    """A loop that zeroes an array and one that copies it (the memset and
    memcpy idioms), and a loop that does both to two arrays (distributed into
    them), checked by a sum."""
    n = rng.choice((32, 64, 100, 256))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "sum != want",
            n=n,
        ),
    )


def distributed(rng, tag):
    """Two independent computations in one loop, one of them a zeroing
    (loop distribution), and a loop whose sum reuses the last element
    (predictive commoning), checked against closed forms."""
    n = rng.choice((64, 128, 200))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "c[%d] != want" % (n // 2),
            n=n,
            k=n // 2,
        ),
    )


def recurrence(rng, tag):
    """A recurrence through an array (predictive commoning keeps its last
    values in registers), checked against two scalars stepped alongside."""
    n = rng.choice((24, 40, 64))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "f[%d] != y" % (n - 1),
            n=n,
            k=rng.choice((1, 2, 3)),
        ),
    )


def header_copied(rng, tag):
    """A loop whose test comes first (a while loop: its header is copied
    before it is vectorised), checked against the closed form."""
    n = rng.choice((64, 128))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "s != %du * v_%s + %du" % (n, tag, n * (n - 1)),
            n=n,
        ),
    )


def straight_line(rng, tag):
    """Eight adjacent elements computed one statement each (the SLP vectoriser)."""
    op = rng.choice(("+", "^", "-", "|"))
    lines = "\n".join("    d[%d] = a[%d] * %du %s b[%d];" % (i, i, 3, op, i) for i in range(8))
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "d[k] != ((v_%s + k) * 3u %s (v_%s >> k))" % (tag, op, tag),
            lines=lines,
        ),
    )
