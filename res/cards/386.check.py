from cardcheck import *
from fractions import Fraction
from itertools import combinations

# A random finite probability space: Ω = {0, …, N − 1} with random rational
# weights (exact arithmetic, so equalities are exact), events random subsets.


def space(rng):
    N = rng.randint(1, 12)
    raw = [rng.randint(0, 9) for _ in range(N)]
    if not any(raw):
        raw[0] = 1
    weight = [Fraction(r, sum(raw)) for r in raw]
    P = lambda E: sum((weight[i] for i in E), Fraction(0))
    event = lambda: {i for i in range(N) if rng.random() < 0.5}
    return set(range(N)), P, event


def complement(rng):
    omega, P, event = space(rng)
    A = event()
    return P(omega - A), 1 - P(A)


def subset_difference(rng):
    omega, P, event = space(rng)
    B = event()
    A = {i for i in B if rng.random() < 0.5}  # A ⊂ B
    return P(B - A), P(B) - P(A)


def difference(rng):
    omega, P, event = space(rng)
    A, B = event(), event()
    return P(B - A), P(B) - P(A & B)


def addition(rng):
    omega, P, event = space(rng)
    A, B = event(), event()
    return P(A | B), P(A) + P(B) - P(A & B)


def union_bound(rng):
    omega, P, event = space(rng)
    A, B = event(), event()
    return P(A | B) <= P(A) + P(B) or 'P(A ∪ B) > P(A) + P(B)'


def inclusion_exclusion(rng):
    omega, P, event = space(rng)
    n = rng.randint(1, 5)
    A = [event() for _ in range(n)]
    total = Fraction(0)
    for size in range(1, n + 1):
        for chosen in combinations(A, size):
            total += (-1)**(size - 1)*P(set.intersection(*chosen))
    return P(set().union(*A)), total


check("P(Ā) = 1 − P(A)", complement)
check("A ⊂ B ⇒ P(B − A) = P(B) − P(A)", subset_difference)
check("P(B − A) = P(B) − P(AB)", difference)
check("加法公式: P(A ∪ B) = P(A) + P(B) − P(AB)", addition)
check("P(A ∪ B) ≤ P(A) + P(B)", union_bound, samples=20)
check("P(⋃ᵢ₌₁ⁿ Aᵢ) = ∑P(Aᵢ) − ∑_(i<j) P(AᵢAⱼ) + ∑_(i<j<k) P(AᵢAⱼAₖ) + ⋯ + (−1)ⁿ⁻¹ P(A₁A₂⋯Aₙ)",
      inclusion_exclusion, samples=12)
