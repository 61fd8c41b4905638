from cardcheck import *

C = math.comb

same("(9) Cₘʳ·Cₙ⁰ + Cₘ^(r−1)·Cₙ¹ + ⋯ + Cₘ⁰·Cₙʳ = C_(m+n)^r",
     lambda m, n, r: sum(C(m, r - k) * C(n, k) for k in range(r + 1)), lambda m, n, r: C(m + n, r),
     where="(r <= m) & (r <= n)", m=ints(0, 25), n=ints(0, 25), r=ints(0, 25))
same("(10) (Cₙ⁰)² + (Cₙ¹)² + (Cₙ²)² + ⋯ + (Cₙⁿ)² = C_(2n)^n", lambda n: sum(C(n, r) ** 2 for r in range(n + 1)),
     lambda n: C(2 * n, n), n=ints(0, 40))
