from cardcheck import *


def sets(rng, n):
    """n random finite sets, drawn from 0..11 so that they overlap."""
    return [frozenset(x for x in range(12) if rng.random() < 0.5) for _ in range(n)]


def two(rng):
    A, B = sets(rng, 2)
    return len(A | B), len(A) + len(B) - len(A & B)


def three(rng):
    A, B, C = sets(rng, 3)
    return (len(A | B | C),
            len(A) + len(B) + len(C) - len(A & B) - len(B & C) - len(C & A) + len(A & B & C))


check("card(A ∪ B) = card(A) + card(B) − card(A ∩ B)", two, samples=40)
check("card(A ∪ B ∪ C) = card(A) + card(B) + card(C) − card(A ∩ B) − card(B ∩ C) − card(C ∩ A)"
      " + card(A ∩ B ∩ C)", three, samples=40)
