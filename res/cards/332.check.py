from cardcheck import *

# Functions of period 2l (l random): the card's integrals over [−l, l] by
# the trapezoid rule (exact for trigonometric polynomials, and to rounding
# for the smooth periodic function below), then the series with those
# coefficients against the function anywhere on the line.
M = 256


def card_coefficients(f, l, N):
    x = numpy.linspace(-l, l, M, endpoint=False)
    over = lambda values: numpy.sum(values) * 2 * l / M
    a = [over(f(x) * numpy.cos(n * numpy.pi * x / l)) / l for n in range(N + 1)]      # n = 0, 1, 2, ⋯
    b = [0] + [over(f(x) * numpy.sin(n * numpy.pi * x / l)) / l for n in range(1, N + 1)]
    return a, b


def fourier_series(a, b, l, x):
    return a[0] / 2 + sum(a[n] * math.cos(n * math.pi * x / l) + b[n] * math.sin(n * math.pi * x / l)
                          for n in range(1, len(a)))


def function(rng, l):
    w = numpy.pi / l
    if rng.random() < 0.5:
        K = rng.randint(1, 5)
        c, d = ([rng.uniform(-3, 3) for _ in range(K + 1)] for _ in range(2))
        return lambda x: c[0] / 2 + sum(c[k] * numpy.cos(k * w * x) + d[k] * numpy.sin(k * w * x)
                                        for k in range(1, K + 1))
    alpha, beta = rng.uniform(-1, 1), rng.uniform(-1, 1)
    return lambda x: numpy.exp(alpha * numpy.sin(w * x) + beta * numpy.cos(2 * w * x))


def period_2l(rng):
    l = rng.uniform(0.3, 5)
    f = function(rng, l)
    a, b = card_coefficients(f, l, 40)
    x = rng.uniform(-4 * l, 4 * l)
    series, value = fourier_series(a, b, l, x), f(x)
    return bool(abs(series - value) <= 1e-11 * max(1, abs(value))) or f'{series} ≠ {value}'


check("f(x) = a₀/2 + Σ(aₙ cos(nπx/l) + bₙ sin(nπx/l)), 周期 2l, aₙ = (1/l)∫_(−l)^l f(x) cos(nπx/l) dx"
      " (n = 0, 1, 2, ⋯), bₙ = (1/l)∫_(−l)^l f(x) sin(nπx/l) dx (n = 1, 2, 3, ⋯)", period_2l)
