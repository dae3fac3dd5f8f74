"""The cases as a suite of LLVM's test-suite (export-test-suite)."""
