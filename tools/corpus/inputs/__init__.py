"""Generated inputs: made from the shape of a program's cases, vetted, judged."""
