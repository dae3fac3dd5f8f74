"""The checker: the build with the tests (the release preset's build/),
built when missing; its CTest entries, each program's test program run
against a bin folder with every run recorded, and a report's worth of
programs checked in parallel; the number of cases of each program."""

import concurrent.futures
import json
import os
import signal as signals
import subprocess
import tempfile
import time

from corpus.builds.elf import runner_for
from corpus.builds.folders import bin_folder, build_fingerprint, build_folder, ninja_times, program_facts
from corpus.builds.ninja import run_build
from corpus.console import Progress, fail, say
from corpus.running.describe import digest, part_hashes, plain_terms
from corpus.running.records import as_record
from corpus.running.runner import PROFILE_SETTINGS
from corpus.running.shards import shard_of
from corpus.running.varying import Fixed
from corpus.tree import EXTRA_LABELS, FOLDERS, ROOT, selected


def default_checker():
    return os.path.join(ROOT, "build")


def ensure_checker(tests):
    """Builds the checker (the release preset, tests included) when `tests`
    is the default build/ and it has no tests yet, saying so."""
    if os.path.realpath(tests) != os.path.realpath(default_checker()):
        return
    if os.path.isfile(os.path.join(tests, "CTestTestfile.cmake")) and os.path.isdir(os.path.join(tests, "bin")):
        return
    say(
        "corpus.py: %s has no checker: building it with the release preset (cmake --preset release && cmake "
        "--build --preset release)" % tests
    )
    for command in (["cmake", "--preset", "release"], ["cmake", "--build", "--preset", "release"]):
        status, output = run_build(command, "building the checker", cwd=ROOT)
        if status != 0:
            fail("%s failed:\n%s" % (" ".join(command), output[-3000:]))


def ctest_entries(tests):
    """The CTest entries of the build with tests: name -> (command, labels)."""
    ensure_checker(tests)
    try:
        listed = subprocess.run(
            ["ctest", "--test-dir", tests, "--show-only=json-v1"], capture_output=True, check=True, text=True
        ).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        fail("cannot list the tests of %s (build it with the release preset first): %s" % (tests, e))
    entries = {}
    for t in json.loads(listed).get("tests", []):
        labels = []
        for p in t.get("properties", []):
            if p.get("name") == "LABELS":
                labels = p.get("value", [])
        if t.get("command"):
            entries[t["name"]] = (t["command"], labels)
    if not entries:
        fail("the build %s has no tests: configure it with tests (the release preset)" % tests)
    return entries


def program_entries(tests, only=None):
    """The entries of programs (labelled with a program folder; the tools'
    own tests are left out) whose names match `only`, and all entries."""
    entries = ctest_entries(tests)
    names = selected(sorted(n for n in entries if any(label in FOLDERS for label in entries[n][1])), only)
    return names, entries


def gtest_tests(gtest_json):
    """(test name, its record) for every test that ran, from gtest's JSON output."""
    with open(gtest_json) as f:
        suites = json.load(f).get("testsuites", [])
    for suite in suites:
        for case in suite.get("testsuite", []):
            if case.get("result") != "SKIPPED" and case.get("status") != "NOTRUN":
                yield suite["name"] + "." + case["name"], case


def gtest_results(gtest_json):
    """passed, failing test names and their failure messages, from gtest's JSON output."""
    passed, failing, messages = 0, [], {}
    for name, case in gtest_tests(gtest_json):
        if case.get("failures"):
            failing.append(name)
            messages[name] = "\n".join(x.get("failure", "") for x in case["failures"])[:4000]
        else:
            passed += 1
    return passed, failing, messages


# Settings of the environment that would send a profiling build's profiles
# elsewhere than where it was built to write them.


def end_session(sid):
    """Kills every process of session `sid`: a test program and every program it started."""
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.getsid(int(entry)) == sid:
                    os.kill(int(entry), signals.SIGKILL)
            except OSError:
                pass


def run_session(command, env, timeout=None):
    """Runs a command in a session of its own, its output thrown away; gives
    back its status, or None when it ran past `timeout` seconds, after which
    it and everything it started are ended."""
    proc = subprocess.Popen(
        command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True
    )
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        end_session(proc.pid)
        proc.wait()
        return None
    finally:
        if proc.returncode is not None:
            end_session(proc.pid)


