#!/usr/bin/env python3
"""A checker with a single case per program, to test mutants against a known
weak spot: one_case_checker.py PROGRAM EXPECTED_STDOUT ARG... runs
$CORPUS_BIN/PROGRAM with the arguments in a scratch folder, records the run
in $CORPUS_RECORD as the harness does, and writes gtest's JSON result to the
file of --gtest_output=json:FILE (its last argument); the case passes when
standard output is EXPECTED_STDOUT (\\n for newlines) and the status is 0."""
import json
import os
import subprocess
import sys
import tempfile

args = sys.argv[1:]
output = args.pop()[len("--gtest_output=json:") :]
program, expected, words = args[0], args[1].replace("\\n", "\n"), args[2:]
with tempfile.TemporaryDirectory() as scratch:
    done = subprocess.run(
        ["./" + program] + words,
        executable=os.path.join(os.environ["CORPUS_BIN"], program),
        cwd=scratch,
        capture_output=True,
        stdin=subprocess.DEVNULL,
    )
out, err = done.stdout.decode("latin-1"), done.stderr.decode("latin-1")
status, signal = (done.returncode, 0) if done.returncode >= 0 else (-1, -done.returncode)
passed = out == expected and status == 0
record = {
    "test": "OneCase.Behaves",
    "argv": ["./" + program] + words,
    "input": "",
    "files_in": {},
    "dirs": [],
    "out": out,
    "err": err,
    "status": status,
    "signal": signal,
    "timed_out": False,
    "files": {},
    "seconds": 0.001,
    "expect": {"out": expected, "err": "", "status": 0, "files": {}},
}
if os.environ.get("CORPUS_RECORD"):
    with open(os.path.join(os.environ["CORPUS_RECORD"], program + ".jsonl"), "a") as f:
        f.write(json.dumps(record) + "\n")
case = {"name": "Behaves", "status": "RUN", "result": "COMPLETED"}
if not passed:
    case["failures"] = [{"failure": "stdout %r, status %d; expected %r" % (out, status, expected)}]
with open(output, "w") as f:
    json.dump({"testsuites": [{"name": "OneCase", "testsuite": [case]}]}, f)
