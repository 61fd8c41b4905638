from cardcheck import *


# Factors whose derivatives of every order differ from one another; all
# derivatives are taken numerically, the product's from u·v itself.
def u(t):
    return mpmath.exp(t/2) * mpmath.sin(3*t) + t**5


def v(t):
    return t**3 * mpmath.cos(2*t) + mpmath.exp(-t)


def leibniz(coefficient):
    def test(rng):
        n = rng.randint(0, 6)
        t = mpmath.mpf(rng.uniform(-2, 2))
        du, dv = list(mpmath.diffs(u, t, n)), list(mpmath.diffs(v, t, n))
        whole = mpmath.diff(lambda s: u(s) * v(s), t, n)
        return whole, sum(coefficient(n, k) * du[n - k] * dv[k] for k in range(n + 1))
    return test


check("(uv)⁽ⁿ⁾ = Σ_(k=0)^n C_n^k u⁽ⁿ⁻ᵏ⁾v⁽ᵏ⁾", leibniz(lambda n, k: math.comb(n, k)))
check("(uv)⁽ⁿ⁾ = u⁽ⁿ⁾v + nu⁽ⁿ⁻¹⁾v′ + n(n−1)/2! u⁽ⁿ⁻²⁾v″ + ⋯ + n(n−1)⋯(n−k+1)/k! u⁽ⁿ⁻ᵏ⁾v⁽ᵏ⁾ + ⋯ + uv⁽ⁿ⁾",
      leibniz(lambda n, k: mpmath.fprod(n - i for i in range(k)) / mpmath.factorial(k)))