def entry_env(bindir, env=None, runner=None):
    """The environment a test program checks bindir's programs in: this one
    without profile settings, with `env` and the runner bindir's programs need."""
    env = dict({k: v for k, v in os.environ.items() if k not in PROFILE_SETTINGS}, **(env or {}))
    env["CORPUS_BIN"] = bindir
    runner = runner_for(bindir) if runner is None else runner
    if runner:
        env["CORPUS_RUN_UNDER"] = runner
    return env


def verdict_entry(name, labels, passed, failing, seconds):
    """The verdict part of a program's report entry."""
    return {
        "program": name,
        "folder": next((label for label in labels if label in FOLDERS), ""),
        "family": next((label for label in labels if label not in FOLDERS and label not in EXTRA_LABELS), ""),
        "labels": labels,
        "passed": passed,
        "failed": len(failing),
        "failing": failing,
        "seconds": round(seconds, 3),
    }


def run_entry(name, command, bindir, record, runner=None, timeout=None, env=None):
    """Runs a program's CTest entry against bindir, recording every run in
    record/; gives back the gtest results and the recorded runs. An entry that
    runs past `timeout` seconds is ended with every program it started, and
    fails."""
    os.makedirs(record, exist_ok=True)
    gtest_json = os.path.join(record, "gtest.json")
    runs = os.path.join(record, name + ".jsonl")
    for stale in (gtest_json, runs):
        if os.path.exists(stale):
            os.remove(stale)
    env = dict(entry_env(bindir, env, runner), CORPUS_RECORD=record)
    start = time.monotonic()
    status = run_session(command + ["--gtest_output=json:" + gtest_json], env, timeout)
    seconds = time.monotonic() - start
    try:
        if status is None:
            raise ValueError("timed out")
        passed, failing, messages = gtest_results(gtest_json)
    except (OSError, ValueError):
        why = "ran past %.0f s and was ended" % timeout if status is None else "did not finish: status %d" % status
        passed, failing, messages = 0, ["(the test program %s)" % why], {}
    cases = []
    if os.path.exists(runs):
        with open(runs, encoding="utf-8") as f:
            cases = [json.loads(line) for line in f if line.strip()]
    return passed, failing, messages, cases, seconds


def run_program(name, command, labels, bindir, scratch, keep_runs=False, times=None, env=None):
    """One program's entry of a report: its verdict, its executable's facts and
    per case its number, test, plain terms and a hash of each part of what it
    did, its varying parts put aside (none for a program whose output is
    meant to vary and that declares no varying part), and for the first run
    of a failing test the failure message."""
    passed, failing, messages, cases, seconds = run_entry(name, command, bindir, os.path.join(scratch, name), env=env)
    fixed = Fixed(name, labels)
    varies = "nondeterministic" in labels and not fixed.patterns
    cases = [fixed.run(c) for c in cases]
    kept, told = [], set()
    for i, c in enumerate(cases, 1):
        entry = {"n": i, "test": c.get("test", ""), "case": plain_terms(name, c), "seconds": c.get("seconds")}
        if not varies:
            entry["h"] = part_hashes(c)
        if c.get("test") in messages and c.get("test") not in told:
            entry["failure"] = messages[c["test"]]
            told.add(c["test"])
        kept.append(entry)
    result = verdict_entry(name, labels, passed, failing, seconds)
    result.update(program_facts(bindir, name, times))
    result["hash"] = None if varies else digest([k["h"] for k in kept])
    result["cases"] = kept
    if keep_runs and not varies:
        result["_runs"] = cases
    return result


def run_programs(
    bindir, names, entries, jobs, quiet=False, keep_runs=False, times=None, cost=None, env=None, what="checking"
):
    """The report entries of `names`, run against bindir `jobs` at a time;
    with `cost` (program -> how long it takes, roughly), the longest first, so
    that no long program is left running alone at the end."""
    if cost:
        names = sorted(names, key=lambda n: (-cost.get(n, 0), n))
    results = {}
    progress = Progress(len(names), quiet, what)
    with tempfile.TemporaryDirectory(prefix="corpus-report-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            futures = [
                pool.submit(run_program, n, entries[n][0], entries[n][1], bindir, scratch, keep_runs, times, env)
                for n in names
            ]
            for future in concurrent.futures.as_completed(futures):
                r = future.result()
                results[r["program"]] = r
                progress.step(r["program"])
    progress.end()
    return results


