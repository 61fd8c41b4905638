from cardcheck import *


def vectors(rng):
    n = rng.randint(1, 5)
    a, b, c = (numpy.array([rng.uniform(-5, 5) for _ in range(n)]) for _ in range(3))
    return a, b, c, rng.uniform(-5, 5), rng.uniform(-5, 5)


def law(rule):
    return lambda rng: rule(*vectors(rng))


check("α + β = β + α", law(lambda a, b, c, k, l: (a + b, b + a)))
check("α + (β + γ) = (α + β) + γ", law(lambda a, b, c, k, l: (a + (b + c), (a + b) + c)))
check("0 + α = α", law(lambda a, b, c, k, l: (numpy.zeros_like(a) + a, a)))
check("α + (−α) = 0", law(lambda a, b, c, k, l: (a + (-a), numpy.zeros_like(a))))
check("k(α + β) = kα + kβ", law(lambda a, b, c, k, l: (k * (a + b), k * a + k * b)))
check("(k + l)α = kα + lα", law(lambda a, b, c, k, l: ((k + l) * a, k * a + l * a)))
check("k(lα) = (kl)α", law(lambda a, b, c, k, l: (k * (l * a), (k * l) * a)))
check("1·α = α", law(lambda a, b, c, k, l: (1 * a, a)))
