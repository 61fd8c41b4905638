from cardcheck import *
import itertools


def exactly(n, k, P):
    """Probability of k successes in n independent trials, over every row of outcomes."""
    return sum(math.prod(P if hit else 1 - P for hit in row)
               for row in itertools.product((False, True), repeat=n) if sum(row) == k)


same("Pₙ(k) = Cₙᵏ·Pᵏ·(1 − P)ⁿ⁻ᵏ", exactly, "C(n, k)*P**k*(1 - P)**(n - k)",
     where="k <= n", n=ints(1, 9), k=ints(0, 9), P=(0, 1))
