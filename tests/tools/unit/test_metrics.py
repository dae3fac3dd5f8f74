"""The one table of metrics: names unique, every compared metric with its formatter, the text size charted first."""
import unittest

from corpus.formats.tables import change_of, metric_rows
from corpus.metrics.table import METRICS, charted, compared, exec_time


class Metrics(unittest.TestCase):
    def test_names_and_keys_unique(self):
        for field in ("key", "lit"):
            values = [getattr(m, field) for m in METRICS]
            self.assertEqual(len(values), len(set(values)), field)
        self.assertEqual(sorted(compared()), ["compile_time", "instructions", "link_time", "size", "time"])

    def test_compared_metrics_can_be_shown(self):
        for m in compared().values():
            self.assertIn(m.sides, ("two", "many"))
            self.assertTrue(m.label and m.text, m.name)
            self.assertIsInstance(m.text(1), str)

    def test_text_size_charted_first(self):
        self.assertEqual(charted()[0].key, "text_size")

    def test_run_time_of_an_entry(self):
        self.assertEqual(exec_time({"cases": [{"seconds": 0.5}, {"seconds": 0.25}], "seconds": 9}), 0.75)
        self.assertEqual(exec_time({"cases": [{"seconds": 0.5}, {"seconds": None}], "seconds": 9}), 9)

    def test_rows_of_programs_both_sides_measured_and_their_change(self):
        a = {"programs": {"p": {"folder": "echo", "text_size": 100}, "q": {"folder": "echo", "text_size": 50}}}
        b = {"programs": {"p": {"folder": "echo", "text_size": 121}, "q": {"folder": "echo", "text_size": None}}}
        rows = metric_rows([a, b], lambda r: r.get("text_size"))
        self.assertEqual(rows, [("p", "echo", [100, 121])])
        self.assertAlmostEqual(change_of([[100, 121], [100, 100]], 1), 10.0)


if __name__ == "__main__":
    unittest.main()
