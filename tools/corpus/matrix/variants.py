"""The variants of a matrix: made and vetted once, then built and checked in
each configuration (not the instrumented and profile-use builds of pgo,
whose flags are per program), a variant's executable identical to one
already checked taking that verdict."""

import os
import time

from corpus.builds.elf import code_hash
from corpus.console import say
from corpus.running.records import Difference
from corpus.variants import checking
from corpus.variants import made


class VariantStep:
    def __init__(self, tests, names, entries, count, seed, jobs, out):
        self.count, self.seed, self.jobs = count, seed, jobs
        self.kept = made.variants(tests, names, entries, count, seed, jobs)
        self.sources = os.path.join(out, "variants")
        self.reference = os.path.join(tests, "bin")
        self.verdicts = {}  # (executable, code hash) -> its differences

    def counts(self):
        return checking.counts(self.kept)

    def run(self, config, folder, cxx, launcher):
        """Builds and checks the variants in folder/variants, putting what they
        found in config.results; the configuration's counts in config.variants."""
        if config.pgo:
            return
        started = time.monotonic()
        seconds, bindir, broken = checking.build(
            cxx,
            config.flags,
            self.kept,
            self.sources,
            os.path.join(folder, "variants"),
            self.jobs,
            "building variants %s" % config.name,
            launcher,
        )
        fresh, reused = self.split(bindir)
        say(
            "matrix: checking the variants of %s: %d executables (%d reused)"
            % (config.name, sum(len(e["variants"]) for e in fresh.values()), reused)
        )
        found = checking.check(fresh, bindir, self.jobs + 1, quiet=False, what="checking variants %s" % config.name)
        listed = checking.differences(
            found, fresh, bindir, self.reference, os.path.join(folder, "variants", "differences")
        )
        runs = sum(r for _, r in found.values())
        for name, entry in self.kept.items():
            mine = self.record(name, entry, bindir, listed.get(name, []))
            if name in config.results:
                config.results[name]["variants"] = mine
        config.variants = {
            "built": sum(len(e["variants"]) for e in self.kept.values()) - len(broken),
            "broken": sorted(broken),
            "runs": runs,
            "reused": reused,
            "differ": sorted(listed),
            "build_seconds": round(seconds, 3),
            "seconds": round(time.monotonic() - started, 3),
        }

    def split(self, bindir):
        """The entries of the variants whose executables were not checked
        before, and how many others take an earlier verdict."""
        fresh, reused = {}, 0
        for name, entry in self.kept.items():
            mine = []
            for v in entry["variants"]:
                exe = "%s.v%d" % (name, v["k"])
                if (exe, code_hash(os.path.join(bindir, exe))) in self.verdicts:
                    reused += 1
                else:
                    mine.append(v)
            fresh[name] = dict(entry, variants=mine)
        return fresh, reused

    def record(self, name, entry, bindir, listed):
        """A program's variants in a configuration: each its differences, new or reused."""
        differs = []
        for v in entry["variants"]:
            exe = "%s.v%d" % (name, v["k"])
            key = (exe, code_hash(os.path.join(bindir, exe)))
            if key not in self.verdicts:
                self.verdicts[key] = [d for d in listed if Difference.of(d).k == v["k"]]
            differs += self.verdicts[key]
        return {"count": len(entry["variants"]), "differs": differs}