def report(build, tests, jobs, only=None, quiet=False, keep_runs=False, shard=None):
    """Runs every case of the programs (those matching `only`, of shard K/N
    when given) against the build and gives back the report."""
    bindir = bin_folder(build)
    names, entries = program_entries(tests, only)
    if shard:
        names = shard_of(names, shard, tests, {n: entries[n][1] for n in names})
    times = ninja_times(build_folder(bindir))
    started = time.time()
    programs = run_programs(bindir, names, entries, jobs, quiet, keep_runs, times)
    rep = {
        "bin": bindir,
        "tests": os.path.abspath(tests),
        "programs": programs,
        "build": build_fingerprint(bindir),
        "start_time": started,
        "end_time": time.time(),
    }
    if shard:
        rep["shard"] = list(shard)
    return rep


def outcome(run):
    """What a run (a Run or a record) did, without what it was given or how long it took."""
    run = as_record(run)
    return {k: run.get(k) for k in ("out", "err", "status", "signal", "timed_out", "files")}


def accepted(run):
    """Whether a recorded run took the program's accepted path: status 0, no signal, in time."""
    return run.get("status") == 0 and not run.get("signal") and not run.get("timed_out")


_owners = {}


def test_owners(binary):
    """Test name -> program, for every test of a test program (--list-tests)."""
    if binary not in _owners:
        listed = subprocess.run([binary, "--list-tests"], capture_output=True, text=True).stdout
        _owners[binary] = dict(line.rsplit(" ", 1) for line in listed.splitlines() if " " in line)
    return _owners[binary]


def check_units(names, entries, cost, unit_seconds):
    """The programs in units a test process checks together: the programs of
    a family (one test program), about `unit_seconds` by `cost` (program ->
    seconds, roughly) and 40 at most, the longest units first:
    [(seconds, test program, [programs])]."""
    groups = {}
    for name in names:
        groups.setdefault(entries[name][0][0], []).append(name)
    units = []
    for binary, programs in groups.items():
        programs.sort(key=lambda n: (-cost.get(n, 0.01), n))
        chunk, load = [], 0.0
        for name in programs:
            if chunk and (load + cost.get(name, 0.01) > unit_seconds or len(chunk) >= 40):
                units.append((load, binary, chunk))
                chunk, load = [], 0.0
            chunk.append(name)
            load += cost.get(name, 0.01)
        if chunk:
            units.append((load, binary, chunk))
    return sorted(units, key=lambda u: (-u[0], u[2][0]))


def check_unit(binary, chunk, env):
    """{program: [passed, failing tests, seconds]} of a unit checked by one
    test process, or None when it failed without saying which test."""
    with tempfile.TemporaryDirectory(prefix="corpus-check-") as scratch:
        out = os.path.join(scratch, "gtest.json")
        status = run_session([binary, "--program=" + ",".join(chunk), "--gtest_output=json:" + out], env)
        try:
            tests = list(gtest_tests(out))
        except (OSError, ValueError):
            return None
    owners = test_owners(binary)
    tally = {name: [0, [], 0.0] for name in chunk}
    for name, case in tests:
        row = tally.get(owners.get(name))
        if row is None:
            continue
        row[2] += float(str(case.get("time", "0s")).rstrip("s") or 0)
        if case.get("failures"):
            row[1].append(name)
        else:
            row[0] += 1
    if status != 0 and not any(row[1] for row in tally.values()):
        return None
    return tally


def verdicts(bindir, names, entries, jobs, cost, times=None, env=None, unit_seconds=1.5, what="checking"):
    """The report entries of `names` as far as a verdict goes, found faster
    than run_programs: the programs of a family are checked several to a test
    process (--program=A,B,...), in units (check_units), and nothing is
    recorded. A failing program is run again alone, with its runs recorded,
    so that its entry has its cases and its first failing one."""
    units = check_units(names, entries, cost, unit_seconds)
    base = entry_env(bindir, env)
    results, again = {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        progress = Progress(len(names), what=what)
        for (_, _, chunk), tally in zip(units, pool.map(lambda u: check_unit(u[1], u[2], base), units)):
            progress.step(chunk[-1], count=len(chunk))
            if tally is None:  # it failed without saying which test: each run alone
                again.extend(chunk)
                continue
            for name, (passed, failing, seconds) in tally.items():
                if failing:
                    again.append(name)
                    continue
                entry = verdict_entry(name, entries[name][1], passed, [], seconds)
                entry.update(program_facts(bindir, name, times))
                entry["hash"], entry["cases"] = None, []
                results[name] = entry
        progress.end()
    if again:
        results.update(run_programs(bindir, again, entries, jobs, quiet=True, times=times, cost=cost, env=env))
    return results
