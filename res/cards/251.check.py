from cardcheck import *

same("(a + b)ⁿ = Cₙ⁰aⁿ + Cₙ¹aⁿ⁻¹b + Cₙ²aⁿ⁻²b² + ⋯ + Cₙʳaⁿ⁻ʳbʳ + ⋯ + Cₙⁿbⁿ", "(a + b)**n",
     lambda a, b, n: sum(math.comb(n, r) * a ** (n - r) * b ** r for r in range(n + 1)),
     a=(-3, 3), b=(-3, 3), n=ints(0, 25))
