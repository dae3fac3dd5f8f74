"""Builds and compilers."""
