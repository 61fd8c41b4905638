from cardcheck import *

# Whole-number exponents (negative ones too) on any base not 0; plain
# Python powers, since SymPy would merge a**m*a**n on reading.
E = dict(m=ints(-5, 6), n=ints(-5, 6))
same("① aᵐ · aⁿ = aᵐ⁺ⁿ", lambda a, m, n: a ** m * a ** n, lambda a, m, n: a ** (m + n),
     where=lambda a, m, n: a != 0, a=(-3, 3), **E)
same("② aᵐ ÷ aⁿ = aᵐ⁻ⁿ", lambda a, m, n: a ** m / a ** n, lambda a, m, n: a ** (m - n),
     where=lambda a, m, n: a != 0, a=(-3, 3), **E)
same("③ (aᵐ)ⁿ = aᵐⁿ", lambda a, m, n: (a ** m) ** n, lambda a, m, n: a ** (m * n),
     where=lambda a, m, n: a != 0, a=(-2, 2), **E)
same("④ (ab)ⁿ = aⁿbⁿ", lambda a, b, n: (a * b) ** n, lambda a, b, n: a ** n * b ** n,
     where=lambda a, b, n: a * b != 0, a=(-3, 3), b=(-3, 3), n=ints(-5, 6))
same("⑤ (a/b)ⁿ = aⁿ/bⁿ", lambda a, b, n: (a / b) ** n, lambda a, b, n: a ** n / b ** n,
     where=lambda a, b, n: a * b != 0, a=(-3, 3), b=(-3, 3), n=ints(-5, 6))
