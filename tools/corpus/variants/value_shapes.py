"""Added code of arithmetic on values: widening and narrow multiplies, a byte
swap, complex numbers and the compiler's vector types (widening
multiplication, bswap recognition, complex lowering, vector lowering)."""

from corpus.variants.added import seed_decl, fill


def widening(rng, tag):
    """32 x 32 -> 64-bit multiplies (widening multiply, high part), checked
    through 16-bit halves, and a quotient with its remainder (one divmod)."""
    return (
        seed_decl(rng, tag),
        fill(
            tag,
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
}""",
            "w != parts || high != (unsigned)(parts >> 32) || quotient * d + remainder != y || remainder >= d",
            c=rng.randrange(1, 1 << 20),
        ),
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
        fill(
            tag,
            COMPLEX_BODY,
            "!same || __imag__ zz != 2u * v_%s * %du + %du || __real__ zz != v_%s * v_%s - %du + v_%s || "
            "__real__ f != (re + 1.0) + %d.0 - 1.0 || __imag__ f != %d.0 - 1.0 - (re + 1.0) || "
            "__real__ c.x != (unsigned short)v_%s || __imag__ c.x != (unsigned short)(v_%s >> 16)"
            % (tag, k, k, tag, tag, k * k, tag, k, k, tag, tag),
            k=k,
        ),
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
        fill(
            tag,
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
}""",
            "top[k] != want || q[k] * %s + r[k] != a[k] || r[k] >= %s"
            % (
                "(k == 0 ? %du : k == 1 ? %du : k == 2 ? %du : %du)" % tuple(divisors),
                "(k == 0 ? %du : k == 1 ? %du : k == 2 ? %du : %du)" % tuple(divisors),
            ),
            c=rng.randrange(0, 1 << 30),
        ),
    )


def byte_order(rng, tag):
    """A 32-bit value put together from its bytes in the other order (a byte
    swap recognised), checked against the bytes one by one."""
    return (
        seed_decl(rng, tag),
        fill(
            tag,
            """{
    %(open)s
    unsigned x = v_%(t)s * %(m)du;
    unsigned swapped = (x >> 24) | ((x >> 8) & 0xff00u) | ((x << 8) & 0xff0000u) | (x << 24);
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = (unsigned char)(x >> (8 * i));
    unsigned back = 0;
    for (int i = 0; i < 4; ++i) back = (back << 8) | b[i];
    %(check)s
}""",
            "swapped != back",
            m=rng.choice((1, 3, 2654435761)),
        ),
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
        fill(
            tag,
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
}""",
            "corpus_byte_product_%s(b) != (unsigned short)wide || corpus_half_product_%s(h, h) != "
            "(unsigned)h * (unsigned)h || factored != a * (c * c + 1023094746u) || "
            "word != 0x0101010101010101ull * b" % (tag, tag),
            k=k,
        ),
    )
