"""Reading builds and reports: the bin folder of a build, the ELF facts of
its programs (machine, .text size, code hash), the emulator a foreign build
runs under, the compile and link times Ninja logged, and reports as JSON."""
import functools
import hashlib
import json
import os
import re

from .common import fail, folder_of, family_of


def bin_folder(path):
    if os.path.isdir(os.path.join(path, "bin")):
        return os.path.abspath(os.path.join(path, "bin"))
    if os.path.isdir(path):
        return os.path.abspath(path)
    fail("no such build folder: " + path)


def build_folder(bindir):
    """The build folder a bin folder belongs to (where .ninja_log is), or None."""
    parent = os.path.dirname(os.path.abspath(bindir))
    return parent if os.path.basename(os.path.abspath(bindir)) == "bin" else None


def is_report(path):
    return path.endswith(".json") and os.path.isfile(path)


class Elf:
    """The header and sections of an ELF file, read once."""

    def __init__(self, data):
        self.data = data
        self.wide = data[4] == 2
        self.order = "big" if data[5] == 2 else "little"
        if self.wide:
            self.shoff, self.shentsize, self.shnum, self.shstrndx = (self.num(0x28, 8), self.num(0x3A, 2),
                                                                     self.num(0x3C, 2), self.num(0x3E, 2))
            self.phoff, self.phentsize, self.phnum = self.num(0x20, 8), self.num(0x36, 2), self.num(0x38, 2)
        else:
            self.shoff, self.shentsize, self.shnum, self.shstrndx = (self.num(0x20, 4), self.num(0x2E, 2),
                                                                     self.num(0x30, 2), self.num(0x32, 2))
            self.phoff, self.phentsize, self.phnum = self.num(0x1C, 4), self.num(0x2A, 2), self.num(0x2C, 2)
        self.machine = self.num(18, 2)

    def num(self, at, n):
        return int.from_bytes(self.data[at:at + n], self.order)

    def sections(self):
        """(name, type, flags, address, offset, size, entry size) of every section."""
        raw = []
        for i in range(self.shnum if self.shstrndx < self.shnum else 0):
            at = self.shoff + i * self.shentsize
            if self.wide:
                raw.append((self.num(at, 4), self.num(at + 4, 4), self.num(at + 8, 8), self.num(at + 0x10, 8),
                            self.num(at + 0x18, 8), self.num(at + 0x20, 8), self.num(at + 0x38, 8)))
            else:
                raw.append((self.num(at, 4), self.num(at + 4, 4), self.num(at + 8, 4), self.num(at + 0xC, 4),
                            self.num(at + 0x10, 4), self.num(at + 0x14, 4), self.num(at + 0x24, 4)))
        if not raw:
            return []
        strings_at = raw[self.shstrndx][4]
        out = []
        for name, kind, flags, addr, offset, size, entsize in raw:
            end = self.data.find(b"\0", strings_at + name)
            out.append((self.data[strings_at + name:end].decode("latin-1"), kind, flags, addr, offset, size, entsize))
        return out


