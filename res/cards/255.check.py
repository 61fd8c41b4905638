from fractions import Fraction

from cardcheck import *


def exclusive(rng):
    # Outcomes of random weights; events cut from one shuffled list share no outcome.
    weights = [rng.randint(1, 20) for _ in range(30)]
    P = {w: Fraction(x, sum(weights)) for w, x in enumerate(weights)}
    outcomes = list(P)
    rng.shuffle(outcomes)
    cuts = sorted(rng.sample(range(31), rng.randint(2, 7)))
    events = [set(outcomes[i:j]) for i, j in zip(cuts, cuts[1:])]
    union = set().union(*events)
    return sum(P[w] for w in union), sum(sum(P[w] for w in A) for A in events)


check("P(A₁ + A₂ + ⋯ + Aₙ) = P(A₁) + P(A₂) + ⋯ + P(Aₙ)", exclusive)
