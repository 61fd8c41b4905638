from cardcheck import *
import itertools
from sets import every


def counts(n):
    """Subsets, proper subsets and non-empty proper subsets of an n-element set, counted."""
    whole = frozenset(range(n))
    subsets = [frozenset(c) for k in range(n + 1) for c in itertools.combinations(range(n), k)]
    proper = [s for s in subsets if s != whole]
    return len(subsets), len(proper), len([s for s in proper if s])


check("A ⊆ A", every(1, lambda A: A <= A), samples=1)
check("φ ⊆ A", every(1, lambda A: frozenset() <= A), samples=1)
check("若A ⊆ B，同时B ⊆ A，则A = B", every(2, lambda A, B: not (A <= B and B <= A) or A == B), samples=1)
check("若A ⊆ B，B ⊆ C，则A ⊆ C", every(3, lambda A, B, C: not (A <= B and B <= C) or A <= C), samples=1)
same("含n个元素的集合有2ⁿ个子集", lambda n: counts(n)[0], "2**n", n=ints(0, 9))
same("有2ⁿ − 1个真子集", lambda n: counts(n)[1], "2**n - 1", n=ints(0, 9))
# The empty set (n = 0) has no non-empty proper subset, not 2⁰ − 2 = −1.
same("2ⁿ − 2个非空真子集", lambda n: counts(n)[2], "2**n - 2", n=ints(1, 9))
