"""The command line of tools/corpus.py: one subcommand per module."""

import argparse
import importlib
import os
import re
import sys

from corpus.builds.passes import programs_changed_by
from corpus.console import Failure
from corpus.tree import ROOT, selected


USAGE = """Reports, compares, reproduces and measures the behaviour of the suite's programs.

  corpus.py report  BUILD [-o report.json] [--format corpus|lit|lnt] [--shard K/N] [--html FILE]
                                             run every case against BUILD/bin and write a report
  corpus.py compare A B [--html FILE]        list the programs whose behaviour differs (--html: a page,
                                             also of more sides, A B C ...)
  corpus.py compare --metric size|compile_time|link_time|time|instructions A B [C ...] [--changed-only]
                                             compare a metric of the programs of two or more builds
  corpus.py matrix --cxx COMPILER [--options LIST] [-o DIR] [--shard K/N] [--fuzz N] [--variants N]
                                             build and check the programs at every option set
                                             (default: the torture levels, LTO and PGO); --fuzz N
                                             also judges N generated inputs a program, --variants N
                                             checks N variants a program; --random-options N
                                             draws N option sets; writes DIR/index.html, a page of it all
  corpus.py fuzz [REFERENCE] BUILD [--inputs N] [--seed S] [-o DIR]
                                             run generated inputs, vetted under the sanitizers, on a build
                                             and on a reference (default: the checker's programs); --vet
                                             only vets them
  corpus.py variants --cxx COMPILER [--options FLAGS] [--per-program N] [-o DIR]
                                             make, vet, build and check variants of every program: code
                                             its cases never run deleted, code that checks itself added
  corpus.py passes --cxx COMPILER [--options FLAGS] [--variants N] [--html FILE]
                                             which optimisations change each program (passes.json, which
                                             --exercising PASS reads)
  corpus.py repro PROGRAM [--case N] [--bin DIR] -o DIR
                                             write a folder that reruns one case by itself (run.sh)
  corpus.py reduce PROGRAM --good 'CXX FLAGS...' --bad 'CXX FLAGS...' [--case N | --input DIR] -o DIR [--run]
                                             write the program as one source, the case on which the two
                                             builds differ and interesting.sh for cvise (--run runs it)
  corpus.py bisect PROGRAM --good 'CXX FLAGS...' --bad 'CXX FLAGS...' [--case N | --input DIR] [-o DIR]
                                             find the pass (clang++) or flags (g++) that make the difference
  corpus.py mutants [-m N] [--seed S] [-o report.json]
                                             how many one-instruction miscompiles each program's cases catch
  corpus.py merge A.json B.json ... -o all.json
                                             join the reports of shards into one
  corpus.py catalogue [-o catalogue.md]      list every program with its summary
  corpus.py export-test-suite DIR            write the cases as a suite of LLVM's test-suite
                                             (-DTEST_SUITE_SUBDIRS=DIR), which lit also runs standalone
                                             against a build: lit DIR --param bin=BUILD/bin

BUILD (and A, B) is a build folder holding bin/, or a bin folder itself; A and
B may also be reports written by `report`. The cases come from the test
programs of a build with tests (--tests, default: build/ beside this folder),
which run the programs of BUILD through CORPUS_BIN, so the checker is not built
by the compiler under test; programs built for another machine run under its
qemu-user. Cases are shown in plain terms and numbered per program as repro
takes them. --only, -j and --tests go before or after the command. Python 3's
standard library, and Debian's python3-clang-19 for the variants.
"""


COMMANDS = [
    "report",
    "compare",
    "matrix",
    "fuzz",
    "variants",
    "passes",
    "repro",
    "reduce",
    "bisect",
    "mutants",
    "merge",
    "catalogue",
    "export-test-suite",
]


def module_of(command):
    """The module of commands/ that a command is: its name with '_' for '-'."""
    return "corpus.commands." + command.replace("-", "_")


def parser():
    p = argparse.ArgumentParser(
        prog="corpus.py", description=USAGE, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    p.add_argument("--tests", default=os.path.join(ROOT, "build"), help="a build with tests (default: build/)")
    p.add_argument(
        "-j",
        "--jobs",
        type=int,
        default=int(os.environ.get("CTEST_PARALLEL_LEVEL") or os.cpu_count() or 1),
        help="programs built, run or reduced at a time (default: $CTEST_PARALLEL_LEVEL, else the number "
        "of processors)",
    )
    p.add_argument("--only", help="programs whose names match this regular expression")
    p.add_argument(
        "--exercising",
        metavar="PASS",
        help="only the programs that the pass PASS changes (or a variant "
        "of), as the passes command found it (see --passes)",
    )
    p.add_argument(
        "--passes",
        default="passes.json",
        metavar="FILE",
        help="the passes of every program, written by the passes command (default: passes.json)",
    )
    # The same options after the command, where they override those before it.
    shared = argparse.ArgumentParser(add_help=False)
    shared.add_argument("--tests", default=argparse.SUPPRESS, help="a build with tests (default: build/)")
    shared.add_argument(
        "-j",
        "--jobs",
        type=int,
        default=argparse.SUPPRESS,
        help="programs built, run or reduced at a time (default: the number of processors)",
    )
    shared.add_argument("--only", default=argparse.SUPPRESS, help="programs whose names match this regular expression")
    shared.add_argument(
        "--exercising", default=argparse.SUPPRESS, metavar="PASS", help="only the programs that the pass PASS changes"
    )
    shared.add_argument(
        "--passes", default=argparse.SUPPRESS, metavar="FILE", help="the passes of every program (default: passes.json)"
    )
    sub = p.add_subparsers(dest="command", required=True, metavar="{%s}" % ",".join(COMMANDS))
    for name in COMMANDS:
        importlib.import_module(module_of(name)).add_parser(sub, shared)
    return p


# Options whose values are compiler flags, which start with a dash: their
# value is taken whatever it looks like ("--options -O0;-O2").
FLAG_VALUED = ("--options", "--good", "--bad", "--cvise-flags", "--launcher")


def joined(argv):
    out, i = [], 0
    while i < len(argv):
        if argv[i] in FLAG_VALUED and i + 1 < len(argv):
            out.append(argv[i] + "=" + argv[i + 1])
            i += 2
        else:
            out.append(argv[i])
            i += 1
    return out


def exercising(only, name, path):
    """--only narrowed to the programs a pass changes."""
    names = selected(programs_changed_by(path, name), only)
    return "^(%s)$" % "|".join(re.escape(n) for n in names) if names else "^$"


def main(argv=None):
    args = parser().parse_args(joined(sys.argv[1:] if argv is None else argv))
    try:
        if args.exercising:
            args.only = exercising(args.only, args.exercising, args.passes)
        return args.handler(args)
    except Failure as e:
        print("corpus.py: %s" % e, file=sys.stderr)
        return 2
    except KeyboardInterrupt:
        return 130
