"""The commands, one module each: add_parser(sub, shared) gives its
options, run(args) reads them once and does its work with named values."""
