"""Shares of the programs for N machines: a stable split of the program
names, each share about as long to check as the others."""

import os
import subprocess


# What a program's labels add to its number of cases when shares are weighed:
# a slow program runs for seconds, a timing one sleeps.
LABEL_WEIGHT = {"slow": 400, "timing": 100}


def weights(names, tests=None, labels=None):
    """How long each program takes to check, roughly: its number of cases and
    what its labels add."""
    counts = case_counts(tests) if tests else {}
    return {
        name: counts.get(name, 10) + sum(LABEL_WEIGHT.get(label, 0) for label in (labels or {}).get(name, []))
        for name in names
    }


def shard_of(names, shard, tests=None, labels=None):
    """The names of share K of N, `shard` = (K, N): every program weighed by
    its number of cases (from the checker build) and its labels, the heaviest
    first, each given to the lightest share so far (the first on a tie).
    The same names, tests and N give the same shares on every machine."""
    k, n = shard
    weight = weights(names, tests, labels)
    loads = [0] * n
    mine = []
    for name in sorted(names, key=lambda x: (-weight[x], x)):
        lightest = min(range(n), key=lambda i: (loads[i], i))
        loads[lightest] += weight[name]
        if lightest == k - 1:
            mine.append(name)
    return sorted(mine)


def case_counts(tests):
    """Program -> number of cases, from the test programs of the build with tests."""
    counts = {}
    folder = os.path.join(tests, "tests")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        family_test = os.path.join(folder, name)
        if not name.startswith("test_") or not os.access(family_test, os.X_OK):
            continue
        listed = subprocess.run([family_test, "--list-programs"], capture_output=True, text=True).stdout
        for line in listed.splitlines():
            program, _, n = line.partition(" ")
            counts[program] = int(n or 0)
    return counts
