"""The statements of a source, read by libclang (Debian's python3-clang-<N>):
every statement in a function body of the file itself, with where it starts
and ends (byte offsets), its kind, the function it is in, its parent's kind
and its depth; the functions with their bodies. Variants of a program are
made by editing these whole statements, never lines of text."""

import functools
import glob
import os
import re
import sys

from corpus.console import fail
from corpus.tree import PROJECT_FLAGS, ROOT


@functools.lru_cache(maxsize=None)
def cindex():
    """Debian's clang.cindex (python3-clang-<N>), with its libclang, for any python3."""
    try:
        import clang.cindex as found
    except ImportError:
        if "/usr/lib/python3/dist-packages" not in sys.path:
            sys.path.append("/usr/lib/python3/dist-packages")
        try:
            import clang.cindex as found
        except ImportError:
            fail("libclang's Python binding is not installed (Debian package python3-clang-19)")
    try:
        found.Index.create()
    except Exception:  # the binding's default library is missing: the newest of Debian's
        libraries = sorted(
            glob.glob("/usr/lib/llvm-*/lib/libclang-*.so.1"), key=lambda p: int(re.search(r"llvm-(\d+)", p).group(1))
        )
        if not libraries:
            fail("no libclang (Debian package libclang1-19)")
        found.Config.set_library_file(libraries[-1])
    return found


class Statement:
    """One statement of a function body."""

    def __init__(self, start, end, kind, function, parent, depth):
        self.start, self.end, self.kind = start, end, kind
        self.function, self.parent, self.depth = function, parent, depth

    @property
    def in_block(self):
        """Whether it is a statement of a { } block, before which another may be put."""
        return self.parent == "COMPOUND_STMT"

    @property
    def branch(self):
        """Whether it is what an if does (or does otherwise): a statement that may be deleted whole."""
        return self.parent == "IF_STMT" and self.kind != "DECL_STMT"

    @property
    def declares(self):
        return self.kind == "DECL_STMT"

    @property
    def label(self):
        return self.kind in ("CASE_STMT", "DEFAULT_STMT", "LABEL_STMT")

    def __repr__(self):
        return "Statement(%d, %d, %s, %s)" % (self.start, self.end, self.kind, self.function)


class Function:
    """A function defined in the file: its name, where its definition starts
    and its body's braces."""

    def __init__(self, name, start, body_start, body_end):
        self.name, self.start, self.body_start, self.body_end = name, start, body_start, body_end


class Local:
    """A local variable of a scalar type declared alone in a block: its name,
    the type a struct member of it is declared with, its declaration, its
    initialiser (None without one) and every use of its name."""

    def __init__(self, name, member_type, function, body_start, declaration, init, uses):
        self.name, self.member_type, self.function, self.body_start = name, member_type, function, body_start
        self.declaration, self.init, self.uses = declaration, init, uses


SCALARS = (
    "INT",
    "UINT",
    "LONG",
    "ULONG",
    "LONGLONG",
    "ULONGLONG",
    "SHORT",
    "USHORT",
    "CHAR_S",
    "SCHAR",
    "UCHAR",
    "BOOL",
    "DOUBLE",
    "FLOAT",
    "CHAR_U",
)


FUNCTION_KINDS = ("FUNCTION_DECL", "CXX_METHOD", "FUNCTION_TEMPLATE", "LAMBDA_EXPR")


def member_type(cursor):
    """The type a struct member of the variable is declared with, or None
    when it is not a plain scalar or pointer to one."""
    t = cursor.type
    if t.is_const_qualified() or t.is_volatile_qualified():
        return None
    if t.get_canonical().kind.name in SCALARS:
        return t.get_canonical().spelling
    if t.get_canonical().kind.name == "POINTER" and t.get_canonical().get_pointee().kind.name in SCALARS:
        return t.get_canonical().spelling
    return None


def local_of(declaration, text):
    """The Local of a declaration statement that declares one scalar variable, or None."""
    parts = list(declaration.get_children())
    if len(parts) != 1 or parts[0].kind.name != "VAR_DECL" or parts[0].storage_class.name != "NONE":
        return None
    var = parts[0]
    kind = member_type(var)
    if kind is None:
        return None
    values = [c for c in var.get_children() if c.kind.is_expression()]
    init = (values[-1].extent.start.offset, values[-1].extent.end.offset) if values else None
    if init is not None and text[init[0] : init[1]].strip() == "":
        return None
    return var, kind, init


