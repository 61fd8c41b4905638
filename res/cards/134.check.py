from cardcheck import *
import itertools
from sets import SUBSETS, U

# Laws of sets hold for all sets once they hold for every choice of
# subsets of a small universe U, so all pairs of them are tried; the four
# conditions must be all true or all false for each pair.


def equivalent(rng):
    for A, B in itertools.product(SUBSETS, repeat=2):
        truth = [A <= B, A & B == A, A | B == B, (U - A) | B == U]
        if len(set(truth)) != 1:
            return f'A={set(A)}, B={set(B)}: {truth}'
    return True


check("A ⊆ B ⇔ A ∩ B = A ⇔ A ∪ B = B ⇔ C_U A ∪ B = U", equivalent, samples=1)
