"""Running cases: the one way a program runs on a case, and what is made of runs."""
