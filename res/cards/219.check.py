from cardcheck import *


def hyperbola(rng):
    return rng.uniform(0.3, 4), rng.uniform(0.3, 4)


def tangent(rng):
    a, b = hyperbola(rng)
    s, u = rng.choice((-1, 1)), rng.uniform(-2, 2)
    x0, y0 = s * a * math.cosh(u), b * math.sinh(u)
    A, B = x0 / a**2, -y0 / b**2
    if abs(A * x0 + B * y0 - 1) > 1e-9:
        return 'P is not on its line'
    # The line runs along the curve's own direction (s·a sinh u, b cosh u).
    dx, dy = s * a * math.sinh(u), b * math.cosh(u)
    return ((-B * dy - A * dx) / (math.hypot(A, B) * math.hypot(dx, dy)), 0)


def contacts(a, b, x0, y0):
    """Points T = (s·a cosh u, b sinh u) where the line PT runs along the curve:
    with w = eᵘ, (bx₀ − s·ay₀)w² − 2s·ab·w + (bx₀ + s·ay₀) = 0."""
    found = []
    for s in (-1, 1):
        for w in numpy.roots([b * x0 - s * a * y0, -2 * s * a * b, b * x0 + s * a * y0]):
            if abs(w.imag) < 1e-12 and w.real > 0:
                u = math.log(w.real)
                found.append((s * a * math.cosh(u), b * math.sinh(u)))
    return found


def chord(rng):
    a, b = hyperbola(rng)
    while True:
        # P outside: x₀²/a² − y₀²/b² < 1, off the asymptotes.
        x0, y0 = rng.uniform(-3, 3) * a, rng.uniform(-3, 3) * b
        ts = contacts(a, b, x0, y0)
        if x0**2 / a**2 - y0**2 / b**2 < 0.9 and abs(abs(x0 / a) - abs(y0 / b)) > 0.1 and len(ts) == 2:
            break
    for tx, ty in ts:
        if abs(x0 * tx / a**2 - y0 * ty / b**2 - 1) > 1e-9:
            return f'the point of contact ({tx:.4g}, {ty:.4g}) is off the line'
    return True


check("(1) 双曲线 x²/a² − y²/b² = 1 (a > 0, b > 0) 上一点 P(x₀, y₀) 处的切线 x₀x/a² − y₀y/b² = 1", tangent)
check("(2) 过双曲线外一点 P(x₀, y₀) 所引两条切线的切点弦 x₀x/a² − y₀y/b² = 1", chord)
