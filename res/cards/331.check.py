from cardcheck import *

# Odd functions by the sine series, even ones by the cosine series: the
# card's half-range integrals (Gauss–Legendre on [0, π]), then the series
# with those coefficients against the function anywhere on the line. The
# coefficients said to be 0 are the full-period integrals, which vanish.
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(60)
HALF = (NODES + 1) * numpy.pi / 2
FULL = NODES * numpy.pi


def over_half(values):
    return numpy.dot(WEIGHTS, values) * numpy.pi / 2


def over_full(values):
    return numpy.dot(WEIGHTS, values) * numpy.pi


def odd_function(rng):
    if rng.random() < 0.5:
        d = [rng.uniform(-3, 3) for _ in range(rng.randint(1, 5))]
        return lambda x: sum(c * numpy.sin((k + 1) * x) for k, c in enumerate(d))
    alpha = rng.uniform(-2, 2)
    return lambda x: numpy.sin(alpha * numpy.sin(x))


def even_function(rng):
    if rng.random() < 0.5:
        c = [rng.uniform(-3, 3) for _ in range(rng.randint(1, 6))]
        return lambda x: sum(v * numpy.cos(k * x) for k, v in enumerate(c))
    alpha = rng.uniform(-2, 2)
    return lambda x: numpy.exp(alpha * numpy.cos(x))


def agree(a, b):
    return bool(abs(a - b) <= 1e-11 * max(1, abs(a))) or f'{a} ≠ {b}'


def sine_series(rng):
    f = odd_function(rng)
    if any(abs(over_full(f(FULL) * numpy.cos(n * FULL))) > 1e-12 for n in range(8)):
        return 'aₙ ≠ 0'
    b = [0] + [2 / numpy.pi * over_half(f(HALF) * numpy.sin(n * HALF)) for n in range(1, 30)]
    x = rng.uniform(-10, 10)
    return agree(sum(b[n] * math.sin(n * x) for n in range(1, 30)), f(x))


def cosine_series(rng):
    f = even_function(rng)
    if any(abs(over_full(f(FULL) * numpy.sin(n * FULL))) > 1e-12 for n in range(1, 8)):
        return 'bₙ ≠ 0'
    a = [2 / numpy.pi * over_half(f(HALF) * numpy.cos(n * HALF)) for n in range(30)]
    x = rng.uniform(-10, 10)
    return agree(a[0] / 2 + sum(a[n] * math.cos(n * x) for n in range(1, 30)), f(x))


check("正弦级数: aₙ = 0, bₙ = (2/π)∫₀^π f(x) sin nx dx, f(x) = Σbₙ sin nx 是奇函数", sine_series)
check("余弦级数: bₙ = 0, aₙ = (2/π)∫₀^π f(x) cos nx dx, f(x) = a₀/2 + Σaₙ cos nx 是偶函数", cosine_series)
