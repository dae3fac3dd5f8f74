"""Metrics: the table of them, and how each is collected."""
