"""The scripts put into repro folders, reduction folders and test-suite exports."""