def descendants(cursor):
    """(cursor, its parent's kind) of everything below `cursor`."""
    for child in cursor.get_children():
        yield child, cursor.kind.name
        yield from descendants(child)


def locals_of(function, text):
    """The Locals of a function body that can move into a struct: none in a
    function with a lambda, whose captures name them."""
    body = next((c for c in function.get_children() if c.kind.name == "COMPOUND_STMT"), None)
    if body is None:
        return []
    found, uses, lambdas = {}, {}, False
    for c, parent in descendants(body):
        kind = c.kind.name
        lambdas = lambdas or kind == "LAMBDA_EXPR"
        if kind == "DECL_STMT" and parent == "COMPOUND_STMT":
            got = local_of(c, text)
            if got:
                var, member, init = got
                found[var.extent.start.offset] = (
                    var.spelling,
                    member,
                    (c.extent.start.offset, c.extent.end.offset),
                    init,
                )
        elif kind == "DECL_REF_EXPR" and c.referenced is not None and c.referenced.kind.name == "VAR_DECL":
            uses.setdefault(c.referenced.extent.start.offset, []).append((c.extent.start.offset, c.extent.end.offset))
    if lambdas:
        return []
    out = []
    for at, (name, member, declaration, init) in sorted(found.items()):
        spots = uses.get(at, [])
        if all(text[s:e] == name for s, e in spots):
            out.append(Local(name, member, function.spelling, body.extent.start.offset, declaration, init, spots))
    return out


def parse(path, text):
    """(statements, functions) of the source `text` (named `path`), in order
    of their start; each function knows the locals that can move into a struct."""
    ci = cindex()
    index = ci.Index.create()
    unit = index.parse(
        path, args=["-x", "c++"] + PROJECT_FLAGS + ["-I" + ROOT], unsaved_files=[(path, text)], options=0
    )
    errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        fail("libclang cannot read %s: %s" % (path, errors[0].spelling))
    statements, functions = [], []
    walk(unit.cursor, path, None, None, 0, statements, functions, text)
    statements.sort(key=lambda s: (s.start, -s.end))
    return statements, functions


def in_file(cursor, path):
    where = cursor.location.file
    return where is not None and os.path.abspath(where.name) == os.path.abspath(path)


def branches_start(cursor, text):
    """Where the branches of an if statement start: after the ')' that closes its condition."""
    at = text.index("(", cursor.extent.start.offset)
    depth = 0
    for i in range(at, cursor.extent.end.offset):
        depth += {"(": 1, ")": -1}.get(text[i], 0)
        if depth == 0:
            return i + 1
    return cursor.extent.end.offset


def walk(cursor, path, function, parent, depth, statements, functions, text=""):
    """Collects the statements of function bodies below `cursor`: statements,
    and expressions that stand as statements (in a block, or as what an if does)."""
    after = branches_start(cursor, text) if parent == "IF_STMT" and cursor.kind.name == "IF_STMT" else None
    for child in cursor.get_children():
        kind = child.kind.name
        if function is None:
            if not in_file(child, path):
                continue
            if kind in FUNCTION_KINDS and child.is_definition():
                body = next((c for c in child.get_children() if c.kind.name == "COMPOUND_STMT"), None)
                if body is not None:
                    functions.append(
                        Function(
                            child.spelling, child.extent.start.offset, body.extent.start.offset, body.extent.end.offset
                        )
                    )
                    functions[-1].locals = locals_of(child, text)
                    walk(body, path, child.spelling, "COMPOUND_STMT", 1, statements, functions, text)
                continue
            walk(child, path, None, kind, depth, statements, functions, text)
            continue
        standing = parent == "COMPOUND_STMT" or (after is not None and child.extent.start.offset >= after)
        if child.kind.is_statement() or (standing and child.kind.is_expression()):
            statements.append(
                Statement(child.extent.start.offset, child.extent.end.offset, kind, function, parent, depth)
            )
            if child.kind.is_statement():
                walk(child, path, function, kind, depth + 1, statements, functions, text)
        elif not child.kind.is_expression():
            walk(child, path, function, parent, depth, statements, functions, text)
