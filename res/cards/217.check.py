from cardcheck import *


def ellipse(rng):
    b = rng.uniform(0.3, 4)
    return b + rng.uniform(0.1, 3), b


def along(A, B, dx, dy):
    """How far the direction (dx, dy) is from that of Ax + By + C = 0 (sine of the angle)."""
    return abs(-B * dy - A * dx) / (math.hypot(A, B) * math.hypot(dx, dy))


def tangent(rng):
    a, b = ellipse(rng)
    theta = rng.uniform(0, 2 * math.pi)
    x0, y0 = a * math.cos(theta), b * math.sin(theta)
    A, B = x0 / a**2, y0 / b**2
    if abs(A * x0 + B * y0 - 1) > 1e-9:
        return 'P is not on its line'
    # The curve's own direction at P.
    return (along(A, B, -a * math.sin(theta), b * math.cos(theta)), 0)


def chord(rng):
    a, b = ellipse(rng)
    phi, d = rng.uniform(0, 2 * math.pi), rng.uniform(1.1, 4)
    x0, y0 = a * d * math.cos(phi), b * d * math.sin(phi)
    # Points of contact: stretching x by 1/a and y by 1/b takes the ellipse to the
    # unit circle and tangents to tangents; there they are at arccos(1/d) from OP′.
    for turn in (1, -1):
        theta = phi + turn * math.acos(1 / d)
        tx, ty = a * math.cos(theta), b * math.sin(theta)
        # PT runs along the curve at T:
        if abs((tx - x0) * b * math.cos(theta) + (ty - y0) * a * math.sin(theta)) > 1e-9:
            return 'T is no point of contact'
        if abs(x0 * tx / a**2 + y0 * ty / b**2 - 1) > 1e-9:
            return f'the point of contact ({tx:.4g}, {ty:.4g}) is off the line'
    return True


check("(1) 椭圆 x²/a² + y²/b² = 1 (a > b > 0) 上一点 P(x₀, y₀) 处的切线 x₀x/a² + y₀y/b² = 1", tangent)
check("(2) 过椭圆外一点 P(x₀, y₀) 所引两条切线的切点弦 x₀x/a² + y₀y/b² = 1", chord)
