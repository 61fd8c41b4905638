from cardcheck import *


def curve(rng):
    """Some curve F(x, y) = 0, of no particular kind."""
    c = [rng.uniform(-3, 3) for _ in range(6)]
    return lambda x, y: c[0] * x**3 + c[1] * x * y + c[2] * y * y + c[3] * x + c[4] * math.sin(y) + c[5]


def about_point(rng):
    # Q′ is Q turned through π about P: a point Q′ is on the new curve exactly when Q is on F.
    F, x0, y0 = curve(rng), rng.uniform(-3, 3), rng.uniform(-3, 3)
    P, Q = complex(x0, y0), complex(rng.uniform(-3, 3), rng.uniform(-3, 3))
    Q2 = P + (Q - P) * complex(math.cos(math.pi), math.sin(math.pi))
    x, y = Q2.real, Q2.imag
    return (F(2 * x0 - x, 2 * y0 - y), F(Q.real, Q.imag))


def about_line(rng):
    # Q′ = 2H − Q, H the foot of the perpendicular from Q to the line.
    F = curve(rng)
    A, B, C = 0, 0, rng.uniform(-3, 3)
    while math.hypot(A, B) < 0.2:
        A, B = rng.uniform(-3, 3), rng.uniform(-3, 3)
    n = math.hypot(A, B)
    px, py = (-C / A, 0) if abs(A) > abs(B) else (0, -C / B)
    ux, uy = -B / n, A / n
    qx, qy = rng.uniform(-3, 3), rng.uniform(-3, 3)
    t = (qx - px) * ux + (qy - py) * uy
    x, y = 2 * (px + t * ux) - qx, 2 * (py + t * uy) - qy
    s = (A * x + B * y + C) / (A * A + B * B)
    return (F(x - 2 * A * s, y - 2 * B * s), F(qx, qy))


check("(1) F(x, y) = 0 关于点 P(x₀, y₀) 对称的曲线是 F(2x₀ − x, 2y₀ − y) = 0", about_point)
check("(2) F(x, y) = 0 关于直线 Ax + By + C = 0 对称的曲线是 "
      "F(x − 2A(Ax + By + C)/(A² + B²), y − 2B(Ax + By + C)/(A² + B²)) = 0", about_line)
