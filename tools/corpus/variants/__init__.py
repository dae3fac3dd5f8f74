"""Equivalent variants of the programs: made, vetted, built and checked."""
