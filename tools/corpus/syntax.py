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

from .common import PROJECT_FLAGS, ROOT, fail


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
        libraries = sorted(glob.glob("/usr/lib/llvm-*/lib/libclang-*.so.1"),
                           key=lambda p: int(re.search(r"llvm-(\d+)", p).group(1)))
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


STATEMENT_KINDS = None
FUNCTION_KINDS = ("FUNCTION_DECL", "CXX_METHOD", "FUNCTION_TEMPLATE", "LAMBDA_EXPR")


def parse(path, text):
    """(statements, functions) of the source `text` (named `path`), in order of their start."""
    ci = cindex()
    index = ci.Index.create()
    unit = index.parse(path, args=["-x", "c++"] + PROJECT_FLAGS + ["-I" + ROOT], unsaved_files=[(path, text)],
                       options=0)
    errors = [d for d in unit.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        fail("libclang cannot read %s: %s" % (path, errors[0].spelling))
    statements, functions = [], []
    walk(unit.cursor, path, None, None, 0, statements, functions)
    statements.sort(key=lambda s: (s.start, -s.end))
    return statements, functions


def in_file(cursor, path):
    where = cursor.location.file
    return where is not None and os.path.abspath(where.name) == os.path.abspath(path)


def walk(cursor, path, function, parent, depth, statements, functions):
    """Collects the statements of function bodies below `cursor`."""
    for child in cursor.get_children():
        kind = child.kind.name
        if function is None:
            if not in_file(child, path):
                continue
            if kind in FUNCTION_KINDS and child.is_definition():
                body = next((c for c in child.get_children() if c.kind.name == "COMPOUND_STMT"), None)
                if body is not None:
                    functions.append(Function(child.spelling, child.extent.start.offset,
                                              body.extent.start.offset, body.extent.end.offset))
                    walk(body, path, child.spelling, "COMPOUND_STMT", 1, statements, functions)
                continue
            walk(child, path, None, kind, depth, statements, functions)
            continue
        if child.kind.is_statement():
            statements.append(Statement(child.extent.start.offset, child.extent.end.offset, kind, function, parent,
                                        depth))
            walk(child, path, function, kind, depth + 1, statements, functions)
        elif child.kind.is_expression() and kind == "LAMBDA_EXPR":
            continue  # a lambda's body is code of its own, left as it is
        elif not child.kind.is_expression():
            walk(child, path, function, parent, depth, statements, functions)
