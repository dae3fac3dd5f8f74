"""The lit side of the corpus's exported cases, shared by the two ways they run.

Every case is a .test file of PREPARE, RUN and VERIFY lines, as the LLVM
test-suite's own tests are: PREPARE makes the case's folder afresh (its input
files and folders, and ./PROGRAM, a link to the program), RUN runs the
program there with its arguments and standard input, its standard output in
%o and its standard error in %o.err, and VERIFY compares them and the files
left in the folder with what the case expects, to the byte.

- In LLVM's test-suite (this folder given as TEST_SUITE_SUBDIRS), lit.local.cfg
  adds this module to the test modules: the test-suite's own modules run the
  scripts (timeit, run_under, remote, profilegen, hash, codesize,
  compiletime) and this one has timeit append the exit status to the
  standard output ("exit N", as the test-suite's reference outputs end), and
  gives the program the arguments a RUN line cannot carry.
- Standalone (lit.cfg), the same scripts run against the programs of a build
  of the corpus, the exit status appended by the shell.

A case whose invocation name is not ./PROGRAM, or whose arguments a RUN line
cannot carry (a newline, bytes that are not UTF-8, a word the test-suite's
command parser takes for shell syntax), has them in data/N/argv.json (code
points 0-255 for bytes), named by CORPUS_ARGV=FILE before the program; its RUN
line gives no arguments. The program is then started as that name by qemu-user's
-0 under a qemu runner, and by bash's exec -a without a runner.
"""
import hashlib
import json
import os
import shlex
import tempfile

import lit.formats
import lit.Test
import lit.TestRunner

ARGV_VARIABLE = "CORPUS_ARGV"
# bash running "$@" under the invocation name $0.
EXEC_AS = ["bash", "-c", 'exec -a "$0" "$@"']


def read_argv(path):
    """The invocation name and arguments kept in an argv.json, as bytes."""
    with open(path, encoding="ascii") as f:
        return [word.encode("latin-1") for word in json.load(f)]


def quoted(word):
    """A word for bash: as shlex quotes text; bytes that are not printable
    ASCII in $'...' with every byte other than those escaped."""
    if isinstance(word, str):
        return shlex.quote(word)
    if all(0x20 <= b < 0x7F for b in word):
        return shlex.quote(word.decode("ascii"))
    return "$'" + "".join(chr(b) if 0x20 <= b < 0x7F and b not in b"'\\" else "\\x%02x" % b for b in word) + "'"


def program_words(argv, program, runner):
    """The words that run `program` (./NAME, in the case's folder) as argv[0]
    with the arguments argv[1:], under the runner's words (none: natively)."""
    if argv[0] == program.encode():
        return list(runner) + [program] + argv[1:]
    if runner and os.path.basename(runner[0]).startswith("qemu-"):
        return list(runner) + ["-0", argv[0], program] + argv[1:]
    if runner:
        raise ValueError(
            "the invocation name %r cannot be given to a program under %s (only qemu-user's -0 can)"
            % (argv[0], " ".join(runner))
        )
    return EXEC_AS + [argv[0], program] + argv[1:]


# In LLVM's test-suite: a test module of litsupport.


def join_test_suite(config, root):
    """Adds this module to the test modules of the cases under lit.local.cfg
    (after timeit, profilegen and stats, which it finishes; before remote,
    which sends the finished command to the device), and the substitutions
    of the scripts: %{fpcmp} (the test-suite's fpcmp, the host's under
    user-mode emulation, as its own programs use), %{hash-output} (its
    HashProgramOutput.sh) and %{corpus} (this folder in the build)."""
    import sys
    import litsupport.modules

    litsupport.modules.modules["corpus"] = sys.modules[__name__]
    modules = config.test_modules
    modules.insert(modules.index("remote") if "remote" in modules else len(modules), "corpus")
    tools = os.path.join(config.test_exec_root, "tools")
    config.substitutions += [
        ("%{fpcmp}", os.path.join(tools, "fpcmp" if config.user_mode_emulation else "fpcmp-target")),
        ("%{hash-output}", os.path.join(tools, "HashProgramOutput.sh")),
        ("%{corpus}", root),
    ]


def suite_command(cmd, runner):
    """A RUN line as the test-suite's modules left it (timeit, then the
    runner's words, then ./PROGRAM and its arguments), with timeit appending
    the exit status and, for a case with an argv.json, the program given its
    invocation name and arguments."""
    if not os.path.basename(cmd.executable).startswith("timeit"):
        raise ValueError("the corpus's cases need the test-suite's timeit module to run them: %s" % cmd.executable)
    words = ["--append-exitstatus"] + cmd.arguments
    argv_file = cmd.envvars.pop(ARGV_VARIABLE, None)
    if argv_file:
        program = words.pop()
        words = words[: len(words) - len(runner)] + program_words(read_argv(argv_file), program, runner)
    assignments = ["%s=%s" % (k, shlex.quote(v)) for k, v in cmd.envvars.items()]
    return " ".join(assignments + [shlex.quote(cmd.executable)] + [quoted(w) for w in words])


def mutatePlan(context, plan):
    from litsupport import shellcommand

    runner = shlex.split(context.config.run_under or "")
    plan.runscript = [suite_command(shellcommand.parse(line), runner) for line in plan.runscript]


