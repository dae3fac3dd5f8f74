"""matrix --cxx COMPILER: the programs built at every option set of a list
(by default GCC's torture levels, LTO and PGO), each build checked against the
checker build's cases, a program whose code is identical to one already
checked taking that verdict, and one table of it all."""

import contextlib
import glob
import hashlib
import io
import json
import os
import shlex
import shutil
import subprocess
import time

from corpus.builds import compiler, ninja, requirements
from corpus.builds.compiler import level_of, llvm_profdata
from corpus.builds.elf import code_hash
from corpus.builds.folders import bin_folder, ninja_times, program_facts
from corpus.cause.bisection import Bisection
from corpus.console import fail, indent, say, shown_path
from corpus.formats import reports
from corpus.inputs import vetting
from corpus.inputs.judge import judge
from corpus.matrix import table
from corpus.matrix.configurations import Config, config_name, configurations, default_options, mangled, read_options
from corpus.matrix.table import differing_programs
from corpus.matrix.variants import VariantStep
from corpus.running.checker import program_entries, verdicts
from corpus.running.shards import shard_of, weights
from corpus.tree import family_of, folder_of


class Matrix:
    """A matrix of one compiler: its configurations, the programs, and what
    each configuration's build and check found."""

    def __init__(self, settings):
        self.settings = settings
        self.cxx = compiler.absolute_compiler(settings.cxx)
        self.kind, self.major, self.version = compiler.identify(self.cxx)
        self.out = os.path.abspath(settings.output)
        self.jobs, self.launcher, self.tests = settings.jobs, settings.launcher, settings.tests
        self.seed, self.shard = settings.seed, settings.shard
        self.fuzz, self.variants = settings.fuzz, settings.variants
        self.configs, self.random = self.configurations(settings)
        self.names, self.entries = program_entries(settings.tests, settings.only)
        if settings.shard:
            self.names = shard_of(self.names, settings.shard, settings.tests, self.labels())
        if not self.names:
            fail("no programs match")
        self.verdicts = {}  # (program, code hash) -> (config name, report entry)
        # Seconds a program's check takes, roughly: at first its cases at 1.5 ms each.
        self.cost = {n: w * 0.0015 for n, w in weights(self.names, settings.tests, self.labels()).items()}
        self.kept, self.variant_step = {}, None
        self.vet_seconds = self.variant_make_seconds = 0.0
        self.reference = bin_folder(settings.reference or settings.tests) if settings.fuzz else None

    def labels(self):
        return {n: self.entries[n][1] for n in self.names}

    def configurations(self, settings):
        """The configurations of the option sets asked for, and the drawn ones after them."""
        sets = (
            read_options(settings.options)
            if settings.options
            else ([] if settings.random_options else default_options(self.cxx, self.kind))
        )
        if any(shlex.split(s)[:1] == ["pgo"] for s in sets) and self.kind not in ("gcc", "clang"):
            fail("pgo needs g++ or clang++; %s is neither (%s)" % (settings.cxx, self.version))
        configs, random = configurations(sets, self.kind), None
        if settings.random_options:
            drawn, redraws = compiler.draw(self.cxx, settings.random_options, settings.seed)
            random = {"count": len(drawn), "seed": settings.seed, "redraws": redraws, "sets": drawn}
            taken = {c.name for c in configs}
            for k, flags in enumerate(drawn, 1):
                name = config_name("drawn%02d_%s" % (k, compiler.level_of(flags).lstrip("-")), taken)
                configs.append(Config(name, flags, drawn=True))
        return configs, random

    def list_options(self):
        """The option sets in the form --options takes, drawn ones first said as such."""
        if self.random:
            print(
                "# %d option sets drawn for %s (%s) with seed %d, %d drawn again (refused or warned about)"
                % (self.random["count"], self.cxx, self.version, self.seed, self.random["redraws"])
            )
        for c in self.configs:
            if c.pgo != "generate":
                print("pgo " + c.flags if c.pgo == "use" else c.flags)

    def fingerprint(self, config):
        """The build of a configuration, the same on every machine that runs a
        share of the matrix: the compiler, its version and the option set."""
        return hashlib.md5(
            json.dumps(
                [self.version, os.path.basename(self.cxx), config.name, config.shown, self.launcher is not None]
            ).encode()
        ).hexdigest()

    def folder(self, config):
        return os.path.join(self.out, config.name)

    def profiles(self, config):
        return os.path.join(self.out, config.name.replace("-instrumented", "") + "-profiles")

    def extra_flags(self, config):
        """Flags per program for the PGO builds."""
        profiles = self.profiles(config)
        if config.pgo == "generate":
            if self.kind == "gcc":
                return lambda name: "-fprofile-generate=" + shlex.quote(profiles)
            return lambda name: "-fprofile-instr-generate=" + shlex.quote(os.path.join(profiles, name + ".%m.profraw"))
        if config.pgo == "use":
            if self.kind == "gcc":
                return lambda name: "-fprofile-use=%s -Wno-missing-profile" % shlex.quote(profiles)
            return lambda name: (
                "-fprofile-instr-use=" + shlex.quote(os.path.join(profiles, name + ".profdata"))
                if os.path.exists(os.path.join(profiles, name + ".profdata"))
                else ""
            )
        return None

    def build(self, config):
        folder = self.folder(config)
        if config.pgo == "generate":
            shutil.rmtree(self.profiles(config), ignore_errors=True)
            os.makedirs(self.profiles(config))
        ninja.write_build_file(folder, self.cxx, config.flags, self.names, self.launcher, self.extra_flags(config))
        say("matrix: building %s (%s)" % (config.name, config.shown))
        config.seconds, config.broken = ninja.build(folder, self.jobs, "building %s" % config.name)

    def train(self, generated, use):
        """After the instrumented build's check: its profiles where the profile-use build looks for them."""
        profiles = self.profiles(generated)
        if self.kind == "gcc":
            # GCC names a profile after the object's absolute path: renamed for the profile-use build's objects.
            mine, theirs = mangled(self.folder(generated)) + "#", mangled(self.folder(use)) + "#"
            for path in glob.glob(os.path.join(profiles, "*.gcda")):
                name = os.path.basename(path)
                if name.startswith(mine):
                    shutil.copyfile(path, os.path.join(profiles, theirs + name[len(mine) :]))
            return
        profdata = llvm_profdata(self.cxx, self.major)
        for name in self.names:
            raw = sorted(glob.glob(os.path.join(profiles, glob.escape(name) + ".*.profraw")))
            if not raw:
                continue
            merged = subprocess.run(
                [profdata, "merge", "-o", os.path.join(profiles, name + ".profdata")] + raw,
                capture_output=True,
                text=True,
            )
            if merged.returncode != 0:
                fail("llvm-profdata cannot merge the profiles of %s:\n%s" % (name, indent(merged.stderr)))

    def check(self, config):
        bindir = os.path.join(self.folder(config), "bin")
        times = ninja_times(self.folder(config))
        to_run, hashes = self.reuse_verdicts(config, bindir, times)
        say("matrix: checking %s: %d programs (%d reused)" % (config.name, len(to_run), config.reused))
        # Several programs of a family to a test process, one process more
        # than -j at a time (a test process spends part of its time waiting on
        # its programs; some sleep), the longest first, by what the last
        # configuration took, else by the number of cases.
        ran = verdicts(
            bindir,
            to_run,
            self.entries,
            self.jobs + 1,
            self.cost,
            times=times,
            env={"CORPUS_INSTRUMENTED": "1"} if config.pgo == "generate" else None,
            what="checking %s" % config.name,
        )
        self.cost.update((name, r["seconds"]) for name, r in ran.items())
        if self.fuzz:
            self.fuzz_check(config, bindir, ran)
        for name, result in ran.items():
            config.results[name] = result
            self.verdicts[(name, hashes[name])] = (config.name, result)
        config.checked = len(to_run)

    def reuse_verdicts(self, config, bindir, times):
        """(the programs to run, {program: its code's hash}): a program that
        did not build fails; one whose code an earlier configuration checked
        takes its verdict."""
        to_run, hashes = [], {}
        for name in self.names:
            if name in config.broken:
                config.results[name] = dict(
                    program_facts(bindir, name, times),
                    program=name,
                    folder=folder_of(name),
                    family=family_of(name),
                    labels=self.entries[name][1],
                    passed=0,
                    failed=1,
                    failing=["(does not build)"],
                    cases=[],
                    hash=None,
                    build_failure=config.broken[name],
                )
                continue
            hashes[name] = code_hash(os.path.join(bindir, name))
            seen = self.verdicts.get((name, hashes[name])) if hashes[name] else None
            if not seen:
                to_run.append(name)
                continue
            origin, result = seen
            config.results[name] = dict(result, reused_from=origin, **program_facts(bindir, name, times))
            config.reused += 1
            config.tests_saved += result["passed"] + result["failed"]
        return to_run, hashes

    def write_reports(self, config):
        """The configuration's report (report.json), lit's results and LNT's report."""
        bindir = os.path.join(self.folder(config), "bin")
        started = time.time()
        rep = {
            "bin": bindir,
            "compiler": self.cxx,
            "compiler_version": self.version,
            "config": config.name,
            "flags": config.shown,
            "programs": config.results,
            "start_time": config.started,
            "end_time": started,
            "build": self.fingerprint(config),
        }
        if self.shard:
            rep["shard"] = list(self.shard)
        reports.write(rep, os.path.join(self.folder(config), "report.json"))
        reports.write(rep, os.path.join(self.folder(config), "results.json"), "lit")
        reports.write(rep, os.path.join(self.folder(config), "lnt.json"), "lnt")

    def fuzz_check(self, config, bindir, ran):
        """The generated inputs on the configuration's distinct executables,
        judged against the reference: each program's entry gets what they found."""
        kept = {n: e for n, e in self.kept.items() if n in ran}
        say("matrix: fuzzing %s: %d programs, %d inputs each" % (config.name, len(kept), self.fuzz))
        started = time.monotonic()
        found = judge(
            self.tests,
            self.names,
            self.entries,
            kept,
            self.reference,
            bindir,
            self.jobs,
            os.path.join(self.folder(config), "fuzz"),
            what="fuzzing %s" % config.name,
        )
        config.fuzz_seconds = time.monotonic() - started
        for name, result in found.items():
            ran[name]["fuzz"] = result
            config.fuzzed += result["inputs"]

    def check_requirements(self):
        """Stops before building anything when a configuration needs what this
        machine lacks, naming the package; with --skip-missing, leaves such a
        configuration out instead."""
        requirements.stop_if_missing([requirements.emulator(self.cxx)], "matrix")
        if self.kind != "clang" or not any(c.pgo for c in self.configs):
            return
        missing = requirements.llvm_profdata(self.cxx, self.major)
        if missing is None:
            return
        if not self.settings.skip_missing:
            requirements.stop_if_missing(
                [missing], "matrix", "or leave out the configurations that need it with --skip-missing"
            )
        left = [c.name for c in self.configs if c.pgo]
        self.configs = [c for c in self.configs if not c.pgo]
        say("matrix: leaving out %s: no %s" % (", ".join(left), missing))
        if not self.configs:
            fail("no configuration left to build")

    def run(self):
        self.started = time.time()
        self.check_requirements()
        os.makedirs(self.out, exist_ok=True)
        say(
            "matrix: %s (%s), %d programs, %d configurations, in %s"
            % (shown_path(self.cxx), self.version, len(self.names), len(self.configs), shown_path(self.out))
        )
        if self.random:
            self.write_drawn()
        if self.fuzz:
            started = time.monotonic()
            self.kept = vetting.vet(
                self.tests, self.names, self.entries, self.fuzz, self.seed, self.jobs, self.settings.sanitized
            )
            self.vet_seconds = time.monotonic() - started
        if self.variants:
            started = time.monotonic()
            self.variant_step = VariantStep(
                self.tests, self.names, self.entries, self.variants, self.seed, self.jobs, self.out
            )
            self.variant_make_seconds = time.monotonic() - started
        for i, config in enumerate(self.configs):
            config.started = time.time()
            if config.pgo == "use":
                self.train(self.configs[i - 1], config)
            self.build(config)
            check_started = time.monotonic()
            self.check(config)
            config.check_seconds = time.monotonic() - check_started - config.fuzz_seconds
            if self.variant_step:
                self.variant_step.run(config, self.folder(config), self.cxx, self.launcher)
            self.write_reports(config)
            if config.drawn and not self.settings.no_bisect:
                self.bisect(config)
        return self.table()

    def write_drawn(self):
        """The drawn sets, said and written to DIR/drawn-options.txt, which --options takes."""
        lines = [
            "# %d option sets drawn for %s (%s) with seed %d, %d drawn again (refused or warned about)"
            % (self.random["count"], self.cxx, self.version, self.seed, self.random["redraws"])
        ]
        lines += ["%s  # %s" % (c.flags, c.name) for c in self.configs if c.drawn]
        with open(os.path.join(self.out, "drawn-options.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        say("matrix: " + "\n  ".join(lines).lstrip("# "))

    def bisect(self, config):
        """A drawn configuration's first failing program bisected against its
        plain -O level, on its first failing case or differing input: the flag,
        fewest flags or pass that make the difference, kept per program."""
        failing = sorted(n for n, r in config.results.items() if r["failed"] and not r.get("build_failure"))
        differing = differing_programs(config)
        if not failing and not differing:
            return
        name = (failing or sorted(differing))[0]
        case = next((c["n"] for c in config.results[name].get("cases", []) if c.get("failure")), None)
        given = None if failing else differing[name][0]["run"]
        quoted = shlex.quote(self.cxx)
        good, bad = "%s %s" % (quoted, level_of(config.flags)), "%s %s" % (quoted, config.flags)
        output = os.path.join(self.folder(config), "bisect-" + name)
        say("matrix: bisecting %s of %s against %s" % (name, config.name, level_of(config.flags)))
        bisection = Bisection(
            name, good, bad, self.tests, self.jobs, output=output, case=case if failing else None, given=given
        )
        log = io.StringIO()
        try:
            with contextlib.redirect_stdout(log):
                bisection.go()
        except Exception as e:  # a bisect that cannot run is said, not fatal to the matrix
            bisection.finding = "bisect failed: %s" % e
        finally:
            shutil.rmtree(bisection.work, ignore_errors=True)
        os.makedirs(output, exist_ok=True)
        with open(os.path.join(output, "bisect.log"), "w") as f:
            f.write(log.getvalue())
        config.bisect[name] = {
            "finding": bisection.finding or "no finding",
            "folder": output,
            "command": "tools/corpus.py bisect %s --good %s --bad %s%s"
            % (name, shlex.quote(good), shlex.quote(bad), " --case %d" % case if failing and case else ""),
        }

    def table(self):
        """The table, the failures and the differences printed, matrix.json and the page written; the status."""
        return table.finish(self)
