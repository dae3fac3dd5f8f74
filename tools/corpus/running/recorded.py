"""The checker's cases recorded once and kept (what each gives a program,
how long it took, its status), and the folder where what is made of them
(generated inputs, variants) is kept."""

import concurrent.futures
import hashlib
import json
import os
import tempfile

from corpus.console import Progress, say
from corpus.running.checker import entry_env, run_session
from corpus.running.varying import Fixed


def cache_folder(tests, part):
    """Where generated inputs and what is known of them are kept:
    CORPUS_FUZZ_CACHE, else the checker's fuzz-cache/."""
    folder = os.path.join(os.environ.get("CORPUS_FUZZ_CACHE") or os.path.join(tests, "fuzz-cache"), part)
    os.makedirs(folder, exist_ok=True)
    return folder


def file_hash(path):
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


SHAPE_KEYS = ("argv", "input", "files_in", "dirs", "seconds", "status", "test")


def record_cases(tests, names, entries, jobs):
    """{program: its recorded cases (what each was given, its time and
    status)}, run on the checker's own programs, the programs of a family
    several to a test process; kept by the test program's hash."""
    folder = cache_folder(tests, "cases")
    binaries, shapes, todo = {}, {}, {}
    for name in names:
        binary = entries[name][0][0]
        if binary not in binaries:
            binaries[binary] = file_hash(binary)
        path = os.path.join(folder, name + ".json")
        try:
            with open(path) as f:
                kept = json.load(f)
            if kept.get("binary") == binaries[binary]:
                shapes[name] = kept["runs"]
                continue
        except (OSError, ValueError):
            pass
        todo.setdefault(binary, []).append(name)
    if not todo:
        return shapes
    say("fuzz: recording the cases of %d programs" % sum(len(v) for v in todo.values()))
    bindir = os.path.join(tests, "bin")
    chunks = [(b, ns[i : i + 25]) for b, ns in todo.items() for i in range(0, len(ns), 25)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for (binary, _), got in zip(chunks, pool.map(lambda c: record_chunk(bindir, entries, *c), chunks)):
            for name, runs in got.items():
                shapes[name] = runs
                with open(os.path.join(folder, name + ".json"), "w") as f:
                    json.dump({"binary": binaries[binary], "runs": runs}, f)
    return shapes


def record_chunk(bindir, entries, binary, chunk):
    """The recorded cases of the programs `chunk` of the test program `binary`, run in one process."""
    with tempfile.TemporaryDirectory(prefix="corpus-shapes-") as scratch:
        run_session([binary, "--program=" + ",".join(chunk)], dict(entry_env(bindir, runner=""), CORPUS_RECORD=scratch))
        got = {}
        for name in chunk:
            runs = []
            path = os.path.join(scratch, name + ".jsonl")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    runs = [json.loads(line) for line in f if line.strip()]
            fixed = Fixed(name, entries[name][1])
            got[name] = [dict({k: r[k] for k in SHAPE_KEYS if k in r}, varies_only=fixed.varies_only(r)) for r in runs]
        return got


def kept_entries(folder, names, key_of):
    """({program: its entry kept in folder/<program>.json under the same key
    (key_of(program))}, [(program, key) of the others])."""
    kept, todo = {}, []
    for name in names:
        key = key_of(name)
        try:
            with open(os.path.join(folder, name + ".json")) as f:
                entry = json.load(f)
            if entry.get("key") == key:
                kept[name] = entry
                continue
        except (OSError, ValueError):
            pass
        todo.append((name, key))
    return kept, todo


def made_entries(folder, todo, tasks, jobs, what, extra=None):
    """{program: its entry}, made now in worker processes by tasks[program]
    ((function, arguments)) and kept in folder/<program>.json under its key
    with `extra`, for every (program, key) of todo."""
    made = {}
    progress = Progress(len(todo), what=what)
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(tasks[name][0], *tasks[name][1]): (name, key) for name, key in todo}
        for future in concurrent.futures.as_completed(futures):
            name, key = futures[future]
            made[name] = dict(future.result(), key=key, **(extra or {}))
            with open(os.path.join(folder, name + ".json"), "w") as f:
                json.dump(made[name], f)
            progress.step(name)
    progress.end()
    return made
