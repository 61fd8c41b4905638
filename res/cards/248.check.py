from cardcheck import *

C = math.comb

same("(6) Cₙ⁰ + Cₙ¹ + Cₙ² + ⋯ + Cₙʳ + ⋯ + Cₙⁿ = 2ⁿ", lambda n: sum(C(n, r) for r in range(n + 1)), "2**n",
     n=ints(0, 40))
same("(7) Cₙ¹ + Cₙ³ + Cₙ⁵ + ⋯ = 2ⁿ⁻¹", lambda n: sum(C(n, r) for r in range(1, n + 1, 2)), "2**(n - 1)",
     n=ints(1, 40))
same("(7) Cₙ⁰ + Cₙ² + Cₙ⁴ + ⋯ = 2ⁿ⁻¹", lambda n: sum(C(n, r) for r in range(0, n + 1, 2)), "2**(n - 1)",
     n=ints(1, 40))
same("(8) Cₙ¹ + 2Cₙ² + 3Cₙ³ + ⋯ + nCₙⁿ = n·2ⁿ⁻¹", lambda n: sum(r * C(n, r) for r in range(1, n + 1)),
     "n*2**(n - 1)", n=ints(1, 40))
