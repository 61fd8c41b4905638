from cardcheck import *
from fractions import Fraction
from quadrature import integrate

# E(X) against what is known of it without the sums and integrals of the
# card: the mean of the geometric law P(X = k) = (1 − p)^(k−1)p is 1/p; for a
# whole-valued X, E(X) = ∑_(k≥1) P(X ≥ k) − ∑_(k≥1) P(X ≤ −k); for any X,
# E(X) = ∫₀^∞ (1 − F) dx − ∫_(−∞)^0 F dx, here with the logistic F of the
# centre c (also its mean, by symmetry).
series("E(X) = ∑ₖ₌₁^(+∞) xₖpₖ (geometric: xₖ = k, pₖ = (1 − p)^(k−1)p; E(X) = 1/p)",
       "k*(1 - p)**(k - 1)*p", "1/p", n="k", start=1, p=(0.05, 0.95))


def whole_valued(rng):
    values = list(range(-6, 7))
    raw = [rng.randint(0, 5) for _ in values]
    raw[rng.randrange(len(values))] += 1
    p = {v: Fraction(r, sum(raw)) for v, r in zip(values, raw)}
    card = sum(x*q for x, q in p.items())
    tails = sum(sum(q for x, q in p.items() if x >= k) - sum(q for x, q in p.items() if x <= -k)
                for k in range(1, 7))
    return card, tails


check("E(X) = ∑ₖ xₖpₖ (whole values)", whole_valued, samples=12)


def by_panels(g, lo, hi, width):
    """Gauss–Legendre on panels no wider than `width`."""
    return integrate(g, lo, hi, 16, int((hi - lo)/width) + 1)

def continuous(rng):
    c, s = rng.uniform(-4, 4), rng.uniform(0.3, 2)
    F = lambda x: 1/(1 + numpy.exp(-(x - c)/s))
    f = lambda x: F(x)*(1 - F(x))/s
    # 45 scale lengths beyond the centre the tails are below 1e−18.
    lo, hi = min(c, 0) - 45*s, max(c, 0) + 45*s
    card = by_panels(lambda x: x*f(x), lo, hi, 2*s)
    tails = by_panels(lambda x: 1 - F(x), 0, hi, 2*s) - by_panels(F, lo, 0, 2*s)
    return (abs(card - tails) <= 1e-12 and abs(card - c) <= 1e-12) or f'{card} ≠ {tails}, {c}'


check("E(X) = ∫_(−∞)^(+∞) x f(x)dx", continuous)
