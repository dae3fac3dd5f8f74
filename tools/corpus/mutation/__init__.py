"""One-instruction mutants of a program's IR and how many its cases catch."""
