from cardcheck import *
import itertools

# Arrangements and choices of m things out of n, counted one by one.
ARRANGED = {(n, m): sum(1 for _ in itertools.permutations(range(n), m))
            for n in range(1, 8) for m in range(0, n + 1)}
CHOSEN = {(n, m): sum(1 for _ in itertools.combinations(range(n), m))
          for n in range(1, 8) for m in range(0, n + 1)}

same("Aₙᵐ = m!·Cₙᵐ", lambda n, m: ARRANGED[n, m], lambda n, m: math.factorial(m) * CHOSEN[n, m],
     where="m <= n", n=ints(1, 7), m=ints(0, 7))
