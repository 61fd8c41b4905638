from cardcheck import *
from fractions import Fraction
from itertools import permutations

# Two draws without replacement from an urn of r red and b blue balls, all
# ordered pairs equally likely: A = the first is red, B = the second is red.
# Given A, the second draw is from r − 1 red among r + b − 1 balls, so
# P(B | A) = (r − 1)/(r + b − 1); and on equally likely outcomes P(B | A) is
# the share of A's outcomes that lie in B.


def urn(rng):
    r, b = rng.randint(1, 6), rng.randint(0, 6)
    balls = ['red']*r + ['blue']*b
    pairs = list(permutations(range(r + b), 2))
    if not pairs:
        return True
    P = lambda E: Fraction(sum(1 for p in pairs if E(p)), len(pairs))
    A = lambda p: balls[p[0]] == 'red'
    AB = lambda p: balls[p[0]] == 'red' and balls[p[1]] == 'red'
    return P(AB)/P(A), Fraction(r - 1, r + b - 1)


check("P(B | A) = P(AB)/P(A) (drawing twice from an urn)", urn, samples=12)


def counting(rng):
    N = rng.randint(1, 12)
    A = {i for i in range(N) if rng.random() < 0.6} or {0}
    B = {i for i in range(N) if rng.random() < 0.5}
    P = lambda E: Fraction(len(E), N)
    return P(A & B)/P(A), Fraction(len(A & B), len(A))


check("P(B | A) = P(AB)/P(A) (equally likely outcomes)", counting, samples=12)
