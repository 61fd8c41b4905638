from cardcheck import *


# C(x₀, y₀) on y² = 2px, the focus F(p/2, 0).
same("|CF| = x₀ + p/2（抛物线 y² = 2px, p > 0）",
     lambda p, y0: math.hypot(y0 * y0 / (2 * p) - p / 2, y0), lambda p, y0: y0 * y0 / (2 * p) + p / 2,
     p=(0.1, 5), y0=(-9, 9))


def chord(rng):
    # A line through F at the inclination φ meets the parabola where
    # t² sin²φ − 2pt cos φ − p² = 0, t the signed distance from F.
    p, phi = rng.uniform(0.1, 5), rng.uniform(0.2, math.pi - 0.2)
    t1, t2 = numpy.roots([math.sin(phi)**2, -2 * p * math.cos(phi), -p * p]).real
    x1, x2 = p / 2 + t1 * math.cos(phi), p / 2 + t2 * math.cos(phi)
    length = abs(t1 - t2)
    if abs(x1 + p / 2 + x2 + p / 2 - length) > 1e-9 * length:
        return f'x₁ + p/2 + x₂ + p/2 = {x1 + p + x2:.10g}, |CD| = {length:.10g}'
    return (x1 + x2 + p, length)


check("|CD| = x₁ + p/2 + x₂ + p/2 = x₁ + x₂ + p（过焦点的弦）", chord)
