"""The command line: flag-valued options, every command and its options' help, --exercising."""
import argparse
import json
import os
import tempfile
import unittest

from corpus import cli
from corpus.console import Failure


def options(parser, where="corpus.py"):
    """(where, action) of every option of the parser and its commands."""
    for action in parser._actions:
        if isinstance(action, argparse._SubParsersAction):
            for name, sub in action.choices.items():
                yield from options(sub, name)
        elif not isinstance(action, argparse._HelpAction):
            yield where, action


class CommandLine(unittest.TestCase):
    def test_flag_values_taken_whatever_they_look_like(self):
        self.assertEqual(
            cli.joined(["matrix", "--options", "-O0;-O2", "--cxx", "g++"]),
            ["matrix", "--options=-O0;-O2", "--cxx", "g++"],
        )
        self.assertEqual(
            cli.joined(["bisect", "p", "--good", "g++ -O0", "--bad", "g++ -O2"]),
            ["bisect", "p", "--good=g++ -O0", "--bad=g++ -O2"],
        )
        self.assertEqual(cli.joined(["reduce", "--cvise-flags"]), ["reduce", "--cvise-flags"])  # no value: left
        self.assertEqual(cli.joined([]), [])

    def test_every_command_parses(self):
        parser = cli.parser()
        commands = {a.dest for a in parser._actions if isinstance(a, argparse._SubParsersAction)}
        self.assertEqual(commands, {"command"})
        for name in cli.COMMANDS:
            with self.subTest(name):
                self.assertIsNotNone(cli.module_of(name))
        args = parser.parse_args(cli.joined(["matrix", "--cxx", "g++", "--options", "-O1", "-j", "3"]))
        self.assertEqual((args.options, args.jobs, args.fuzz, args.variants), ("-O1", 3, 0, 0))

    def test_every_option_says_what_it_is_and_its_default(self):
        for where, action in options(cli.parser()):
            with self.subTest(where=where, option=action.option_strings or action.dest):
                self.assertTrue(action.help, "no help")
                plain = action.default not in (None, False, argparse.SUPPRESS) and action.const is None
                if plain and action.option_strings:
                    self.assertIn("default", action.help)

    def test_exercising_narrows_only_to_the_programs_a_pass_changes(self):
        units = {"a": {"passes": ["gvn"]}, "b.v1": {"passes": ["gvn", "licm"]}, "c": {"passes": ["licm"]}}
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "passes.json")
            with open(path, "w") as f:
                json.dump({"units": units}, f)
            self.assertEqual(cli.exercising(None, "gvn", path), "^(a|b)$")
            self.assertEqual(cli.exercising("^b", "gvn", path), "^(b)$")
            self.assertEqual(cli.exercising("^z", "gvn", path), "^$")
            with self.assertRaisesRegex(Failure, "no program in .* is changed by sroa; the passes there: gvn, licm"):
                cli.exercising(None, "sroa", path)


if __name__ == "__main__":
    unittest.main()