def read_elf(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    if len(data) < 64 or data[:4] != b"\x7fELF":
        return None
    return Elf(data)


def elf_machine(path):
    """The ELF machine number of an executable, or None."""
    try:
        with open(path, "rb") as f:
            head = f.read(20)
    except OSError:
        return None
    if len(head) < 20 or head[:4] != b"\x7fELF":
        return None
    return int.from_bytes(head[18:20], "big" if head[5] == 2 else "little")


def text_size(path):
    """The size of the .text section of an ELF executable (None when unreadable)."""
    elf = read_elf(path)
    if elf is None:
        return None
    return next((s[5] for s in elf.sections() if s[0] == ".text"), None)


# Sections that do not affect what a program does: the compiler's
# identification, notes (the build id among them), debug information and the
# links to it, the static symbol table and its strings (never loaded), and
# the section names (each kept section's name is hashed with it). The dynamic
# symbols and the dynamic section are hashed by what they say, their strings
# looked up, so that a linker's other order of the same strings in .dynstr
# does not count.
IGNORED_SECTIONS = re.compile(r"^(\.comment|\.note.*|\.debug.*|\.zdebug.*|\.gnu_debuglink|\.gnu_debugaltlink|\.stab.*|"
                              r"\.shstrtab|\.symtab|\.strtab|\.dynstr)$")
SHT_NOBITS, SHT_DYNSYM, SHT_DYNAMIC = 8, 11, 6
# Dynamic tags whose value is an offset in .dynstr: needed libraries, the
# soname, run paths.
STRING_TAGS = {1, 14, 15, 29}


def c_string(data, at):
    end = data.find(b"\0", at)
    return data[at:end if end >= 0 else len(data)]


def dynamic_parts(elf, kind, offset, size, entsize, strings_at):
    """The entries of .dynsym or .dynamic with their strings in place of offsets into .dynstr."""
    d, parts = elf.data, []
    step = entsize or (24 if elf.wide else 16) if kind == SHT_DYNSYM else (16 if elf.wide else 8)
    for at in range(offset, offset + size - step + 1, step):
        if kind == SHT_DYNSYM:
            name = elf.num(at, 4)
            parts.append(c_string(d, strings_at + name) + b"\0" + d[at + 4:at + step])
        else:
            width = 8 if elf.wide else 4
            tag, value = elf.num(at, width), elf.num(at + width, width)
            parts.append(b"%d=" % tag + (c_string(d, strings_at + value) if tag in STRING_TAGS else b"%d" % value))
    return b"\n".join(parts)


def code_hash(path):
    """The md5 of an executable without the sections that do not affect its
    behaviour (IGNORED_SECTIONS), as hex: two builds with the same hash run the
    same code. The ELF header's entry point and machine, the program headers
    and every other section's name, type, flags, address and bytes count;
    where sections lie in the file does not. None when unreadable."""
    elf = read_elf(path)
    if elf is None:
        return None
    h = hashlib.md5()
    d = elf.data
    h.update(d[:24])  # identification, type, machine, version
    h.update(d[24:32] if elf.wide else d[24:28])  # entry point
    h.update(d[elf.phoff:elf.phoff + elf.phnum * elf.phentsize])
    sections = elf.sections()
    dynstr = next((s[4] for s in sections if s[0] == ".dynstr"), None)
    for name, kind, flags, addr, offset, size, entsize in sections:
        if IGNORED_SECTIONS.match(name):
            continue
        h.update(("%s %d %d %d %d %d\n" % (name, kind, flags, addr, size, entsize)).encode())
        if kind in (SHT_DYNSYM, SHT_DYNAMIC) and dynstr is not None:
            h.update(dynamic_parts(elf, kind, offset, size, entsize, dynstr))
        elif kind != SHT_NOBITS:
            h.update(d[offset:offset + size])
    return h.hexdigest()


# ELF machine numbers of the targets the suite is built for: the qemu-user
# emulator that runs them here and the Debian folder of their libraries.
EMULATORS = {3: ("qemu-i386", "i686-linux-gnu"), 40: ("qemu-arm", "arm-linux-gnueabihf"),
             183: ("qemu-aarch64", "aarch64-linux-gnu"), 243: ("qemu-riscv64", "riscv64-linux-gnu"),
             22: ("qemu-s390x", "s390x-linux-gnu")}
HOST_MACHINES = {"x86_64": 62, "i686": 3, "i386": 3, "aarch64": 183, "armv7l": 40, "riscv64": 243, "s390x": 22}


def foreign(bindir):
    """Whether the programs of bindir are for another machine than this one."""
    machine = first_machine(bindir)
    return machine is not None and machine != HOST_MACHINES.get(os.uname().machine)


def first_machine(bindir):
    """The ELF machine of the first program in bindir (None when there is none,
    as in a matrix configuration where no program built)."""
    for name in sorted(os.listdir(bindir)) if os.path.isdir(bindir) else []:
        machine = elf_machine(os.path.join(bindir, name))
        if machine is not None:
            return machine
    return None


@functools.lru_cache(maxsize=None)
def runner_for(bindir):
    """The command to put before the programs of bindir: CORPUS_RUN_UNDER when
    set, else qemu-user for programs built for another machine, else none."""
    given = os.environ.get("CORPUS_RUN_UNDER")
    if given:
        return given
    machine = first_machine(bindir)
    if machine is None or machine == HOST_MACHINES.get(os.uname().machine):
        return ""
    if machine not in EMULATORS:
        fail("the programs of %s are for ELF machine %d, which no emulator here runs" % (bindir, machine))
    qemu, triple = EMULATORS[machine]
    return "%s -L /usr/%s" % (qemu, triple)


def ninja_times(build):
    """Program name -> (compile seconds, link seconds), from the .ninja_log of
    the build folder `build` (a CMake or matrix build): each object's and each
    executable's last logged command. {} when there is no log."""
    path = os.path.join(build, ".ninja_log") if build else None
    if not path or not os.path.isfile(path):
        return {}
    compiled, linked = {}, {}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            start, end, target = int(parts[0]), int(parts[1]), parts[3]
            seconds = (end - start) / 1000.0
            if target.startswith("bin/"):
                linked[target[4:]] = seconds
                continue
            # obj/<name>.o (a matrix build) or CMakeFiles/<name>.dir/<folder>/<family>/<name>.cpp.o (CMake)
            m = re.match(r"^(?:obj/([^/]+)\.o|CMakeFiles/([^/]+)\.dir/.*\.cpp\.o)$", target)
            if m:
                compiled[m.group(1) or m.group(2)] = seconds
    return {n: (compiled.get(n), linked[n]) for n in linked}


def program_facts(bindir, name, times=None):
    """What a report records of a program's executable: its size, .text size,
    code hash, and the compile and link times the build logged."""
    path = os.path.join(bindir, name)
    compile_time, link_time = (times or {}).get(name, (None, None))
    return {"size": os.path.getsize(path) if os.path.exists(path) else None, "text_size": text_size(path),
            "code_hash": code_hash(path), "compile_time": compile_time, "link_time": link_time}


def bin_programs(bindir, only=None):
    """The programs of the suite in a bin folder (every file named after one of its sources)."""
    from .common import program_sources
    names = [n for n in sorted(os.listdir(bindir)) if n in program_sources()]
    return [n for n in names if not only or re.search(only, n)]


def facts_of(side, only=None):
    """A report's programs as far as they can be read without running a case:
    from a report file, or from a build's executables and its .ninja_log."""
    if is_report(side):
        rep = load_report(side, only)
        return rep
    bindir = bin_folder(side)
    times = ninja_times(build_folder(bindir))
    programs = {}
    for name in bin_programs(bindir, only):
        programs[name] = dict(program_facts(bindir, name, times), program=name, folder=folder_of(name),
                              family=family_of(name))
    return {"bin": bindir, "programs": programs}


def load_report(path, only=None):
    try:
        with open(path) as f:
            rep = json.load(f)
    except (OSError, ValueError) as e:
        fail("cannot read the report %s: %s" % (path, e))
    if "programs" not in rep:
        fail("%s is not a report of tools/corpus.py" % path)
    if only:
        rep["programs"] = {n: r for n, r in rep["programs"].items() if re.search(only, n)}
    return rep


def write_report(rep, path):
    """The report as JSON, without the whole runs kept for a compare."""
    slim = dict(rep, programs={n: {k: v for k, v in r.items() if not k.startswith("_")}
                               for n, r in rep["programs"].items()})
    with open(path, "w") as f:
        json.dump(slim, f, sort_keys=True, separators=(",", ":"))


def build_fingerprint(bindir, names=None):
    """What makes two reports reports of the same build: the md5 of every
    program's name and code hash in the bin folder (or of `names`, for a
    build of only some programs), whichever programs a report ran."""
    h = hashlib.md5()
    for name in sorted(names) if names is not None else bin_programs(bindir):
        h.update(("%s %s\n" % (name, code_hash(os.path.join(bindir, name)))).encode())
    return h.hexdigest()