# Standalone: lit.cfg's test format.


def read_script(path):
    """The PREPARE, RUN and VERIFY lines of a case's .test file, in order."""
    lines = []
    with open(path, "rb") as f:
        for raw in f:
            line = raw.decode("utf-8").rstrip("\n")
            for keyword in ("PREPARE:", "RUN:", "VERIFY:"):
                if line.startswith(keyword):
                    lines.append((keyword[:-1], line[len(keyword) :].strip()))
    return lines


def substituted(line, substitutions):
    """`line` with every key of `substitutions` replaced, %% standing for %."""
    parts = line.split("%%")
    for key, value in substitutions:
        parts = [p.replace(key, value) for p in parts]
    return "%".join(parts)


def standalone_run(line, runner):
    """A RUN line (cd FOLDER && [CORPUS_ARGV=FILE] ./PROGRAM ARGS [< IN] > OUT
    2> ERR) as bash runs it here, under the runner, its exit status appended
    to OUT as timeit appends it."""
    words = shlex.split(line)
    if words[:1] != ["cd"] or words[2:3] != ["&&"]:
        raise ValueError("not a case's RUN line: " + line)
    folder, words = words[1], words[3:]
    argv_file = None
    if words[0].startswith(ARGV_VARIABLE + "="):
        argv_file = words.pop(0).split("=", 1)[1]
    cut = min(i for i, w in enumerate(words) if w in ("<", ">", "2>"))
    program, args, redirections = words[0], words[1:cut], words[cut:]
    command = program_words(read_argv(argv_file), program, runner) if argv_file else runner + [program] + args
    out = redirections[redirections.index(">") + 1]
    return 'cd %s && %s %s; echo "exit $?" >> %s' % (
        quoted(folder),
        " ".join(quoted(w) for w in command),
        " ".join(w if w in ("<", ">", "2>") else quoted(w) for w in redirections),
        quoted(out),
    )


def link(target, path):
    """A symbolic link `path` to `target`, made atomically (tests of a program run in parallel)."""
    if os.path.islink(path) and os.readlink(path) == target:
        return
    made = "%s.%d.%d" % (path, os.getpid(), id(target))
    os.symlink(target, made)
    os.replace(made, path)


class CaseFormat(lit.formats.FileBasedTest):
    """Runs a case's script against BIN/PROGRAM, in the program's folder under
    the exec root (where ./PROGRAM and data/ are links to the program and to
    the case data), with cmp as the exact compare."""

    def __init__(self, root, bindir, runner):
        self.root, self.bindir, self.runner = root, bindir, runner

    def execute(self, test, lit_config):
        source = test.getSourcePath()
        folder = os.path.dirname(source)
        program = os.path.basename(folder)
        tmp_dir, tmp_base = lit.TestRunner.getTempPaths(test)
        here = os.path.dirname(tmp_dir)
        binary = os.path.join(self.bindir, program)
        if not os.path.isfile(binary):
            return lit.Test.Result(lit.Test.FAIL, "program not built: " + binary)
        os.makedirs(tmp_dir, exist_ok=True)
        link(binary, os.path.join(here, program))
        link(os.path.join(folder, "data"), os.path.join(here, "data"))
        substitutions = [
            ("%S", here),
            ("%o", tmp_base + ".out"),
            ("%{fpcmp}", "cmp"),
            ("%{corpus}", self.root),
            ("%{hash-output}", "sh " + os.path.join(self.root, "corpus-hash.sh")),
        ]
        commands = []
        for kind, line in read_script(source):
            line = substituted(line, substitutions)
            commands.append(standalone_run(line, self.runner) if kind == "RUN" else line)
        result = lit.TestRunner.executeScript(test, lit_config, tmp_base, commands, here)
        if isinstance(result, lit.Test.Result):
            return result
        out, err, status, timeout = result[:4]
        if timeout:
            return lit.Test.Result(lit.Test.TIMEOUT, out + err + "\n" + str(timeout))
        return lit.Test.Result(lit.Test.PASS if status == 0 else lit.Test.FAIL, out + err)


def standalone(config, lit_config, root):
    """lit.cfg's configuration: the cases of this folder against the programs
    of --param bin=BUILD/bin, under --param run_under='RUNNER ...' (e.g.
    qemu-aarch64 -L /usr/aarch64-linux-gnu) if given, the runs' folders and
    outputs under --param out=FOLDER (default: a folder of the system's
    temporary folder named after this folder and the bin folder)."""
    bindir = lit_config.params.get("bin")
    if not bindir:
        lit_config.fatal("name the programs to check: --param bin=BUILD/bin (a build of the corpus)")
    bindir = os.path.abspath(bindir)
    config.name = "corpus"
    config.suffixes = [".test"]
    config.excludes = ["data", "common"]
    config.test_source_root = root
    out = lit_config.params.get("out")
    if not out:
        tag = hashlib.sha1(("%s\0%s" % (root, bindir)).encode()).hexdigest()[:12]
        out = os.path.join(tempfile.gettempdir(), "corpus-lit-" + tag)
    config.test_exec_root = os.path.abspath(out)
    config.test_format = CaseFormat(root, bindir, shlex.split(lit_config.params.get("run_under", "")))
