from cardcheck import *

# The card's integrals, over a whole period by the trapezoid rule (exact
# for trigonometric polynomials, and to rounding for the smooth periodic
# functions below), then the series with those coefficients.
GRID = numpy.linspace(-numpy.pi, numpy.pi, 256, endpoint=False)


def period_integral(values):
    return numpy.sum(values) * 2 * numpy.pi / len(GRID)


def card_coefficients(f, N):
    a = [period_integral(f(GRID) * numpy.cos(n * GRID)) / numpy.pi for n in range(N + 1)]   # n = 0, 1, 2, ⋯
    b = [0] + [period_integral(f(GRID) * numpy.sin(n * GRID)) / numpy.pi for n in range(1, N + 1)]
    return a, b


def fourier_series(a, b, x):
    return a[0] / 2 + sum(a[n] * math.cos(n * x) + b[n] * math.sin(n * x) for n in range(1, len(a)))


def trigonometric_polynomial(rng):
    # Its own coefficients come back (0 beyond its degree).
    K = rng.randint(1, 5)
    c = [rng.uniform(-3, 3) for _ in range(K + 1)] + [0, 0]
    d = [0] + [rng.uniform(-3, 3) for _ in range(K)] + [0, 0]
    f = lambda x: c[0] / 2 + sum(c[k] * numpy.cos(k * x) + d[k] * numpy.sin(k * x) for k in range(1, K + 1))
    a, b = card_coefficients(f, K + 2)
    if not numpy.allclose(a, c, atol=1e-12) or not numpy.allclose(b, d, atol=1e-12):
        return f'aₙ = {a}, bₙ = {b} for a function with aₙ = {c}, bₙ = {d}'
    x = rng.uniform(-10, 10)
    return fourier_series(a, b, x), f(x)


def smooth_periodic(rng):
    # f(x) = exp(α sin x + β cos 2x): its coefficients fall off so fast that
    # 40 terms give the function to rounding.
    alpha, beta = rng.uniform(-1, 1), rng.uniform(-1, 1)
    f = lambda x: numpy.exp(alpha * numpy.sin(x) + beta * numpy.cos(2 * x))
    a, b = card_coefficients(f, 40)
    x = rng.uniform(-10, 10)
    series, value = fourier_series(a, b, x), f(x)
    return bool(abs(series - value) <= 1e-12 * value) or f'{series} ≠ {value}'


STATEMENT = ("f(x) = a₀/2 + Σ(aₙ cos nx + bₙ sin nx), 周期 2π, aₙ = (1/π)∫_(−π)^π f(x) cos nx dx"
             " (n = 0, 1, 2, ⋯), bₙ = (1/π)∫_(−π)^π f(x) sin nx dx (n = 1, 2, 3, ⋯)")
check(STATEMENT, trigonometric_polynomial)
check(STATEMENT + " (smooth periodic f)", smooth_periodic, samples=4)
