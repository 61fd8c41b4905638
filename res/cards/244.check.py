from cardcheck import *
import itertools

# Arrangements of m things out of n, counted one by one.
COUNTED = {(n, m): sum(1 for _ in itertools.permutations(range(n), m))
           for n in range(1, 8) for m in range(0, n + 1)}


same("Aₙᵐ = n(n − 1)⋯(n − m + 1)", lambda n, m: COUNTED[n, m], falling,
     where="m <= n", n=ints(1, 7), m=ints(0, 7))
same("Aₙᵐ = n!/(n − m)!", lambda n, m: COUNTED[n, m], "factorial(n)/factorial(n - m)",
     where="m <= n", n=ints(1, 7), m=ints(0, 7))
