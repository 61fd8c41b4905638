from cardcheck import *
from fractions import Fraction
from itertools import product

# X = how often A (of probability p) occurs in n independent trials: its law
# is counted over all 2ⁿ sequences of outcomes, each of probability
# p^(successes)(1 − p)^(failures). Then the total 1, E(X) = np and
# D(X) = np(1 − p) of B(n, p).


def pmf(k, n, p):
    return math.comb(n, k)*p**k*(1 - p)**(n - k)


def by_sequences(rng):
    n = rng.randint(0, 10)
    p = Fraction(rng.randint(0, 20), 20)
    counted = [Fraction(0)]*(n + 1)
    for seq in product((0, 1), repeat=n):
        s = sum(seq)
        counted[s] += p**s*(1 - p)**(n - s)
    return counted == [pmf(k, n, p) for k in range(n + 1)] or f'n={n}, p={p}'


check("若 P(A) = p: P(X = k) = C_n^k pᵏ(1 − p)^(n−k), k = 0, 1, ⋯, n", by_sequences, samples=12)


def moments(rng):
    n = rng.randint(0, 30)
    p = Fraction(rng.randint(0, 50), 50)
    law = [pmf(k, n, p) for k in range(n + 1)]
    mean = sum(k*q for k, q in enumerate(law))
    variance = sum((k - mean)**2*q for k, q in enumerate(law))
    return (sum(law), mean, variance) == (1, n*p, n*p*(1 - p)) or f'n={n}, p={p}'


check("B(n, p): ∑P(X = k) = 1, E(X) = np, D(X) = np(1 − p)", moments, samples=12)
