from cardcheck import *

C = math.comb

same("(1) Cₙᵐ = (n − m + 1)/m·Cₙ^(m−1)", lambda n, m: C(n, m), lambda n, m: mpmath.mpf(n - m + 1) / m * C(n, m - 1),
     where="m <= n", n=ints(1, 30), m=ints(1, 30))
same("(2) Cₙᵐ = n/(n − m)·C_(n−1)^m", lambda n, m: C(n, m), lambda n, m: mpmath.mpf(n) / (n - m) * C(n - 1, m),
     where="m < n", n=ints(1, 30), m=ints(0, 30))
same("(3) Cₙᵐ = n/m·C_(n−1)^(m−1)", lambda n, m: C(n, m), lambda n, m: mpmath.mpf(n) / m * C(n - 1, m - 1),
     where="m <= n", n=ints(1, 30), m=ints(1, 30))
same("(4) Σ_(r=0)^n Cₙʳ = 2ⁿ", lambda n: sum(C(n, r) for r in range(n + 1)), "2**n", n=ints(0, 40))
same("(5) Cᵣʳ + C_(r+1)^r + C_(r+2)^r + ⋯ + Cₙʳ = C_(n+1)^(r+1)",
     lambda r, n: sum(C(k, r) for k in range(r, n + 1)), lambda r, n: C(n + 1, r + 1),
     where="r <= n", r=ints(0, 30), n=ints(0, 30))
