"""A run in words: a case in plain terms and the first difference of two runs."""
import unittest

from corpus.running.describe import plain_terms, run_difference, shown
from corpus.running.records import Run

BIG = {"head": "a" * 50, "size": 3 << 20, "hash": "h"}


class Words(unittest.TestCase):
    def test_case_in_plain_terms(self):
        case = {"argv": ["prog", "a b", "\xe9\n"], "input": "x\ty", "files_in": {"in.txt": ""}, "dirs": ["d"]}
        self.assertEqual(
            plain_terms("p", case),
            "p 'a b' '\\xe9\\n'  [invoked as 'prog']  [stdin 'x\\ty']" "  [file in.txt: '']  [directory d]",
        )
        self.assertEqual(plain_terms("p", {}), "p")

    def test_long_bytes_cut_after_forty_with_their_size(self):
        self.assertEqual(shown("b" * 41), "'%s...' (41 bytes)" % ("b" * 40))
        self.assertEqual(shown(BIG), "'%s...' (%d bytes)" % ("a" * 40, 3 << 20))

    def test_first_difference(self):
        same = Run(out="ok\n", status=0)
        self.assertEqual(
            run_difference(same, {"out": "ok\n", "err": "", "status": 1, "signal": 0, "timed_out": False, "files": {}}),
            "status is 0 against 1",
        )
        self.assertEqual(
            run_difference(Run(out="abc"), Run(out="abd")),
            "stdout differs at byte 2 (3 bytes against 3):\n      'abc'\n  against 'abd'",
        )
        self.assertEqual(run_difference(Run(files={"f": ""}), Run()), "file f is left on one side only")
        self.assertEqual(
            run_difference(Run(err=BIG), Run(err=dict(BIG, size=4))),
            "stderr: the first MiB agrees; %d bytes against 4" % (3 << 20),
        )
        self.assertEqual(run_difference(Run(signal=11), Run(timed_out=True)), "signal is 11 against 0")


if __name__ == "__main__":
    unittest.main()
