"""What a matrix is asked to do, as its command line gives it."""
import dataclasses


@dataclasses.dataclass
class Settings:
    cxx: str  # the compiler under test: a name or a path
    tests: str  # the checker, the build with the tests
    jobs: int
    output: str = "build-matrix"
    options: str = None  # the option sets: a file or ';'-separated sets; None: the default list
    only: str = None  # programs whose names match
    launcher: str = None  # put before every compile (distcc, ccache, ...)
    shard: tuple = None  # (K, N): only the K-th of N shares of the programs
    fuzz: int = 0  # generated inputs a program
    reference: str = None  # the build that judges generated inputs; None: the checker's programs
    sanitized: str = None  # the sanitized programs that vet them; None: the sanitize preset's
    random_options: int = 0  # option sets drawn from the compiler's own
    seed: int = 1  # of the drawn sets, generated inputs and variants
    no_bisect: bool = False  # do not bisect a drawn configuration's first failing program
    skip_missing: bool = False  # leave out configurations that need what the machine lacks
    variants: int = 0  # variants a program, built and checked in each configuration
