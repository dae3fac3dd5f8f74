"""The varying parts of an output: each group of each match replaced, and runs compared without them."""
import unittest

from corpus.running.records import Run
from corpus.running.varying import Fixed
from corpus.scripts.mask import fixed_text

CLOCK = r"Time taken: ([0-9]+\.[0-9]{6})s\n"


class Masking(unittest.TestCase):
    def test_groups_replaced_rest_kept(self):
        self.assertEqual(fixed_text([CLOCK], "a\nTime taken: 0.000012s\nb\n"), "a\nTime taken: <varies>s\nb\n")
        self.assertEqual(fixed_text([r"(\d)(\d)"], "12 34"), "<varies><varies> <varies><varies>")
        self.assertEqual(fixed_text([], "Time taken: 1.000000s\n"), "Time taken: 1.000000s\n")
        self.assertEqual(fixed_text([CLOCK], "Time taken: 1.0s\n"), "Time taken: 1.0s\n")  # no match: kept

    def test_overlapping_matches_first_counts(self):
        self.assertEqual(fixed_text([r"(ab)", r"(bc)"], "abc"), "<varies>c")

    def test_declared_program_compared_without_its_clock(self):
        fixed = Fixed("timed_argument_sum")
        one = Run(out="Sum: 3\nTime taken: 0.000001s\n", status=0)
        two = Run(out="Sum: 3\nTime taken: 0.000302s\n", status=0)
        self.assertEqual(fixed.digest(one), fixed.digest(two))
        self.assertNotEqual(fixed.digest(one), fixed.digest(Run(out="Sum: 4\nTime taken: 0.000001s\n", status=0)))
        self.assertFalse(fixed.varies_only(one))

    def test_target_program_without_patterns_compared_by_status(self):
        fixed = Fixed("no_such_program", labels=("target",))
        self.assertEqual(fixed.digest(Run(out="x86_64\n", status=0)), fixed.digest(Run(out="aarch64\n", status=0)))
        self.assertNotEqual(fixed.digest(Run(status=0)), fixed.digest(Run(status=1)))


if __name__ == "__main__":
    unittest.main()
