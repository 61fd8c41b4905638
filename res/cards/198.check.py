from cardcheck import *


def at_distance(rng, cx, cy, rho):
    """A point at the distance rho from (cx, cy), in a random direction."""
    wx, wy = rng.gauss(0, 1), rng.gauss(0, 1)
    n = math.hypot(wx, wy)
    return cx + rho * wx / n, cy + rho * wy / n


def off(rng, r):
    return r * rng.choice((rng.uniform(0.2, 0.9), rng.uniform(1.1, 3)))


def standard(rng):
    a, b, r = rng.uniform(-5, 5), rng.uniform(-5, 5), rng.uniform(0.5, 5)
    x, y = at_distance(rng, a, b, r)
    if abs((x - a)**2 + (y - b)**2 - r**2) > 1e-9:
        return f'({x:.4g}, {y:.4g}) on the circle fails the equation'
    x, y = at_distance(rng, a, b, off(rng, r))
    if abs((x - a)**2 + (y - b)**2 - r**2) < 1e-6:
        return f'({x:.4g}, {y:.4g}) off the circle satisfies the equation'
    return True


def general(rng):
    D, E, F = rng.uniform(-6, 6), rng.uniform(-6, 6), rng.uniform(-9, 9)
    while 0 <= D * D + E * E - 4 * F < 0.5:
        F = rng.uniform(-9, 9)
    # The points of the equation, found at many x by solving for y.
    points = []
    for x in numpy.linspace(-10, 10, 201):
        disc = E * E - 4 * (x * x + D * x + F)
        if disc >= 0:
            points += [(x, (-E + s * math.sqrt(disc)) / 2) for s in (-1, 1)]
    if D * D + E * E - 4 * F < 0:
        return True if not points else f'D² + E² − 4F < 0 with a point {points[0]}'
    if len(points) < 6:
        return 'D² + E² − 4F > 0 but hardly any point'
    # They lie on one circle: the one through three of them.
    (x1, y1), (x2, y2), (x3, y3) = points[0], points[len(points) // 2 + 1], points[-1]
    m = numpy.array([[x2 - x1, y2 - y1], [x3 - x1, y3 - y1]])
    rhs = numpy.array([x2**2 - x1**2 + y2**2 - y1**2, x3**2 - x1**2 + y3**2 - y1**2]) / 2
    cx, cy = numpy.linalg.solve(m, rhs)
    r = math.hypot(x1 - cx, y1 - cy)
    worst = max(abs(math.hypot(x - cx, y - cy) - r) for x, y in points)
    return True if worst < 1e-6 else f'points {worst:.3g} off one circle'


def parametric(rng):
    a, b, r = rng.uniform(-5, 5), rng.uniform(-5, 5), rng.uniform(0.5, 5)
    theta = rng.uniform(-math.pi, math.pi)
    if abs(math.hypot(a + r * math.cos(theta) - a, b + r * math.sin(theta) - b) - r) > 1e-12:
        return f'θ = {theta:.4g} gives a point off the circle'
    # and every point of the circle has its θ
    x, y = at_distance(rng, a, b, r)
    theta = math.atan2(y - b, x - a)
    return (complex(a + r * math.cos(theta), b + r * math.sin(theta)), complex(x, y))


def diameter(rng):
    x1, y1, x2, y2 = (rng.uniform(-5, 5) for _ in range(4))
    cx, cy, r = (x1 + x2) / 2, (y1 + y2) / 2, math.hypot(x2 - x1, y2 - y1) / 2
    if r < 0.2:
        return True
    eq = lambda x, y: (x - x1) * (x - x2) + (y - y1) * (y - y2)
    x, y = at_distance(rng, cx, cy, r)
    if abs(eq(x, y)) > 1e-9:
        return f'({x:.4g}, {y:.4g}) on the circle fails the equation'
    x, y = at_distance(rng, cx, cy, off(rng, r))
    if abs(eq(x, y)) < 1e-6:
        return f'({x:.4g}, {y:.4g}) off the circle satisfies the equation'
    return True


check("(1) 圆的标准方程 (x − a)² + (y − b)² = r²", standard)
check("(2) 圆的一般方程 x² + y² + Dx + Ey + F = 0 (D² + E² − 4F > 0)", general)
check("(3) 圆的参数方程 x = a + r cos θ, y = b + r sin θ", parametric)
check("(4) 圆的直径式方程 (x − x₁)(x − x₂) + (y − y₁)(y − y₂) = 0（A(x₁, y₁)、B(x₂, y₂) 是直径的端点）",
      diameter)
