from fractions import Fraction

from cardcheck import *
import itertools


def independent(rng):
    # n experiments run side by side; Aᵢ asks only about the i-th, so the Aᵢ are independent.
    n = rng.randint(2, 4)
    parts, events = [], []
    for _ in range(n):
        weights = [rng.randint(1, 9) for _ in range(rng.randint(2, 5))]
        parts.append([Fraction(x, sum(weights)) for x in weights])
        events.append(set(rng.sample(range(len(weights)), rng.randint(0, len(weights)))))
    both = sum(math.prod(parts[i][w[i]] for i in range(n))
               for w in itertools.product(*(range(len(p)) for p in parts))
               if all(w[i] in events[i] for i in range(n)))
    return both, math.prod(sum(parts[i][w] for w in events[i]) for i in range(n))


check("P(A₁·A₂·⋯·Aₙ) = P(A₁)·P(A₂)·⋯·P(Aₙ)", independent)
