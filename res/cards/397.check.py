from cardcheck import *

# U(a, b): the density integrates to 1, with the mean (a + b)/2 and the
# variance (b − a)²/12; the card's F is ∫_(−∞)^x f(t)dt on each of its three
# pieces. Integrals are split where f jumps.
m = mpmath


def density(a, b):
    return lambda x: 1/(b - a) if a < x < b else 0


def integrate(g, a, b, upto=m.inf):
    return m.quad(g, [-m.inf] + [c for c in (a, b) if c < upto] + [upto])


def F(x, a, b):
    if x < a:
        return 0
    if x < b:
        return (x - a)/(b - a)
    return 1


def interval(rng):
    a = m.mpf(rng.uniform(-5, 5))
    return a, a + rng.uniform(0.1, 6)


check("f(x) = 1/(b − a) (a < x < b), 0 (其他): ∫f(x)dx = 1",
      lambda rng: (lambda a, b: (integrate(density(a, b), a, b), 1))(*interval(rng)), samples=4)


def mean_variance(rng):
    a, b = interval(rng)
    f = density(a, b)
    mean = integrate(lambda x: x*f(x), a, b)
    got = m.matrix([mean, integrate(lambda x: (x - mean)**2*f(x), a, b)])
    want = m.matrix([(a + b)/2, (b - a)**2/12])
    return m.norm(got - want) <= 1e-12*max(1, m.norm(want)) or f'{got.T} ≠ {want.T}'


check("U(a, b): E(X) = (a + b)/2, D(X) = (b − a)²/12", mean_variance, samples=4)


def distribution_function(rng):
    a, b = interval(rng)
    # x in each piece in turn, and on the ends a and b themselves
    x = rng.choice([a - rng.uniform(0, 3), a + (b - a)*rng.random(), b + rng.uniform(0, 3), a, b])
    return F(x, a, b), integrate(density(a, b), a, b, upto=x)


check("F(x) = 0 (x < a), (x − a)/(b − a) (a ≤ x < b), 1 (x ≥ b)", distribution_function, samples=10)
