"""What a command will need of this machine, found before it starts: the
programs it runs (an emulator for another target's programs, llvm-profdata
for clang++'s profiles, valgrind, cvise) and the Debian package that has
each, so that a missing one stops the command at once, naming the package."""

import os
import shutil

from corpus.builds import compiler
from corpus.console import Failure, fail


# The emulator that runs a target's programs here, by the first word of the
# compiler's target triple.
EMULATORS = {
    "aarch64": "qemu-aarch64",
    "i386": "qemu-i386",
    "i486": "qemu-i386",
    "i586": "qemu-i386",
    "i686": "qemu-i386",
    "arm": "qemu-arm",
    "armv7l": "qemu-arm",
    "s390x": "qemu-s390x",
    "riscv64": "qemu-riscv64",
    "powerpc64le": "qemu-ppc64le",
    "x86_64": "qemu-x86_64",
}


class Missing:
    """Something a command needs and this machine lacks."""

    def __init__(self, what, package, why):
        self.what, self.package, self.why = what, package, why

    def __str__(self):
        return "%s, %s (Debian package %s)" % (self.what, self.why, self.package)


def command(name, package, why):
    """A Missing when the program `name` is not on the PATH, else None."""
    return None if shutil.which(name) else Missing(name, package, why)


def emulator(cxx):
    """A Missing when the compiler builds for another machine and its emulator is not installed."""
    arch = compiler.target_of(cxx).split("-")[0]
    host = os.uname().machine
    if not arch or arch == host or (arch, host) in (("amd64", "x86_64"),):
        return None
    qemu = EMULATORS.get(arch)
    if qemu is None:
        return Missing("an emulator for %s" % arch, "qemu-user", "to run the programs %s builds" % cxx)
    if shutil.which(qemu) or shutil.which(qemu + "-static"):
        return None
    return Missing(qemu, "qemu-user", "to run the %s programs %s builds" % (arch, cxx))


def llvm_profdata(cxx, major):
    """A Missing when there is no llvm-profdata of clang++ `cxx`'s LLVM version."""
    try:
        compiler.llvm_profdata(cxx, major)
        return None
    except Failure:
        return Missing(
            "llvm-profdata of LLVM %s" % major,
            "llvm-%s" % major if major else "llvm",
            "to merge the profiles of the pgo configuration",
        )


def stop_if_missing(missing, command_name, skip_hint=None):
    """Fails at once naming what is missing and the packages to install."""
    missing = [m for m in missing if m]
    if not missing:
        return
    packages = sorted({m.package for m in missing})
    lines = ["%s needs what this machine lacks:" % command_name] + ["  %s" % m for m in missing]
    lines.append("install it with: sudo apt-get install -y %s" % " ".join(packages))
    if skip_hint:
        lines.append(skip_hint)
    fail("\n".join(lines))
