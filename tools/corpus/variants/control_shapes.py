"""Added code of control flow: switches on values and on ranges, self tail
calls, twin functions, a choice of pointers, a function split in two and
variadic calls (switch conversion, tail recursion, identical code folding,
path isolation, phi propagation, function splitting)."""

from corpus.variants.added import seed_decl, fill, linear_fill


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
        fill(
            tag,
            """{
    %(open)s
    static const unsigned table[%(n)d] = {%(table)s};
    unsigned k = v_%(t)s %% %(n)du;
    unsigned r = 0;
    %(chain)s
    %(check)s
}""",
            "corpus_pick_%s(k) != table[k] || r != table[k]" % tag,
            n=len(values),
            table=table,
            chain=chain,
        ),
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
        fill(
            tag,
            """{
    %(open)s
    unsigned n = v_%(t)s %% 200u;
    %(check)s
}""",
            "corpus_tail_%s(n, 0u) != %du * (n * (n + 1u) / 2u)" % (tag, k),
        ),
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
        fill(
            tag,
            """{
    %(open)s
    unsigned (*either)(unsigned) = (v_%(t)s & 1u) ? corpus_twin_%(t)s_1 : corpus_twin_%(t)s_2;
    %(check)s
}""",
            "corpus_twin_%s_1(v_%s) != corpus_twin_%s_2(v_%s) || either(v_%s) != corpus_twin_%s_1(v_%s)"
            % (tag, tag, tag, tag, tag, tag, tag),
        ),
    )


def pointer_choice(rng, tag):
    """A load through a pointer chosen between two locals (its phi
    propagated into the loads), and a pointer that would be null on a path no
    value takes (an odd square is 1 mod 8, an even one 0 or 4), isolated by
    the compiler."""
    return (
        seed_decl(rng, tag),
        fill(
            tag,
            """{
    %(open)s
    unsigned first = v_%(t)s + 1u, second = v_%(t)s + 2u;
    unsigned* p = (v_%(t)s & 1u) ? &first : &second;
    unsigned got = *p;
    unsigned* q = &first;
    if ((v_%(t)s * v_%(t)s) %% 8u == 5u) q = nullptr;
    %(check)s
}""",
            "got != ((v_%s & 1u) ? v_%s + 1u : v_%s + 2u) || *q != v_%s + 1u" % (tag, tag, tag, tag),
        ),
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
        fill(
            tag,
            """{
    %(open)s
    unsigned small = v_%(t)s %% %(m)du, big = v_%(t)s %% 50u + %(m)du;
    unsigned want = 0;
    for (unsigned i = 1; i <= big; ++i) want += i;
    %(check)s
}""",
            "corpus_split_%s(small) != small || corpus_split_%s(big) != want" % (tag, tag),
            m=m,
        ),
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
        fill(
            tag,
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
}""",
            "r != want",
            cases="\n        ".join(cases),
            chain="\n    ".join(chain),
        ),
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
        fill(
            tag,
            """{
    %(open)s
    unsigned s = corpus_va_%(t)s(%(args)s, 0u);
    %(check)s
}""",
            "s != %du * (v_%s | 1u) + %du" % (n, tag, n * (n - 1) // 2),
            args=args,
        ),
    )
