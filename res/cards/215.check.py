from cardcheck import *


def circle(rng):
    a, b, r = rng.uniform(-4, 4), rng.uniform(-4, 4), rng.uniform(0.5, 4)
    return a, b, r, -2 * a, -2 * b, a * a + b * b - r * r


def polar(x0, y0, D, E, F):
    """A, B, C of x₀x + y₀y + D(x₀ + x)/2 + E(y₀ + y)/2 + F = 0."""
    return x0 + D / 2, y0 + E / 2, D * x0 / 2 + E * y0 / 2 + F


def distance(A, B, C, px, py):
    """From (px, py) to its foot on Ax + By + C = 0."""
    n = math.hypot(A, B)
    qx, qy = (-C / A, 0) if abs(A) > abs(B) else (0, -C / B)
    ux, uy = -B / n, A / n
    t = (px - qx) * ux + (py - qy) * uy
    return math.hypot(px - qx - t * ux, py - qy - t * uy)


def tangent(rng):
    a, b, r, D, E, F = circle(rng)
    phi = rng.uniform(0, 2 * math.pi)
    x0, y0 = a + r * math.cos(phi), b + r * math.sin(phi)
    A, B, C = polar(x0, y0, D, E, F)
    if abs(A * x0 + B * y0 + C) > 1e-9:
        return 'the point of contact is not on the line'
    return (distance(A, B, C, a, b), r)


def chord(rng):
    a, b, r, D, E, F = circle(rng)
    phi, d = rng.uniform(0, 2 * math.pi), r * rng.uniform(1.1, 4)
    x0, y0 = a + d * math.cos(phi), b + d * math.sin(phi)
    A, B, C = polar(x0, y0, D, E, F)
    # The points of contact: the radius to each makes the angle arccos(r/d) with OP.
    for turn in (1, -1):
        psi = phi + turn * math.acos(r / d)
        tx, ty = a + r * math.cos(psi), b + r * math.sin(psi)
        if abs(A * tx + B * ty + C) > 1e-9:
            return f'({tx:.4g}, {ty:.4g}) is a point of contact off the line'
    return True


check("切点 (x₀, y₀) 在圆 x² + y² + Dx + Ey + F = 0 上：切线 x₀x + y₀y + D(x₀ + x)/2 + E(y₀ + y)/2 + F = 0",
      tangent)
check("(x₀, y₀) 在圆外：x₀x + y₀y + D(x₀ + x)/2 + E(y₀ + y)/2 + F = 0 为切点弦方程", chord)
