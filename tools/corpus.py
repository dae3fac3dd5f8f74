#!/usr/bin/env python3
"""The one entry point of the suite's tools; `corpus.py --help` lists the
commands. Each command is a module of the package tools/corpus/."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from corpus.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())
