from cardcheck import *


def direction(rng):
    alpha = rng.choice((math.pi / 2, 0.0, rng.uniform(-math.pi / 2, math.pi / 2)))
    return math.cos(alpha), math.sin(alpha)


def on_line_only(eq, p, u, rng):
    """eq(x, y) = 0 along the line through p in the direction u, not off it."""
    for _ in range(3):
        t, s = rng.uniform(-5, 5), rng.choice((-1, 1)) * rng.uniform(0.5, 3)
        x, y = p[0] + t * u[0], p[1] + t * u[1]
        if abs(eq(x, y)) > 1e-9:
            return f'({x:.4g}, {y:.4g}) on the line fails the equation'
        if abs(eq(x - s * u[1], y + s * u[0])) < 1e-6:
            return 'a point off the line satisfies the equation'
    return True


def point_slope(rng):
    x0, y0 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    u = direction(rng)
    if abs(u[0]) < 1e-9:
        # x = x₀: no k gives it, the point (x₀, y₀ + s) is on no line of the family
        k, s = rng.uniform(-9, 9), rng.uniform(0.5, 3)
        return True if abs((y0 + s - y0) - k * (x0 - x0)) > 0.1 else 'x = x₀ is in the family'
    k = u[1] / u[0]
    return on_line_only(lambda x, y: (y - y0) - k * (x - x0), (x0, y0), u, rng)


def general(rng):
    x0, y0 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    # Every line through P₀, vertical ones too, has coefficients A, B, not both 0 ...
    u = direction(rng)
    t1, t2 = rng.uniform(0.5, 5), -rng.uniform(0.5, 5)
    m = numpy.array([[t1 * u[0], t1 * u[1]], [t2 * u[0], t2 * u[1]]])
    A, B = numpy.linalg.svd(m)[2][-1]
    why = on_line_only(lambda x, y: A * (x - x0) + B * (y - y0), (x0, y0), u, rng)
    if why is not True:
        return why
    # ... and every such A, B gives a line through P₀, at right angles to (A, B).
    A, B = rng.randint(-3, 3), rng.randint(-3, 3)
    if A == B == 0:
        B = 1
    n = math.hypot(A, B)
    return on_line_only(lambda x, y: A * (x - x0) + B * (y - y0), (x0, y0), (-B / n, A / n), rng)


def pencil(rng):
    while True:
        A1, B1, C1, A2, B2, C2 = (rng.uniform(-5, 5) for _ in range(6))
        if abs(A1 * B2 - A2 * B1) > 0.5:
            break
    X = numpy.linalg.solve([[A1, B1], [A2, B2]], [-C1, -C2])
    family = lambda lam: (A1 + lam * A2, B1 + lam * B2, C1 + lam * C2)
    # Each member is a line through the crossing point ...
    a, b, c = family(rng.uniform(-5, 5))
    if math.hypot(a, b) < 1e-9 or abs(a * X[0] + b * X[1] + c) > 1e-9:
        return 'a member of the family is no line through the crossing point'
    # ... every line through it but l₂ is a member ...
    u = direction(rng)
    denominator = A2 * u[0] + B2 * u[1]
    if abs(denominator) > 1e-6:
        lam = -(A1 * u[0] + B1 * u[1]) / denominator
        a, b, c = family(lam)
        why = on_line_only(lambda x, y: a * x + b * y + c, X, u, rng)
        if why is not True:
            return why
    # ... and l₂ itself is not: along l₂ only λ = ∞ would make the equation hold.
    n = math.hypot(A2, B2)
    t = rng.uniform(0.5, 3)
    x, y = X[0] - t * B2 / n, X[1] + t * A2 / n
    if abs(A1 * x + B1 * y + C1) < 1e-6:
        return 'l₂ is a member'
    return True


check("(1) 定点直线系 y − y₀ = k(x − x₀)（除直线 x = x₀）", point_slope, samples=12)
check("(1) 定点直线系 A(x − x₀) + B(y − y₀) = 0（A、B 不全为 0）", general, samples=12)
check("(2) 共点直线系 (A₁x + B₁y + C₁) + λ(A₂x + B₂y + C₂) = 0（除 l₂）", pencil, samples=12)
