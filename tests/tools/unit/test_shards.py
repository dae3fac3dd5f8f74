"""Shares of the programs: every program in one share, the same on every machine, about even."""
import unittest

from corpus.running.shards import shard_of

NAMES = ["p%02d" % i for i in range(40)]
LABELS = {"p03": ["slow"], "p07": ["timing"]}


class Shares(unittest.TestCase):
    def test_every_program_in_exactly_one_share(self):
        for n in (1, 2, 3, 7):
            shares = [shard_of(NAMES, (k, n), labels=LABELS) for k in range(1, n + 1)]
            self.assertEqual(sorted(sum(shares, [])), NAMES)

    def test_same_split_whatever_the_order_given(self):
        self.assertEqual(shard_of(NAMES, (2, 3), labels=LABELS), shard_of(NAMES[::-1], (2, 3), labels=LABELS))

    def test_slow_program_weighs_a_share(self):
        first, second = shard_of(NAMES, (1, 2), labels=LABELS), shard_of(NAMES, (2, 2), labels=LABELS)
        # 410 and four of 10 against 110 and thirty-four of 10: 450 each
        self.assertEqual((first[0], len(first)), ("p03", 5))
        self.assertIn("p07", second)

    def test_more_shares_than_programs(self):
        self.assertEqual(shard_of(["a"], (2, 3)), [])


if __name__ == "__main__":
    unittest.main()
