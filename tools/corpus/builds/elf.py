"""The ELF facts of an executable: its machine, its .text size and the hash
of its code (what a build of it does), and the emulator that runs another
machine's programs here."""

import functools
import hashlib
import os
import re

from corpus.console import fail


# Where the header's fields read here lie, (offset, size), in ELF64 (True)
# and ELF32.
HEADER_FIELDS = {
    True: {
        "shoff": (0x28, 8),
        "shentsize": (0x3A, 2),
        "shnum": (0x3C, 2),
        "shstrndx": (0x3E, 2),
        "phoff": (0x20, 8),
        "phentsize": (0x36, 2),
        "phnum": (0x38, 2),
    },
    False: {
        "shoff": (0x20, 4),
        "shentsize": (0x2E, 2),
        "shnum": (0x30, 2),
        "shstrndx": (0x32, 2),
        "phoff": (0x1C, 4),
        "phentsize": (0x2A, 2),
        "phnum": (0x2C, 2),
    },
}


# A section header's name, type, flags, address, offset, size and entry
# size, (offset, size), in ELF64 (True) and ELF32.
SECTION_FIELDS = {
    True: ((0, 4), (4, 4), (8, 8), (0x10, 8), (0x18, 8), (0x20, 8), (0x38, 8)),
    False: ((0, 4), (4, 4), (8, 4), (0xC, 4), (0x10, 4), (0x14, 4), (0x24, 4)),
}


class Elf:
    """The header and sections of an ELF file, read once."""

    def __init__(self, data):
        self.data = data
        self.wide = data[4] == 2
        self.order = "big" if data[5] == 2 else "little"
        for field, (at, n) in HEADER_FIELDS[self.wide].items():
            setattr(self, field, self.num(at, n))
        self.machine = self.num(18, 2)

    def num(self, at, n):
        return int.from_bytes(self.data[at : at + n], self.order)

    def sections(self):
        """(name, type, flags, address, offset, size, entry size) of every section."""
        raw = []
        for i in range(self.shnum if self.shstrndx < self.shnum else 0):
            at = self.shoff + i * self.shentsize
            raw.append(tuple(self.num(at + offset, n) for offset, n in SECTION_FIELDS[self.wide]))
        if not raw:
            return []
        strings_at = raw[self.shstrndx][4]
        out = []
        for name, kind, flags, addr, offset, size, entsize in raw:
            end = self.data.find(b"\0", strings_at + name)
            out.append((self.data[strings_at + name : end].decode("latin-1"), kind, flags, addr, offset, size, entsize))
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
IGNORED_SECTIONS = re.compile(
    r"^(\.comment|\.note.*|\.debug.*|\.zdebug.*|\.gnu_debuglink|\.gnu_debugaltlink|\.stab.*|"
    r"\.shstrtab|\.symtab|\.strtab|\.dynstr)$"
)


SHT_NOBITS, SHT_DYNSYM, SHT_DYNAMIC = 8, 11, 6


# Dynamic tags whose value is an offset in .dynstr: needed libraries, the
# soname, run paths.
STRING_TAGS = {1, 14, 15, 29}


def c_string(data, at):
    end = data.find(b"\0", at)
    return data[at : end if end >= 0 else len(data)]


def dynamic_parts(elf, kind, offset, size, entsize, strings_at):
    """The entries of .dynsym or .dynamic with their strings in place of offsets into .dynstr."""
    d, parts = elf.data, []
    step = entsize or (24 if elf.wide else 16) if kind == SHT_DYNSYM else (16 if elf.wide else 8)
    for at in range(offset, offset + size - step + 1, step):
        if kind == SHT_DYNSYM:
            name = elf.num(at, 4)
            parts.append(c_string(d, strings_at + name) + b"\0" + d[at + 4 : at + step])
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
    h.update(d[elf.phoff : elf.phoff + elf.phnum * elf.phentsize])
    sections = elf.sections()
    dynstr = next((s[4] for s in sections if s[0] == ".dynstr"), None)
    for name, kind, flags, addr, offset, size, entsize in sections:
        if IGNORED_SECTIONS.match(name):
            continue
        h.update(("%s %d %d %d %d %d\n" % (name, kind, flags, addr, size, entsize)).encode())
        if kind in (SHT_DYNSYM, SHT_DYNAMIC) and dynstr is not None:
            h.update(dynamic_parts(elf, kind, offset, size, entsize, dynstr))
        elif kind != SHT_NOBITS:
            h.update(d[offset : offset + size])
    return h.hexdigest()


# ELF machine numbers of the targets the suite is built for: the qemu-user
# emulator that runs them here and the Debian folder of their libraries.
EMULATORS = {
    3: ("qemu-i386", "i686-linux-gnu"),
    40: ("qemu-arm", "arm-linux-gnueabihf"),
    183: ("qemu-aarch64", "aarch64-linux-gnu"),
    243: ("qemu-riscv64", "riscv64-linux-gnu"),
    22: ("qemu-s390x", "s390x-linux-gnu"),
}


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
