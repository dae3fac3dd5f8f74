"""Added code of structs and memory: structs copied and read field by
field, stores overwritten or made under conditions, structs whose address
escapes, lists walked, and the builtins that speak of memory (scalar
replacement, dead store elimination, store sinking and forwarding)."""

from corpus.variants.added import seed_decl, fill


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
        fill(
            tag,
            """{
    %(open)s
    corpus_pair_%(t)s p = {%(init)s};
    corpus_pair_%(t)s tmp = p;
    corpus_pair_%(t)s q = tmp;
    q.x += 5u;
    %(check)s
}""",
            "%s != %s || p.x + 5u != q.x" % (total, want),
            init=init,
        ),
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
        fill(
            tag,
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
}""",
            "corpus_total_%s(t, %d) != want || corpus_total_%s(copy, %d) != 3u * v_%s" % (tag, n, tag, n, tag),
            n=n,
        ),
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
        fill(
            tag,
            """{
    %(open)s
    corpus_block_%(t)s made = corpus_make_%(t)s(v_%(t)s);
    corpus_block_%(t)s tmp = made;
    corpus_block_%(t)s kept = tmp;
    unsigned want = 0;
    for (int i = 0; i < %(n)d; ++i) want = want * 31u + v_%(t)s + (unsigned)i;
    %(check)s
}""",
            "corpus_read_%s(&kept) != want" % tag,
            n=n,
        ),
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
        fill(
            tag,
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
}""",
            "(at < %du) ? (p != &nodes[at]) : (p != nullptr)" % n,
            n=n,
            m=n + 2,
        ),
    )


def conditional_stores(rng, tag):
    """A store on either side of a test (sunk below it), and a loop whose body
    chooses what it stores (if-converted to vectorise), checked by a sum."""
    n = rng.choice((32, 64))
    k = rng.randrange(1, 1000)
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "s != want || slot[0] != ((v_%s & 1u) ? v_%s : ~v_%s)" % (tag, tag, tag),
            n=n,
            k=k,
        ),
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
        fill(
            tag,
            BUILTIN_BODY,
            (
                "r != want || (room > %(n)du && room != ~0u) || q.v[2] != r || q.v[7] != v_%(t)s + 7u "
                "|| p.v[0] != (v_%(t)s + 2u > v_%(t)s %% 1000u ? v_%(t)s %% 1000u : v_%(t)s + 2u) || known > 1u "
                "|| slot[v_%(t)s %% 4u] != ((v_%(t)s & 2u) ? v_%(t)s : 0u)"
            )
            % {"n": n, "t": tag},
            n=n,
        ),
    )
