from cardcheck import *
from fractions import Fraction
from itertools import permutations

# n draws without replacement from r red and b blue balls, every ordered
# sequence equally likely; Aᵢ = the i-th ball is red. Given A₁…Aᵢ₋₁, the i-th
# draw is from r − i + 1 red among r + b − i + 1 balls, which is
# P(Aᵢ | A₁…Aᵢ₋₁); the left side is counted over all sequences.


def draws(rng, n):
    r, b = rng.randint(1, 5), rng.randint(0, 4)
    n = min(n, r + b)
    balls = ['red']*r + ['blue']*b
    sequences = list(permutations(range(r + b), n))
    all_red = Fraction(sum(1 for s in sequences if all(balls[k] == 'red' for k in s)), len(sequences))
    chain = Fraction(1)
    for i in range(1, n + 1):
        chain *= Fraction(max(r - i + 1, 0), r + b - i + 1)
    return all_red, chain


check("P(AB) = P(A)P(B | A) (P(A) > 0)", lambda rng: draws(rng, 2), samples=10)
check("P(A₁A₂⋯Aₙ) = P(A₁)P(A₂ | A₁)⋯P(Aₙ | A₁A₂⋯Aₙ₋₁) (P(A₁A₂⋯Aₙ₋₁) > 0)",
      lambda rng: draws(rng, rng.randint(1, 5)), samples=10)

