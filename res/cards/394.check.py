from cardcheck import *

# The 0–1 distribution with the parameter p: the two probabilities add up
# to 1, X = 1 has the probability p, and E(X) = p, D(X) = p(1 − p).


def pmf(k, p):
    return p**k*(1 - p)**(1 - k)


def moments(p):
    total = sum(pmf(k, p) for k in (0, 1))
    mean = sum(k*pmf(k, p) for k in (0, 1))
    variance = sum((k - mean)**2*pmf(k, p) for k in (0, 1))
    return total, mean, variance


p = (0.001, 0.999)
same("P(X = k) = pᵏ(1 − p)^(1−k), k = 0, 1: ∑ₖ P(X = k) = 1", lambda p: moments(p)[0], "1", p=p)
same("P(X = 1) = p", lambda p: pmf(1, p), "p", p=p)
same("E(X) = p", lambda p: moments(p)[1], "p", p=p)
same("D(X) = p(1 − p)", lambda p: moments(p)[2], "p*(1 - p)", p=p)
