"""matrix --cxx COMPILER: the programs built at every option set of a list
(by default GCC's torture levels, LTO and PGO), each build checked against the
checker build's cases, a program whose code is identical to one already
checked taking that verdict, and one table of it all."""

import glob
import json
import os
import shlex
import shutil
import subprocess
import time

from corpus.builds import compiler
from corpus.builds import ninja
from corpus.builds.compiler import level_of, llvm_profdata
from corpus.builds.elf import code_hash
from corpus.builds.folders import ninja_times, program_facts
from corpus.console import fail, indent, say
from corpus.formats import reports
from corpus.formats.reports import first_failure
from corpus.matrix.configurations import Config, config_name, configurations, default_options, mangled, read_options
from corpus.running.checker import program_entries, verdicts
from corpus.running.repro_folders import bisect_command
from corpus.tree import family_of, folder_of


class Matrix:
    def __init__(self, args):
        self.cxx = compiler.absolute_compiler(args.cxx)
        self.kind, self.major, self.version = compiler.identify(self.cxx)
        self.out = os.path.abspath(args.output)
        self.jobs, self.launcher = args.jobs, args.launcher
        sets = read_options(args.options) if args.options else (
            [] if args.random_options else default_options(self.cxx, self.kind))
        if any(shlex.split(s)[:1] == ["pgo"] for s in sets) and self.kind not in ("gcc", "clang"):
            fail("pgo needs g++ or clang++; %s is neither (%s)" % (args.cxx, self.version))
        self.configs = configurations(sets, self.kind)
        self.random = None
        if args.random_options:
            drawn, redraws = compiler.draw(self.cxx, args.random_options, args.seed)
            self.random = {"count": len(drawn), "seed": args.seed, "redraws": redraws, "sets": drawn}
            taken = {c.name for c in self.configs}
            for k, flags in enumerate(drawn, 1):
                name = config_name("drawn%02d_%s" % (k, compiler.level_of(flags).lstrip("-")), taken)
                self.configs.append(Config(name, flags, drawn=True))
        self.no_bisect, self.seed, self.skip_missing = args.no_bisect, args.seed, args.skip_missing
        self.names, self.entries = program_entries(args.tests, args.only)
        if args.shard:
            from corpus.running.shards import shard_of
            self.names = shard_of(self.names, args.shard, args.tests, {n: self.entries[n][1] for n in self.names})
        self.shard = args.shard
        if not self.names:
            fail("no programs match")
        self.verdicts = {}  # (program, code hash) -> (config name, report entry)
        from corpus.running.shards import weights
        # Seconds a program's check takes, roughly: at first its cases at 1.5 ms each.
        self.cost = {n: w * 0.0015 for n, w in
                     weights(self.names, args.tests, {n: self.entries[n][1] for n in self.names}).items()}
        self.tests, self.fuzz, self.kept, self.sanitized = args.tests, args.fuzz, {}, args.sanitized
        self.variants = args.variants
        if self.fuzz:
            from corpus.builds.folders import bin_folder
            self.reference = bin_folder(args.reference) if args.reference else bin_folder(args.tests)

    def list_options(self):
        """The option sets in the form --options takes, drawn ones first said as such."""
        if self.random:
            print("# %d option sets drawn for %s (%s) with seed %d, %d drawn again (refused or warned about)" % (
                self.random["count"], self.cxx, self.version, self.seed, self.random["redraws"]))
        for c in self.configs:
            if c.pgo != "generate":
                print("pgo " + c.flags if c.pgo == "use" else c.flags)

    def fingerprint(self, config):
        """The build of a configuration, the same on every machine that runs a
        share of the matrix: the compiler, its version and the option set."""
        import hashlib
        return hashlib.md5(json.dumps([self.version, os.path.basename(self.cxx), config.name, config.shown,
                                       self.launcher is not None]).encode()).hexdigest()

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
            return lambda name: ("-fprofile-instr-use=" + shlex.quote(os.path.join(profiles, name + ".profdata"))
                                 if os.path.exists(os.path.join(profiles, name + ".profdata")) else "")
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
                    shutil.copyfile(path, os.path.join(profiles, theirs + name[len(mine):]))
            return
        profdata = llvm_profdata(self.cxx, self.major)
        for name in self.names:
            raw = sorted(glob.glob(os.path.join(profiles, glob.escape(name) + ".*.profraw")))
            if not raw:
                continue
            merged = subprocess.run([profdata, "merge", "-o", os.path.join(profiles, name + ".profdata")] + raw,
                                    capture_output=True, text=True)
            if merged.returncode != 0:
                fail("llvm-profdata cannot merge the profiles of %s:\n%s" % (name, indent(merged.stderr)))

    def check(self, config):
        bindir = os.path.join(self.folder(config), "bin")
        times = ninja_times(self.folder(config))
        to_run, hashes = [], {}
        for name in self.names:
            if name in config.broken:
                config.results[name] = dict(program_facts(bindir, name, times), program=name, folder=folder_of(name),
                                            family=family_of(name), labels=self.entries[name][1], passed=0, failed=1,
                                            failing=["(does not build)"], cases=[], hash=None,
                                            build_failure=config.broken[name])
                continue
            hashes[name] = code_hash(os.path.join(bindir, name))
            seen = self.verdicts.get((name, hashes[name])) if hashes[name] else None
            if seen:
                origin, result = seen
                mine = dict(result, reused_from=origin)
                mine.update(program_facts(bindir, name, times))
                config.results[name] = mine
                config.reused += 1
                config.tests_saved += result["passed"] + result["failed"]
            else:
                to_run.append(name)
        say("matrix: checking %s: %d programs (%d reused)" % (config.name, len(to_run), config.reused))
        # Several programs of a family to a test process, one process more
        # than -j at a time (a test process spends part of its time waiting on
        # its programs; some sleep), the longest first, by what the last
        # configuration took, else by the number of cases.
        ran = verdicts(bindir, to_run, self.entries, self.jobs + 1, self.cost, times=times,
                       env={"CORPUS_INSTRUMENTED": "1"} if config.pgo == "generate" else None,
                       what="checking %s" % config.name)
        self.cost.update((name, r["seconds"]) for name, r in ran.items())
        if self.fuzz:
            self.fuzz_check(config, bindir, ran)
        for name, result in ran.items():
            config.results[name] = result
            self.verdicts[(name, hashes[name])] = (config.name, result)
        config.checked = len(to_run)

    def write_reports(self, config):
        """The configuration's report (report.json), lit's results and LNT's report."""
        bindir = os.path.join(self.folder(config), "bin")
        started = time.time()
        rep = {"bin": bindir, "compiler": self.cxx, "compiler_version": self.version, "config": config.name,
               "flags": config.shown, "programs": config.results, "start_time": config.started,
               "end_time": started, "build": self.fingerprint(config)}
        if self.shard:
            rep["shard"] = list(self.shard)
        reports.write(rep, os.path.join(self.folder(config), "report.json"))
        reports.write(rep, os.path.join(self.folder(config), "results.json"), "lit")
        reports.write(rep, os.path.join(self.folder(config), "lnt.json"), "lnt")

    def fuzz_check(self, config, bindir, ran):
        """The generated inputs on the configuration's distinct executables,
        judged against the reference: each program's entry gets what they found."""
        from corpus.inputs.judge import judge
        kept = {n: e for n, e in self.kept.items() if n in ran}
        say("matrix: fuzzing %s: %d programs, %d inputs each" % (config.name, len(kept), self.fuzz))
        started = time.monotonic()
        found = judge(self.tests, self.names, self.entries, kept, self.reference, bindir, self.jobs,
                      os.path.join(self.folder(config), "fuzz"), what="fuzzing %s" % config.name)
        config.fuzz_seconds = time.monotonic() - started
        for name, result in found.items():
            ran[name]["fuzz"] = result
            config.fuzzed += result["inputs"]

    def check_requirements(self):
        """Stops before building anything when a configuration needs what this
        machine lacks, naming the package; with --skip-missing, leaves such a
        configuration out instead."""
        from corpus.builds import requirements
        requirements.stop_if_missing([requirements.emulator(self.cxx)], "matrix")
        if self.kind != "clang" or not any(c.pgo for c in self.configs):
            return
        missing = requirements.llvm_profdata(self.cxx, self.major)
        if missing is None:
            return
        if not self.skip_missing:
            requirements.stop_if_missing([missing], "matrix", "or leave out the configurations that need it with "
                                                              "--skip-missing")
        left = [c.name for c in self.configs if c.pgo]
        self.configs = [c for c in self.configs if not c.pgo]
        say("matrix: leaving out %s: no %s" % (", ".join(left), missing))
        if not self.configs:
            fail("no configuration left to build")

    def run(self):
        self.started = time.time()
        self.check_requirements()
        os.makedirs(self.out, exist_ok=True)
        say("matrix: %s (%s), %d programs, %d configurations, in %s" % (
            self.cxx, self.version, len(self.names), len(self.configs), self.out))
        if self.random:
            self.write_drawn()
        self.vet_seconds = 0.0
        if self.fuzz:
            from corpus.inputs import vetting
            started = time.monotonic()
            self.kept = vetting.vet(self.tests, self.names, self.entries, self.fuzz, self.seed, self.jobs,
                                    self.sanitized)
            self.vet_seconds = time.monotonic() - started
        self.variant_step = None
        if self.variants:
            from corpus.matrix.variants import VariantStep
            started = time.monotonic()
            self.variant_step = VariantStep(self.tests, self.names, self.entries, self.variants, self.seed, self.jobs,
                                            self.out)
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
            if config.drawn and not self.no_bisect:
                self.bisect(config)
        return self.table()

    def write_drawn(self):
        """The drawn sets, said and written to DIR/drawn-options.txt, which --options takes."""
        lines = ["# %d option sets drawn for %s (%s) with seed %d, %d drawn again (refused or warned about)" % (
            self.random["count"], self.cxx, self.version, self.seed, self.random["redraws"])]
        lines += ["%s  # %s" % (c.flags, c.name) for c in self.configs if c.drawn]
        with open(os.path.join(self.out, "drawn-options.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        say("matrix: " + "\n  ".join(lines).lstrip("# "))

    def bisect(self, config):
        """A drawn configuration's first failing program bisected against its
        plain -O level, on its first failing case or differing input: the flag,
        fewest flags or pass that make the difference, kept per program."""
        import argparse
        import contextlib
        import io
        from corpus.cause.bisection import Bisection
        failing = sorted(n for n, r in config.results.items() if r["failed"] and not r.get("build_failure"))
        differing = sorted(differing_programs(config))
        if not failing and not differing:
            return
        name = (failing or differing)[0]
        r = config.results[name]
        case = next((c["n"] for c in r.get("cases", []) if c.get("failure")), None) if failing else None
        run = None if failing else differing_programs(config)[name][0]["run"]
        quoted = shlex.quote(self.cxx)
        args = argparse.Namespace(program=name, good="%s %s" % (quoted, level_of(config.flags)),
                                  bad="%s %s" % (quoted, config.flags), case=case, run=run, jobs=self.jobs,
                                  tests=self.tests, output=os.path.join(self.folder(config), "bisect-" + name))
        say("matrix: bisecting %s of %s against %s" % (name, config.name, level_of(config.flags)))
        log = io.StringIO()
        bisection = Bisection(args)
        try:
            with contextlib.redirect_stdout(log):
                bisection.go()
        except Exception as e:  # a bisect that cannot run is said, not fatal to the matrix
            bisection.finding = "bisect failed: %s" % e
        finally:
            shutil.rmtree(bisection.work, ignore_errors=True)
        os.makedirs(args.output, exist_ok=True)
        with open(os.path.join(args.output, "bisect.log"), "w") as f:
            f.write(log.getvalue())
        config.bisect[name] = {"finding": bisection.finding or "no finding", "folder": args.output,
                               "command": "tools/corpus.py bisect %s --good %s --bad %s%s" % (
                                   name, shlex.quote(args.good), shlex.quote(args.bad),
                                   " --case %d" % case if case else "")}

    def table(self):
        self.print_rows()
        failing = self.print_failures()
        differing = self.print_differences()
        differing = self.print_variant_differences() or differing
        self.write_summary()
        from corpus.page.page import write_matrix_page
        write_matrix_page(self.out)
        return 1 if failing or differing else 0

    def print_rows(self):
        width = max([len(c.name) for c in self.configs] + [6])
        shown = {c.name: c.shown if len(c.shown) <= 64 else c.shown[:60] + " ..." for c in self.configs}
        fwidth = max([len(v) for v in shown.values()] + [5])
        fmt = "%%-%ds  %%-%ds  %%6s  %%6s  %%8s  %%8s  %%8s  %%7s" % (width, fwidth)
        if self.fuzz:
            fmt += "  %8s  %6s  %7s"
        if self.variants:
            fmt += "  %8s  %7s  %7s"
        print("matrix of %s (%s): %d programs%s, in %s" % (self.cxx, self.version, len(self.names),
                                                           " (shard %d/%d)" % self.shard if self.shard else "",
                                                           self.out))
        if self.random:
            print("%d option sets drawn with seed %d (%d drawn again: refused or warned about), in the form "
                  "--options takes (also in %s):" % (self.random["count"], self.seed, self.random["redraws"],
                                                     os.path.join(self.out, "drawn-options.txt")))
            for c in self.configs:
                if c.drawn:
                    print("  %s: %s" % (c.name, c.flags))
        fuzz_head = ("inputs", "differ", "fuzz s") if self.fuzz else ()
        fuzz_head += ("variants", "vdiffer", "var s") if self.variants else ()
        print(fmt % (("config", "flags", "passed", "failed", "build s", "check s", "checked", "reused") + fuzz_head))
        for c in self.configs:
            failed = sum(1 for r in c.results.values() if r["failed"])
            cells = (c.fuzzed, len(differing_programs(c)), "%.1f" % c.fuzz_seconds) if self.fuzz else ()
            if self.variants:
                v = c.variants or {}
                cells += (v.get("built", "-"), len(v.get("differ", [])) if v else "-",
                          "%.1f" % v["seconds"] if v else "-")
            print(fmt % ((c.name, shown[c.name], len(c.results) - failed, failed, "%.1f" % c.seconds,
                          "%.1f" % c.check_seconds, c.checked, c.reused) + cells))
        builds = sum(c.seconds for c in self.configs)
        checks = sum(c.check_seconds for c in self.configs)
        checked = sum(c.checked for c in self.configs)
        reused = sum(c.reused for c in self.configs)
        saved = sum(c.tests_saved for c in self.configs)
        print("%d program builds: %d checked, %d reused the verdict of an identical executable (%d tests "
              "saved); building %s, checking %s" % (checked + reused, checked, reused, saved, took(builds),
                                                    took(checks)))
        if self.fuzz:
            print("generated inputs: %d per program (seed %d), %d run in all, judged against %s; vetting %s, "
                  "fuzzing %s" % (self.fuzz, self.seed, sum(c.fuzzed for c in self.configs), self.reference,
                                  took(self.vet_seconds), took(sum(c.fuzz_seconds for c in self.configs))))
        if self.variants:
            made, vetted, dropped = self.variant_step.counts()
            done = [c.variants for c in self.configs if c.variants]
            print("variants: %d per program (seed %d): %d made, %d vetted, %d dropped; %d built and %d case runs "
                  "checked in all (%d executables took an identical one's verdict); making and vetting %s, "
                  "building and checking %s" % (self.variants, self.seed, made, vetted, dropped,
                                                sum(v["built"] for v in done), sum(v["runs"] for v in done),
                                                sum(v["reused"] for v in done), took(self.variant_make_seconds),
                                                took(sum(v["seconds"] for v in done))))

    def print_failures(self):
        """Each failing program with its configurations and its first failing case."""
        failing = {}
        for c in self.configs:
            for name, r in c.results.items():
                if r["failed"]:
                    why = ("does not build:\n" + indent(r["build_failure"])) if r.get("build_failure") else first_failure(r)
                    failing.setdefault(name, []).append((c.name, why))
        for name in sorted(failing):
            groups = {}
            for cname, why in failing[name]:
                groups.setdefault(why, []).append(cname)
            for why, cnames in groups.items():
                print("FAILED %s in %s: %s" % (name, ", ".join(cnames), why))
                self.print_bisects(name, cnames)
        return failing

    def print_bisects(self, name, cnames):
        for c in self.configs:
            found = c.bisect.get(name) if c.name in cnames else None
            if found:
                print("    bisect in %s: %s\n      (%s; %s)" % (c.name, found["finding"], found["folder"],
                                                             found["command"]))

    def print_differences(self):
        """Each program that does other than the reference on a generated
        input, with its configurations, the input, how and its repro folder."""
        differing = {}
        for c in self.configs:
            for name, found in differing_programs(c).items():
                first = found[0]
                why = "input %d: %s\n    %s" % (first["n"], first["input"], first["difference"].replace("\n", "\n    "))
                differing.setdefault(name, {}).setdefault(why, []).append((c.name, first["repro"]))
        for name in sorted(differing):
            for why, places in differing[name].items():
                print("DIFFERS %s in %s: %s\n    rerun: %s/run.sh" % (name, ", ".join(p[0] for p in places), why,
                                                                     places[0][1]))
                config = next(c for c in self.configs if c.name == places[0][0])
                if not config.pgo and level_of(config.flags) != "-O0":
                    quoted = shlex.quote(self.cxx)
                    good = level_of(config.flags) if config.drawn else "-O0"
                    print("    next:  " + bisect_command(name, "%s %s" % (quoted, good),
                                                         "%s %s" % (quoted, config.flags), places[0][1]))
                self.print_bisects(name, [p[0] for p in places])
        return differing

    def print_variant_differences(self):
        """Each variant that does other than its program on one of its cases, with its configurations."""
        from corpus.variants.checking import print_differences
        found = {}
        for c in self.configs:
            for name, r in c.results.items():
                for d in (r.get("variants") or {}).get("differs", []):
                    found.setdefault((name, d["k"], d["case"]), (c, d, []))[2].append(c.name)
        for (name, _, _), (c, d, names) in sorted(found.items()):
            print_differences({name: [d]}, self.cxx, c.flags, " in %s" % ", ".join(names))
        return bool(found)

    def write_summary(self):
        import socket
        import sys
        from corpus.formats.lnt import suite_revision
        summary = {"compiler": self.cxx, "compiler_version": self.version, "programs": len(self.names),
                   "host": socket.gethostname(), "date": time.strftime("%Y-%m-%dT%H:%M:%S", time.gmtime(self.started)),
                   "revision": suite_revision(), "command": " ".join(shlex.quote(w) for w in ["tools/corpus.py"] +
                                                                   sys.argv[1:]),
                   "shard": list(self.shard) if self.shard else None,
                   "fuzz": {"inputs": self.fuzz, "seed": self.seed, "reference": self.reference} if self.fuzz else None,
                   "variants": {"per_program": self.variants, "seed": self.seed} if self.variants else None,
                   "random_options": self.random,
                   "configs": [{"name": c.name, "flags": c.shown, "folder": self.folder(c), "build_seconds": round(c.seconds, 3),
                                "check_seconds": round(c.check_seconds, 3), "checked": c.checked, "reused": c.reused,
                                "tests_saved": c.tests_saved, "fuzzed": c.fuzzed,
                                "fuzz_seconds": round(c.fuzz_seconds, 3), "drawn": c.drawn, "bisect": c.bisect,
                                "variants": c.variants,
                                "failed": sorted(n for n, r in c.results.items() if r["failed"]),
                                "differ": sorted(differing_programs(c))}
                               for c in self.configs]}
        with open(os.path.join(self.out, "matrix.json"), "w") as f:
            json.dump(summary, f, indent=1)
            f.write("\n")


def took(seconds):
    """Seconds as the summary gives them: to the tenth under ten."""
    return "%.1f s" % seconds if seconds < 10 else "%.0f s" % seconds


def differing_programs(config):
    """{program: its differences} of the programs of a configuration that do
    other than the reference on a generated input (their own or a reused verdict's)."""
    return {n: r["fuzz"]["differs"] for n, r in config.results.items() if (r.get("fuzz") or {}).get("differs")}
