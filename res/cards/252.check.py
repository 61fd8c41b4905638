from cardcheck import *
import itertools

# Choices of m things out of n, counted as the m-element subsets.
COUNTED = {(n, m): sum(1 for _ in itertools.combinations(range(n), m))
           for n in range(0, 13) for m in range(0, n + 1)}

same("(1) Cₙᵐ = Cₙ^(n−m)", lambda n, m: COUNTED[n, m], lambda n, m: COUNTED[n, n - m],
     where="m <= n", n=ints(0, 12), m=ints(0, 12))
same("(2) Cₙᵐ + Cₙ^(m−1) = C_(n+1)^m", lambda n, m: COUNTED[n, m] + COUNTED[n, m - 1],
     lambda n, m: COUNTED[n + 1, m], where="m <= n", n=ints(1, 11), m=ints(1, 11))
# The convention agrees with the one empty choice and with n!/(0!·n!).
same("注：规定 Cₙ⁰ = 1", lambda n: COUNTED[n, 0], "factorial(n)/(factorial(0)*factorial(n))", n=ints(0, 12))
