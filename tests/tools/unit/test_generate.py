"""Generated inputs: the same for the same seed, new, and the checklist first."""
import unittest

from corpus.inputs import generate, pieces

SOURCE = "char buf[64];\nint main(int argc, char **argv) { return atoi(argv[1]); }"
RUNS = [
    {"argv": ["./p", "5"], "input": "", "status": 0},
    {"argv": ["./p", "hello"], "input": "one\ntwo\n", "status": 1},
    {"argv": ["./p"], "input": {"head": "x", "size": 2 << 20, "hash": "h"}, "status": 0},
]


class Inputs(unittest.TestCase):
    def test_same_seed_same_inputs_other_seed_others(self):
        first = generate.inputs("p", RUNS, SOURCE, 30, 1)
        self.assertEqual(first, generate.inputs("p", RUNS, SOURCE, 30, 1))
        self.assertNotEqual(first, generate.inputs("p", RUNS, SOURCE, 30, 2))

    def test_distinct_and_none_a_recorded_case(self):
        made = generate.inputs("p", RUNS, SOURCE, 40, 1)
        self.assertEqual(len(made), 40)
        keys = [generate.key(r) for r in made]
        self.assertEqual(len(set(keys)), 40)
        self.assertFalse(set(keys) & {generate.key(r) for r in RUNS[:2]})

    def test_number_argument_starts_at_the_int_limits(self):
        made = generate.inputs("p", RUNS[:1], SOURCE, 12, 1)
        firsts = [r["argv"][1] for r in made if len(r["argv"]) == 2]
        for value in ("0", "2147483647", "-2147483648", "2147483648"):
            self.assertIn(value, firsts)

    def test_no_case_without_bases_or_count(self):
        self.assertEqual(generate.inputs("p", RUNS[2:], SOURCE, 10, 1), [])  # cut at 1 MiB: not a base
        self.assertEqual(generate.inputs("p", RUNS, SOURCE, 0, 1), [])

    def test_started_program_keeps_recorded_names_and_no_nul(self):
        runs = [{"argv": ["./p", "ls", "-l"], "input": ""}, {"argv": ["./p", "echo", "x"], "input": ""}]
        made = generate.inputs("p", runs, "execvp(argv[1], argv + 1);", 30, 3)
        self.assertTrue(made)
        self.assertTrue(all(len(r["argv"]) < 2 or r["argv"][1] in ("ls", "echo") for r in made))
        self.assertFalse(any("\0" in a for r in made for a in r["argv"]))

    def test_buffer_sizes_from_source(self):
        self.assertIn(64, pieces.buffer_sizes(SOURCE, []))


if __name__ == "__main__":
    unittest.main()
