"""The option groups that several commands share on the command line."""

import argparse


def shard_arg(text):
    """K/N, 1 <= K <= N, as (K, N)."""
    try:
        k, n = (int(x) for x in text.split("/"))
    except ValueError:
        raise argparse.ArgumentTypeError("a shard is K/N, e.g. 2/3: " + text)
    if not 1 <= k <= n:
        raise argparse.ArgumentTypeError("shard %s: K must be between 1 and N" % text)
    return (k, n)


def lnt_options(p):
    """--machine and --run-order, for an LNT report."""
    p.add_argument(
        "--machine",
        metavar="NAME",
        help="--format lnt: the machine's name (default: <host>__<compiler>__<configuration>)",
    )
    p.add_argument(
        "--run-order",
        metavar="ORDER",
        help="--format lnt: the run's order (default: the compiler's version, e.g. 19.1.7)",
    )


def add_compile_pair(p):
    """The program, the two compile commands and the case of reduce and bisect."""
    p.add_argument("program", help="the program's name")
    p.add_argument("--good", required=True, metavar="'CXX FLAGS...'", help="the compile command that builds it right")
    p.add_argument("--bad", required=True, metavar="'CXX FLAGS...'", help="the compile command whose build differs")
    which = p.add_mutually_exclusive_group()
    which.add_argument(
        "--case",
        type=int,
        help="the case number the reports show (default: the first case on which the two builds differ)",
    )
    which.add_argument(
        "--input",
        metavar="DIR",
        help="the input of a repro folder instead of a case: one that fuzz "
        "or matrix --fuzz wrote for a generated input, or repro for a "
        "case",
    )


def add_fuzz_options(p, inputs_flag="--inputs"):
    if inputs_flag:
        p.add_argument(
            inputs_flag,
            type=int,
            default=50,
            metavar="N",
            dest="inputs",
            help="generated inputs per program (default 50)",
        )
    p.add_argument("--seed", type=int, default=1, help="the seed the inputs are drawn with (default 1)")
    p.add_argument(
        "--sanitized",
        metavar="DIR",
        help="the programs built with the sanitizers that vet the inputs: "
        "a folder of them, or where the sanitize preset builds them "
        "(default: build-sanitize/, built for the programs it vets)",
    )


def add_variant_options(p, count_flag="--per-program"):
    p.add_argument(
        count_flag, type=int, default=4, metavar="N", dest="per_program", help="variants a program (default 4)"
    )
    p.add_argument("--seed", type=int, default=1, help="the seed the variants are drawn with (default 1)")
