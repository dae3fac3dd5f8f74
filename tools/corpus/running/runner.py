"""The one way the tools run a program on a case: in a scratch folder of
the worker's own (each process and thread has one, emptied after every
run), the case's files and folders made first, its argument vector and
invocation name given byte for byte, started as the harness starts it (a
process group of its own, SIGPIPE at its default, standard input from a
file, standard output and error to files), under a runner where one is
given (qemu-user gets -0 for the invocation name), and ended with everything
it started at its time limit. A run gives a record in the harness's shape
(out, err, status, signal, timed_out, files, seconds), bytes as code points
0-255, each part past 1 MiB kept as its first MiB, its size and a hash."""

import atexit
import hashlib
import os
import resource
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from corpus.builds.elf import runner_for
from corpus.running.records import Case, Run


CAP = 1 << 20


# A run that writes more than this to a file or stream is ended by SIGXFSZ:
# no program of the suite writes as much on an input that ends in time.
FILE_LIMIT = 256 << 20


# Settings of the environment that would send a profiling build's profiles
# elsewhere than where it was built to write them.
PROFILE_SETTINGS = ("LLVM_PROFILE_FILE", "GCOV_PREFIX", "GCOV_PREFIX_STRIP")


_worker = threading.local()


def worker_folder():
    """This worker's folder (a process's, or a thread's), run/ in it the
    programs' current folder; its standard input, output and error files (in
    memory, made once: opening files on disk afresh for every run cost more
    than the run); and the environment of its runs."""
    if getattr(_worker, "pid", None) != os.getpid():
        base = tempfile.mkdtemp(prefix="corpus-runs-")
        os.makedirs(os.path.join(base, "run"))
        _worker.pid, _worker.base, _worker.env = os.getpid(), base, program_env()
        _worker.io = [os.memfd_create(part) for part in ("in", "out", "err")]
        soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
        if hard == resource.RLIM_INFINITY or hard > FILE_LIMIT:
            resource.setrlimit(resource.RLIMIT_FSIZE, (FILE_LIMIT, hard))
        atexit.register(shutil.rmtree, base, True)
    return _worker.base


def program_env(extra=None):
    """The environment of a run: this one less profile settings, with the
    harness's ASAN_OPTIONS unless set, and `extra`."""
    env = {k: v for k, v in os.environ.items() if k not in PROFILE_SETTINGS}
    env.setdefault("ASAN_OPTIONS", "allocator_may_return_null=1")
    env.update(extra or {})
    return env


def kept(data, cap=CAP):
    """Bytes as a record keeps them: a str of code points 0-255, or past `cap`
    bytes (None: no cap) its first MiB, size and hash."""
    if cap is None or len(data) <= cap:
        return data.decode("latin-1")
    return {"head": data[:CAP].decode("latin-1"), "size": len(data), "sha1": hashlib.sha1(data).hexdigest()}


def read_back(fd):
    os.lseek(fd, 0, os.SEEK_SET)
    chunks = []
    while True:
        chunk = os.read(fd, 1 << 20)
        if not chunk:
            return b"".join(chunks)
        chunks.append(chunk)


def latin1(text):
    """A recorded byte string (code points 0-255) as the bytes it stands for."""
    return text.encode("latin-1")


def collect(folder, cap=CAP):
    """Every regular file under folder by its relative name (bytes as code
    points 0-255), as kept(), then removed with everything else there."""
    found = {}
    if not os.listdir(folder):
        return found
    root = os.fsencode(folder)
    for base, dirs, files in os.walk(root):
        for name in files:
            path = os.path.join(base, name)
            if os.path.isfile(path) and not os.path.islink(path):
                try:
                    with open(path, "rb") as f:
                        found[os.path.relpath(path, root).decode("latin-1")] = kept(f.read(), cap)
                except OSError:
                    pass
    for entry in os.listdir(folder):
        path = os.path.join(folder, entry)
        if os.path.isdir(path) and not os.path.islink(path):
            for base, dirs, _ in os.walk(path):
                for d in dirs:
                    os.chmod(os.path.join(base, d), 0o700)
            shutil.rmtree(path, ignore_errors=True)
        else:
            os.unlink(path)
    return found


def command_of(path, argv, prefix):
    """(file to start, its argument vector), as bytes: the program as argv[0]
    says, or under a runner (qemu-user gets -0 for the invocation name)."""
    argv = [latin1(a) for a in argv]
    if not prefix:
        return os.fsencode(path), argv
    words = [os.fsencode(w) for w in prefix]
    if os.path.basename(words[0]).startswith(b"qemu-"):
        words += [b"-0", argv[0]]
    return words[0], words + [os.fsencode(path)] + argv[1:]


def given(here, case, fds):
    """The case's folders and files made in `here`, its standard input put in its file."""
    for d in case.dirs:
        os.makedirs(os.path.join(os.fsencode(here), latin1(d)), exist_ok=True)
    for name, value in case.files_in.items():
        target = os.path.join(os.fsencode(here), latin1(name))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(latin1(value if isinstance(value, str) else value["head"]))
    for fd in fds:
        os.ftruncate(fd, 0)
        os.lseek(fd, 0, os.SEEK_SET)
    data = case.input
    os.write(fds[0], latin1(data if isinstance(data, str) else data["head"]))
    os.lseek(fds[0], 0, os.SEEK_SET)


def ended(proc, timeout):
    """Waits for the program until its time limit, then ends it and all it
    started: (its status, whether it ran past the limit)."""
    waited = select.poll()
    pidfd = os.pidfd_open(proc.pid)
    waited.register(pidfd, select.POLLIN)
    timed_out = not waited.poll(max(1, int(timeout * 1000)))
    os.close(pidfd)
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except OSError:
        pass
    return proc.wait(), timed_out


def run(path, case, timeout, prefix=(), env=None, cap=CAP):
    """Runs the program at `path` on `case` (a Case, or a record with its
    keys), under the runner `prefix`, and gives back what it did (a Run),
    each part past `cap` bytes kept by its first MiB, size and hash (None:
    kept whole)."""
    here = os.path.join(worker_folder(), "run")
    path = os.path.abspath(path)
    case = Case.of(case)
    fds = _worker.io
    given(here, case, fds)
    start_file, start_argv = command_of(path, case.argv or ["./" + os.path.basename(path)], prefix)
    started = time.monotonic()
    try:
        proc = subprocess.Popen(
            start_argv,
            executable=start_file,
            stdin=fds[0],
            stdout=fds[1],
            stderr=fds[2],
            cwd=here,
            env=env or _worker.env,
            process_group=0,
            restore_signals=True,
        )
    except OSError as e:
        collect(here)
        return Run(err="cannot start %s: %s" % (os.fsdecode(start_file), e), status=127)
    status, timed_out = ended(proc, timeout)
    done = Run(timed_out=timed_out, seconds=round(time.monotonic() - started, 6))
    if not timed_out:
        done.signal, done.status = (-status, -1) if status < 0 else (0, status)
    done.out, done.err = kept(read_back(fds[1]), cap), kept(read_back(fds[2]), cap)
    done.files = collect(here, cap)
    return done


def time_scale(bindir):
    """How much longer programs may take than natively: CORPUS_TIME_SCALE, else
    10 under a runner (an emulator), else 1, as the harness has it."""
    given = os.environ.get("CORPUS_TIME_SCALE")
    if given:
        try:
            if float(given) > 0:
                return float(given)
        except ValueError:
            pass
    return 10.0 if runner_for(bindir) else 1.0
