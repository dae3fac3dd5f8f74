"""A bisection: the optimisation that makes the difference between two
builds of a program on one case or a given input. For clang++, a binary
search on -mllvm -opt-bisect-limit=N over the bad command: the pass (and the
function or module it ran on) whose run first makes the build differ. For g++,
the optimisation flags whose state the bad command changes (-Q
--help=optimizers), searched for the smallest set whose reversal (the -fno-
form of a flag the bad command turns on) makes the difference vanish."""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import tempfile

from corpus.builds import compiler
from corpus.builds.compiler import compile_command
from corpus.console import fail, indent, say, shown_path
from corpus.running import runner
from corpus.running.checker import outcome, program_entries, run_entry
from corpus.running.describe import part_hashes, plain_terms, run_difference
from corpus.running.repro_folders import write_case
from corpus.running.varying import Fixed
from corpus.tree import ROOT, program_source


class NoPoint(Exception):
    """The search found no pass or flag set; the message says why."""


def shown(words):
    return " ".join(shlex.quote(w) for w in words)


class Bisection:
    """The search for what makes the builds of two compile commands ('CXX
    FLAGS...') of `program` differ: on case `case` of its tests (by default
    the first on which they differ), or on an input `given` of its own (a
    generated input, or a variant's case, whose `source` it then builds)."""

    def __init__(self, program, good, bad, tests, jobs, output=None, case=None, given=None, source=None):
        self.program = program
        self.source = source or program_source(program)
        if self.source is None:
            fail("no program %s in the sources" % program)
        self.good, self.bad = compile_command(good), compile_command(bad)
        self.out = os.path.abspath(output or "bisect-" + program)
        self.shown_out = output or "bisect-" + program
        self.jobs, self.tests, self.case, self.given = jobs, tests, case, given
        self.fixed = Fixed(self.program)  # the parts of its output that vary from run to run put aside
        self.work = tempfile.mkdtemp(prefix="corpus-bisect-")
        self.builds = 0
        self.finding = None

    def build(self, command, name):
        """The program built by `command` into work/name/; None with the compiler's message when it does not build."""
        folder = os.path.join(self.work, name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, self.program)
        proc = subprocess.run(command + ["-I" + ROOT, self.source, "-o", path], capture_output=True, text=True)
        self.builds += 1
        if proc.returncode != 0:
            return None, proc.stderr
        return path, proc.stderr

    def built(self, command, name, what):
        path, message = self.build(command, name)
        if path is None:
            fail("the %s command does not compile %s:\n%s" % (what, self.program, indent(message)))
        return path

    def differs(self, command, name):
        """Whether the build of `command` does other than the good build on the case."""
        path, _ = self.build(command, name)
        if path is None:
            return True  # a command the compiler refuses is not where the difference vanishes
        got = runner.run(path, self.run, max(5.0, 10 * self.seconds))
        return self.fixed.run(outcome(got)) != self.expected

    def find_case(self):
        """The first case on which the good and bad builds differ (or --case N), as a recorded run."""
        if self.given is not None:
            return self.given_case()
        names, entries = program_entries(self.tests)
        if self.program not in entries:
            fail("no program %s in the tests of %s" % (self.program, self.tests))
        self.good_bin = self.built(self.good, "good", "good")
        self.bad_bin = self.built(self.bad, "bad", "bad")
        record = os.path.join(self.work, "record")
        runs = {
            side: run_entry(
                self.program, entries[self.program][0], os.path.dirname(path), os.path.join(record, side), runner=""
            )[3]
            for side, path in (("good", self.good_bin), ("bad", self.bad_bin))
        }
        good_runs, bad_runs = runs["good"], runs["bad"]
        self.good_runs, self.bad_runs = good_runs, bad_runs
        if self.case is None:
            self.case = next(
                (i for i, (x, y) in enumerate(zip(good_runs, bad_runs), 1) if part_hashes(x) != part_hashes(y)), None
            )
            if self.case is None:
                return None
        if not 1 <= self.case <= len(good_runs):
            fail("%s has cases 1 to %d" % (self.program, len(good_runs)))
        self.run = good_runs[self.case - 1]
        self.seconds = self.run.get("seconds") or 0.1
        self.expected = self.fixed.run(outcome(runner.run(self.good_bin, self.run, max(5.0, 10 * self.seconds))))
        return self.case

    def given_case(self):
        """The given input as the case: what the good build does on it is what is expected."""
        self.good_bin = self.built(self.good, "good", "good")
        self.bad_bin = self.built(self.bad, "bad", "bad")
        self.run, self.case = dict(self.given), 1
        self.seconds = 0.1
        self.expected = self.fixed.run(outcome(runner.run(self.good_bin, self.run, 10.0)))
        self.good_runs = [dict(self.run, **self.expected)]
        return self.case

    # ---- clang++: -opt-bisect-limit ----
    def passes(self):
        proc = subprocess.run(
            self.bad
            + [
                "-mllvm",
                "-opt-bisect-limit=-1",
                "-I" + ROOT,
                self.source,
                "-o",
                os.path.join(self.work, "listing-build"),
            ],
            capture_output=True,
            text=True,
        )
        listing = [line for line in proc.stderr.splitlines() if line.startswith("BISECT: ")]
        os.makedirs(self.out, exist_ok=True)
        with open(os.path.join(self.out, "listing.txt"), "w") as f:
            f.write("\n".join(listing) + "\n")
        return listing

    def limited(self, n):
        return self.bad + ["-mllvm", "-opt-bisect-limit=%d" % n]

    def clang(self):
        listing = self.passes()
        total = sum(1 for line in listing if re.match(r"^BISECT: (running|NOT running) pass \(\d+\)", line))
        if total == 0:
            raise NoPoint(
                "the bad command runs no pass that -opt-bisect-limit counts (is it an optimising clang++ build?)"
            )
        say("bisect: the bad command runs %d passes that -opt-bisect-limit can skip" % total)
        if self.differs(self.limited(0), "limit-0"):
            raise NoPoint(
                "the builds differ even with every skippable pass skipped (-opt-bisect-limit=0): the "
                "difference comes from the front end or from code generation, which "
                "-opt-bisect-limit cannot skip, not from one pass"
            )
        if not self.differs(self.limited(total), "limit-%d" % total):
            raise NoPoint("the bad command with -opt-bisect-limit=%d (every pass) no longer differs" % total)
        lo, hi = 0, total  # lo agrees, hi differs
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.differs(self.limited(mid), "limit-%d" % mid):
                hi = mid
            else:
                lo = mid
        line = next((x for x in listing if re.match(r"^BISECT: (?:running|NOT running) pass \(%d\) " % hi, x)), "")
        m = re.match(r"^BISECT: (?:running|NOT running) pass \(\d+\) (.*?) on (.*)$", line)
        pass_name, unit = (m.group(1), m.group(2)) if m else (line, "?")
        return (
            "pass %d of %d, %s on %s, makes the difference" % (hi, total, pass_name, unit),
            [("differs", self.limited(hi)), ("agrees", self.limited(hi - 1))],
            {"pass": pass_name, "unit": unit, "limit": hi, "passes": total},
        )

    # ---- g++: the optimisation flags ----
    @staticmethod
    def optimizers(command):
        """{option: state} from -Q --help=optimizers: "enabled", "disabled" or a value."""
        proc = subprocess.run(command + ["-Q", "--help=optimizers"], capture_output=True, text=True)
        states = {}
        for line in proc.stdout.splitlines():
            m = re.match(r"^\s+(-f[\w-]+=?)(?:\[[^\]]*\]|<[^>]*>)?\s+(\S.*)$", line)
            if m:
                states[m.group(1)] = m.group(2).strip()
        return states

    def reversals(self):
        """The flags that take back, one by one, what the bad command's options turn on or off."""
        bad = self.optimizers(self.bad)
        kind = compiler.identify(self.good[0])[0]
        good = self.optimizers(self.good) if kind == "gcc" else {}
        flags = []
        for option, state in sorted(bad.items()):
            before = good.get(option)
            if option.endswith("="):
                if before and before != state and not before.startswith("[") and " " not in before:
                    flags.append(option + before)
                continue
            if state == "[enabled]" and before != "[enabled]":
                flags.append("-fno-" + option[2:])
            elif state == "[disabled]" and before == "[enabled]":
                flags.append(option)
        os.makedirs(self.out, exist_ok=True)
        with open(os.path.join(self.out, "listing.txt"), "w") as f:
            f.write("-Q --help=optimizers of the bad command:\n")
            f.write("".join("  %s %s\n" % kv for kv in sorted(bad.items())))
            if good:
                f.write("\nand of the good command:\n")
                f.write("".join("  %s %s\n" % kv for kv in sorted(good.items())))
        return flags

    def vanishes(self, flags, name):
        return not self.differs(self.bad + list(flags), name)

    def gcc(self):
        flags = self.reversals()
        if not flags:
            raise NoPoint("the bad command turns on no optimisation flag that the good one leaves off")
        say("bisect: %d flags the bad command changes; searching for the fewest to take back" % len(flags))
        if not self.vanishes(flags, "all-flags"):
            raise NoPoint(
                "the difference stays with all %d flags the bad command changes taken back (listing.txt "
                "names them): it comes from what no flag controls (the front end, the level itself or code "
                "generation)" % len(flags)
            )
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, self.jobs)) as pool:
            alone = list(pool.map(lambda i: self.vanishes([flags[i]], "flag-%d" % i), range(len(flags))))
        singles = [f for f, ok in zip(flags, alone) if ok]
        if singles:
            found = [singles[0]]
        else:
            # One-minimal: take out each flag whose reversal is not needed.
            found = list(flags)
            for i, flag in enumerate(list(found)):
                rest = [f for f in found if f != flag]
                if rest and self.vanishes(rest, "without-%d" % i):
                    found = rest
        text = "the difference vanishes with %s" % " ".join(found)
        if len(singles) > 1:
            text += " (each of these alone makes it vanish: %s)" % " ".join(singles)
        return (
            text,
            [("agrees", self.bad + found), ("differs", self.bad)],
            {"flags": found, "each_alone": singles, "searched": flags},
        )

    def go(self):
        if self.find_case() is None:
            print("no difference: the two builds of %s agree on all its %d cases" % (self.program, len(self.good_runs)))
            return 1
        terms = plain_terms(self.program, self.run)
        print(
            "%s of %s: %s"
            % ("the given input" if self.given is not None else "case %d" % self.case, self.program, terms)
        )
        bad = self.fixed.run(outcome(runner.run(self.bad_bin, self.run, max(5.0, 10 * self.seconds))))
        if bad == self.expected:
            print("no difference: the two builds agree on case %d" % self.case)
            return 1
        print("the good build against the bad: " + run_difference(self.expected, bad))
        write_case(
            self.program,
            self.case,
            self.good_runs,
            self.good_runs,
            os.path.dirname(self.good_bin),
            os.path.join(self.out, "case"),
        )
        return self.search()

    def search(self):
        """The pass (clang++) or flags (g++) found, said and written with the
        commands that build the program with and without it."""
        kind = compiler.identify(self.bad[0])[0]
        lines = ["good: " + shown(self.good), "bad:  " + shown(self.bad)]
        try:
            if kind not in ("clang", "gcc"):
                raise NoPoint("the bad compiler is neither clang++ nor g++: there is no pass or flag list to search")
            text, commands, found = self.clang() if kind == "clang" else self.gcc()
        except NoPoint as e:
            self.finding = "no pass or flag set found: %s" % e
            print(self.finding)
            self.finish(lines + [self.finding])
            return 2
        self.finding = text
        print(text)
        lines.append(text)
        for what, command in commands:
            # commands.txt keeps the paths whole; the user sees them from where they are
            head = (what + ":", shown(command[:1]), shown(command[1:]))
            lines.append("  %-8s %s %s -I%s %s -o %s" % (head + (ROOT, self.source, self.program)))
            print("  %-8s %s %s -I%s %s -o %s" % (head + (shown_path(ROOT), shown_path(self.source), self.program)))
        self.finish(lines, found)
        return 0

    def finish(self, lines, found=None):
        lines.append("%d builds" % self.builds)
        with open(os.path.join(self.out, "commands.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        if found is not None:
            with open(os.path.join(self.out, "found.json"), "w") as f:
                json.dump(dict(found, case=self.case, good=self.good, bad=self.bad), f, indent=1)
                f.write("\n")
        print("written to %s (commands.txt, listing.txt, case/run.sh)" % self.shown_out)
