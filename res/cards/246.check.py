from cardcheck import *
import itertools

# Choices of m things out of n, counted as the m-element subsets.
COUNTED = {(n, m): sum(1 for _ in itertools.combinations(range(n), m))
           for n in range(1, 13) for m in range(0, n + 1)}


same("Cₙᵐ = Aₙᵐ/Aₘᵐ (n ∈ N*, m ∈ N, m ≤ n)", lambda n, m: COUNTED[n, m],
     lambda n, m: mpmath.mpf(math.perm(n, m)) / math.perm(m, m), where="m <= n", n=ints(1, 12), m=ints(0, 12))
same("Cₙᵐ = n(n − 1)⋯(n − m + 1)/(1 × 2 × ⋯ × m) (n ∈ N*, m ∈ N, m ≤ n)", lambda n, m: COUNTED[n, m],
     lambda n, m: mpmath.mpf(falling(n, m)) / falling(m, m), where="m <= n", n=ints(1, 12), m=ints(0, 12))
same("Cₙᵐ = n!/(m!·(n − m)!) (n ∈ N*, m ∈ N, m ≤ n)", lambda n, m: COUNTED[n, m],
     "factorial(n)/(factorial(m)*factorial(n - m))", where="m <= n", n=ints(1, 12), m=ints(0, 12))
