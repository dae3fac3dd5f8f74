"""The suite's tools: reports, compares, reproducers, reductions, option
matrices, metrics, mutants, bisection and shards. tools/corpus.py is the one
entry point; each command is a module of its own (report, compare, repro,
reduce, catalogue, matrix, mutants, bisect, merge), cases are run by `cases`
and builds and reports are read by `builds`."""
