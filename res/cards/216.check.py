from cardcheck import *


def distance(A, B, C):
    """From the centre O to its foot on Ax + By + C = 0."""
    n = math.hypot(A, B)
    qx, qy = (-C / A, 0) if abs(A) > abs(B) else (0, -C / B)
    ux, uy = -B / n, A / n
    t = -qx * ux - qy * uy
    return math.hypot(qx + t * ux, qy + t * uy)


def at_point(rng):
    r, phi = rng.uniform(0.5, 5), rng.uniform(0, 2 * math.pi)
    x0, y0 = r * math.cos(phi), r * math.sin(phi)
    if abs(x0 * x0 + y0 * y0 - r * r) > 1e-9:
        return 'P₀ is not on its line'
    return (distance(x0, y0, -r * r), r)


def of_slope(rng):
    r, k = rng.uniform(0.5, 5), rng.uniform(-5, 5)
    found = [distance(k, -1, s * r * math.sqrt(1 + k * k)) for s in (1, -1)]
    return (complex(*found), complex(r, r))


check("① 圆 x² + y² = r² 上点 P₀(x₀, y₀) 的切线：x₀x + y₀y = r²", at_point)
check("② 斜率为 k 的切线：y = kx ± r√(1 + k²)", of_slope)
