"""The folder export-test-suite writes: per program <folder>/<family>/<name>/
with its source, a CMakeLists.txt, one caseN.test script per case and the
cases' data in data/N/; at the top the CMake and lit files of the two ways
to run it (tools/corpus/testsuite/), the corpus's headers (common/) and
LEFT_OUT.txt."""

import hashlib
import json
import os
import shlex
import shutil

from corpus.export.cases import BIG, REASONS, carried
from corpus.running.describe import latin1
from corpus.tree import PROJECT_FLAGS, ROOT, program_sources


SUITE_FILES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "testsuite")


COPIED = (
    "corpus.cmake",
    "corpus_lit.py",
    "lit.cfg",
    "test-suite.cfg",
    "corpus-files.sh",
    "corpus-hash.sh",
    "corpus-folders.sh",
    "README.md",
)
# The masking of varying parts, as repro folders have it.
MASK = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scripts", "mask.py")


KEYWORDS = ("PREPARE", "RUN", "VERIFY", "METRIC")


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def word(text):
    """A word of a case's script: quoted for the shell, % doubled for lit."""
    return shlex.quote(text).replace("%", "%%")


def prepare_line(program, case):
    """The case's folder made afresh: the link to the program, the input files and folders."""
    here, data = "%%S/cases/%d" % case.number, "%%S/data/%d" % case.number
    steps = ["rm -rf " + here, "mkdir -p " + here, "ln -s ../../%s %s/%s" % (program, here, program)]
    if case.run["files_in"]:
        steps.append("cp -R %s/in/. %s/" % (data, here))
    steps += ["mkdir -p -- %s/%s" % (here, word(carried(d))) for d in case.run.get("dirs") or []]
    return " && ".join(steps)


def run_line(program, case):
    here, data = "%%S/cases/%d" % case.number, "%%S/data/%d" % case.number
    args = case.plain_args(program)
    if args is None:
        line = "cd %s && CORPUS_ARGV=%s/argv.json ./%s" % (here, data, program)
    else:
        line = "cd %s && ./%s%s" % (here, program, "".join(" " + word(a) for a in args))
    if latin1(case.run.get("input", "")):
        line += " < %s/stdin" % data
    return line + " > %o 2> %o.err"


def verify_lines(case):
    data = "%%S/data/%d" % case.number
    mask = "python3 %{corpus}/corpus-mask.py %S/data/varies"
    if len(case.out) > BIG:
        out = "%{hash-output} %o && %{fpcmp} %o " + data + "/stdout.md5"
    elif case.fixed.patterns:
        out = "%s < %%o > %%o.fixed && %%{fpcmp} %%o.fixed %s/stdout" % (mask, data)
    else:
        out = "%{fpcmp} %o " + data + "/stdout"
    if not case.err:
        err = "%{fpcmp} %o.err %{corpus}/corpus-empty"
    elif case.fixed.patterns:
        err = "%s < %%o.err > %%o.err.fixed && %%{fpcmp} %%o.err.fixed %s/stderr" % (mask, data)
    else:
        err = "%{fpcmp} %o.err " + data + "/stderr"
    return [out, err, "sh %%{corpus}/corpus-files.sh %%S/cases/%d %s/files" % (case.number, data)]


def case_script(program, case):
    """A case's .test: PREPARE, RUN and VERIFY lines (see corpus_lit.py)."""
    lines = []
    title = "# case %d of %s: %s" % (case.number, program, case.test)
    if not any(k in title for k in KEYWORDS) and carried(title) is not None:
        lines.append(title)
    lines.append("PREPARE: " + prepare_line(program, case))
    lines.append("RUN: " + run_line(program, case))
    lines += ["VERIFY: " + v for v in verify_lines(case)]
    return "\n".join(lines) + "\n"


def write_case_data(folder, program, case):
    """data/N/: stdin, in/ (the input files), stdout (or stdout.md5), stderr,
    files/ (the files a correct run leaves) and argv.json when the RUN line
    cannot carry the invocation name and arguments."""
    data = os.path.join(folder, "data", str(case.number))
    os.makedirs(data)
    run = case.run
    if latin1(run.get("input", "")):
        write_bytes(os.path.join(data, "stdin"), latin1(run["input"]))
    for name, value in run["files_in"].items():
        write_bytes(os.path.join(data.encode(), b"in", latin1(name)), latin1(value))
    out = case.reference(case.out)
    if len(case.out) > BIG:
        write_bytes(os.path.join(data, "stdout.md5"), hashlib.md5(out).hexdigest().encode() + b"\n")
    else:
        write_bytes(os.path.join(data, "stdout"), out)
    if case.err:
        write_bytes(os.path.join(data, "stderr"), case.reference(case.err))
    for name, value in case.files.items():
        write_bytes(os.path.join(data.encode(), b"files", latin1(name)), value)
    if case.plain_args(program) is None:
        write_bytes(os.path.join(data, "argv.json"), json.dumps(run["argv"]).encode("ascii"))


def write_program(out_dir, name, cases):
    """A program's folder; gives back its path relative to out_dir."""
    folder_name, family, source = program_sources()[name]
    relative = "%s/%s/%s" % (folder_name, family, name)
    folder = os.path.join(out_dir, relative)
    os.makedirs(folder)
    shutil.copyfile(source, os.path.join(folder, name + ".cpp"))
    if cases[0].fixed.patterns:
        write_bytes(os.path.join(folder, "data", "varies"), "".join(p + "\n" for p in cases[0].fixed.patterns).encode())
    for case in cases:
        write_case_data(folder, name, case)
        write_bytes(os.path.join(folder, "case%d.test" % case.number), case_script(name, case).encode("utf-8"))
    numbers = " ".join(str(c.number) for c in cases)
    write_bytes(os.path.join(folder, "CMakeLists.txt"), ("corpus_program(%s CASES %s)\n" % (name, numbers)).encode())
    return relative


def write_top(out_dir, relatives, left_out):
    """The top of the folder: CMakeLists.txt, the lit and helper files, common/, LEFT_OUT.txt."""
    for name in COPIED:
        shutil.copyfile(os.path.join(SUITE_FILES, name), os.path.join(out_dir, name))
    shutil.copyfile(MASK, os.path.join(out_dir, "corpus-mask.py"))
    with open(os.path.join(SUITE_FILES, "CMakeLists.txt.in")) as f:
        text = f.read()
    text = text.replace("@FLAGS@", " ".join(PROJECT_FLAGS)).replace(
        "@PROGRAMS@", "".join("add_subdirectory(%s)\n" % r for r in sorted(relatives))
    )
    write_bytes(os.path.join(out_dir, "CMakeLists.txt"), text.encode())
    write_bytes(os.path.join(out_dir, "corpus-empty"), b"")
    shutil.copytree(os.path.join(ROOT, "common"), os.path.join(out_dir, "common"))
    lines = ["# What export-test-suite left out of the exported cases, and why.", ""]
    lines += ["%s %s: %s" % (program, what, REASONS[key]) for program, what, key in left_out]
    write_bytes(os.path.join(out_dir, "LEFT_OUT.txt"), ("\n".join(lines) + "\n").encode())
