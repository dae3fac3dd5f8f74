"""Drawn option sets: a level first, flags from the pools, -march last, the same for the same seed."""
import random
import unittest

from corpus.builds.compiler import LEVELS, Pools, level_of

GCC = Pools.given(
    "gcc",
    marches=["x86-64", "x86-64-v2"],
    levels={lv: {"tree-vrp": ["-ftree-vrp", "-fno-tree-vrp"], "gcse": ["-fgcse", "-fno-gcse"]} for lv in LEVELS},
    params=[("max-unroll-times", 1, 32)],
)
CLANG = Pools.given("clang", flags={"vectorize": ["-fvectorize", "-fno-vectorize"]}, switches=[["-mllvm -x=1"]])


class Drawing(unittest.TestCase):
    def test_gcc_set_from_its_pools(self):
        for seed in range(20):
            words = GCC.draw(random.Random(seed)).split()
            self.assertIn(words[0], LEVELS)
            self.assertRegex(words[-1], r"^-march=x86-64(-v2)?$")
            for w in words[1:-1]:
                self.assertRegex(w, r"^(-f(no-)?(tree-vrp|gcse)|--param=max-unroll-times=([1-9]|[12][0-9]|3[0-2]))$")

    def test_clang_set_without_march_when_none_is_known(self):
        words = CLANG.draw(random.Random(5)).split()
        self.assertIn(words[0], LEVELS)
        self.assertIn(words[1], ("-fvectorize", "-fno-vectorize"))
        self.assertFalse(any(w.startswith("-march") for w in words))

    def test_same_seed_same_set(self):
        self.assertEqual(GCC.draw(random.Random("1:12.2")), GCC.draw(random.Random("1:12.2")))

    def test_level_of_a_set(self):
        self.assertEqual(level_of("-Os -fno-gcse"), "-Os")
        self.assertEqual(level_of("-fno-gcse -O3 -march=x86-64"), "-O3")
        self.assertEqual(level_of("-fno-gcse"), "-O2")


if __name__ == "__main__":
    unittest.main()
