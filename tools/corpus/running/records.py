"""The records that travel between the tools' modules: what a case gives a
program (Case), what a program did on one (Run), a run that differs from
what it should be (Difference). Bytes are str of code points 0-255, or past
1 MiB {head, size, hash}; as_dict() gives the form the JSON files and the
harness's records have."""
import dataclasses


@dataclasses.dataclass
class Case:
    """What a case gives a program: its argument vector (the invocation name
    first), standard input, input files (name -> bytes) and folders."""

    argv: list
    input: object = ""
    files_in: dict = dataclasses.field(default_factory=dict)
    dirs: list = dataclasses.field(default_factory=list)

    @classmethod
    def of(cls, value):
        """A Case from a Case or from a record (a dict with these keys and maybe others)."""
        if isinstance(value, cls):
            return value
        return cls(
            list(value.get("argv") or []),
            value.get("input", "") or "",
            dict(value.get("files_in") or {}),
            list(value.get("dirs") or []),
        )

    def as_dict(self):
        """The case as records keep it: only the parts it has."""
        return {k: v for k, v in dataclasses.asdict(self).items() if v}


@dataclasses.dataclass
class Run:
    """What a program did on a case: standard output and error, its status
    (-1 when a signal ended it or it ran past its time), the signal, whether
    it was ended at its time limit, the files left and the seconds it took."""

    out: object = ""
    err: object = ""
    status: int = -1
    signal: int = 0
    timed_out: bool = False
    files: dict = dataclasses.field(default_factory=dict)
    seconds: float = 0.0

    def as_dict(self):
        return dataclasses.asdict(self)


def as_record(run):
    """A Run, or a record of one (the harness's, or read from JSON), as a record."""
    return run.as_dict() if isinstance(run, Run) else run


@dataclasses.dataclass
class Difference:
    """A run that does other than it should: the program's generated input
    `n`, or its variant `k` on its case `case` (with what the variant changed,
    `done`); the input in plain terms, what differs in words, the repro folder
    that reruns it and the case itself."""

    program: str
    input: str
    difference: str
    repro: str
    run: dict = dataclasses.field(default_factory=dict)
    n: int = None
    k: int = None
    case: int = None
    done: list = dataclasses.field(default_factory=list)

    def as_dict(self):
        return {k: v for k, v in dataclasses.asdict(self).items() if v is not None and (k != "done" or v)}

    @classmethod
    def of(cls, value):
        if isinstance(value, cls):
            return value
        fields = {f.name for f in dataclasses.fields(cls)}
        return cls(**{k: v for k, v in value.items() if k in fields})
