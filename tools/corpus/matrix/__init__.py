"""The option matrix: its configurations, its run and its variants."""
