from fractions import Fraction

from cardcheck import *
import itertools


def dice(rng):
    # k fair dice of s faces: the sᵏ equally likely throws, A = "the faces add up to t".
    k, s = rng.randint(1, 4), rng.randint(2, 6)
    t = rng.randint(k, k * s)
    throws = list(itertools.product(range(1, s + 1), repeat=k))
    m, n = sum(1 for w in throws if sum(w) == t), len(throws)
    # The same probability one die after the other, each face 1/s.
    total = {0: Fraction(1)}
    for _ in range(k):
        nxt = {}
        for value, p in total.items():
            for face in range(1, s + 1):
                nxt[value + face] = nxt.get(value + face, 0) + p / s
        total = nxt
    return total.get(t, 0) == Fraction(m, n) or f'k={k}, s={s}, t={t}: {total.get(t, 0)} ≠ {m}/{n}'


check("P(A) = m/n", dice)
