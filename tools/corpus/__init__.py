"""The suite's tools, behind the one entry point tools/corpus.py. The
commands are in commands/, one module each; what they share is grouped by
subject:

  commands/   one module per command: its options, read once, and its run
  running/    running a case (runner), the checker's cases (checker,
              recorded), a run in words (describe), varying parts, repro
              folders, shards
  builds/     compilers (compiler: kind, version, target, what it takes,
              drawn option sets), Ninja builds, ELF facts, build folders,
              what made a build (origin), what a command needs (requirements),
              the passes that change a program
  inputs/     generated inputs: made (generate, pieces), vetted, judged
  variants/   equivalent variants: syntax, coverage, the shapes of added
              code, made and vetted, built and checked
  matrix/     the option matrix: its configurations, its run, its variants
  cause/      from a difference to its cause: bisection, reduction
  mutation/   one-instruction mutants of a program's IR, measured
  metrics/    the table of metrics and how each is collected
  formats/    reports, lit's and LNT's formats, text tables
  page/       the HTML page of a matrix, a report or a compare
  export/     the cases as a suite of LLVM's test-suite
  scripts/    the shell scripts put into repro and reduction folders

tree.py knows the source tree, console.py how a command talks, cli.py the
command line."""
