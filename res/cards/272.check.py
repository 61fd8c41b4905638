from cardcheck import *

check("lim_(x→0) sin x/x = 1",
      lambda rng: (mpmath.limit(lambda x: mpmath.sin(x) / x, 0), 1), samples=1)
# x → ∞ in both directions.
check("lim_(x→∞) (1 + 1/x)ˣ = e",
      lambda rng: (mpmath.limit(lambda x: (1 + 1 / x)**x, mpmath.inf), mpmath.e), samples=1)
check("lim_(x→−∞) (1 + 1/x)ˣ = e",
      lambda rng: (mpmath.limit(lambda x: (1 + 1 / x)**x, -mpmath.inf), mpmath.e), samples=1)
check("e = 2.718281828459045…",
      lambda rng: mpmath.nstr(mpmath.e, 20).startswith("2.718281828459045") or mpmath.nstr(mpmath.e, 20),
      samples=1)
