"""The package's rules: no command imports another, no import circle, no
function over 50 lines, the command line's Namespace kept to the commands."""
import ast
import os
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")
PACKAGE = os.path.join(TOOLS, "corpus")
# Where the command line is read: the commands and the parser's own modules.
READS_ARGS = ("corpus.cli", "corpus.cli_options")


def modules():
    """{module name: its syntax tree} of every module of the package."""
    found = {}
    for folder, _, files in os.walk(PACKAGE):
        for name in sorted(f for f in files if f.endswith(".py")):
            path = os.path.join(folder, name)
            module = os.path.relpath(path, TOOLS)[:-3].replace(os.sep, ".")
            with open(path) as f:
                found[module.removesuffix(".__init__")] = ast.parse(f.read(), path)
    return found


def imports(tree, known):
    """The package's modules a module imports."""
    out = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.ImportFrom) and node.module and node.module.startswith("corpus"):
            for alias in node.names:
                dotted = node.module + "." + alias.name
                out.add(dotted if dotted in known else node.module)
    return out


def circles(edges):
    """The strongly connected sets of more than one module."""
    order, low, stack, found = {}, {}, [], []

    def visit(v):
        order[v] = low[v] = len(order)
        stack.append(v)
        for w in sorted(edges.get(v, ())):
            if w not in order:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in stack:
                low[v] = min(low[v], order[w])
        if low[v] == order[v]:
            group = stack[stack.index(v) :]
            del stack[stack.index(v) :]
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in order:
            visit(v)
    return found


class Layout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.trees = modules()
        cls.edges = {m: imports(t, cls.trees) - {m} for m, t in cls.trees.items()}

    def test_no_command_imports_another(self):
        for module, deps in self.edges.items():
            if module.startswith("corpus.commands."):
                self.assertEqual([d for d in deps if d.startswith("corpus.commands.")], [], module)

    def test_no_import_circle(self):
        self.assertEqual(circles(self.edges), [])

    def test_circle_found_when_there_is_one(self):
        self.assertEqual(circles({"a": {"b"}, "b": {"c"}, "c": {"a"}, "d": {"a"}}), [["a", "b", "c"]])

    def test_no_function_over_fifty_lines(self):
        for module, tree in self.trees.items():
            for node in ast.walk(tree):
                if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef)):
                    self.assertLessEqual(node.end_lineno - node.lineno + 1, 50, "%s.%s" % (module, node.name))

    def test_namespace_stays_in_the_commands(self):
        for module, tree in self.trees.items():
            if module.startswith("corpus.commands.") or module in READS_ARGS:
                continue
            names = {a.name for n in ast.walk(tree) if isinstance(n, (ast.Import, ast.ImportFrom)) for a in n.names}
            self.assertNotIn("argparse", names, module)
            params = {a.arg for n in ast.walk(tree) if isinstance(n, ast.arguments) for a in n.args + n.kwonlyargs}
            self.assertNotIn("args", params, module)


if __name__ == "__main__":
    unittest.main()
