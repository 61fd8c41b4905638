from cardcheck import *


def line(rng, axes=False):
    """A point Q of a line and its inclination α; with axes=False the line is
    neither vertical nor horizontal."""
    q = (rng.uniform(-5, 5), rng.uniform(-5, 5))
    if axes and rng.random() < 0.4:
        return q, rng.choice((0.0, math.pi / 2))
    return q, rng.choice((-1, 1)) * rng.uniform(0.1, 1.47)


def at(q, alpha, t):
    return q[0] + t * math.cos(alpha), q[1] + t * math.sin(alpha)


def describes(eq, q, alpha, rng):
    """eq(x, y) = 0 at the points of the line, and not at points off it."""
    for _ in range(3):
        x, y = at(q, alpha, rng.uniform(-5, 5))
        if abs(eq(x, y)) > 1e-9:
            return f'({x:.4g}, {y:.4g}) on the line fails the equation'
        s = rng.choice((-1, 1)) * rng.uniform(0.5, 3)
        x, y = x - s * math.sin(alpha), y + s * math.cos(alpha)
        if abs(eq(x, y)) < 1e-6:
            return f'({x:.4g}, {y:.4g}) off the line satisfies the equation'
    return True


def y_intercept(q, alpha):
    return at(q, alpha, -q[0] / math.cos(alpha))[1]


def x_intercept(q, alpha):
    return at(q, alpha, -q[1] / math.sin(alpha))[0]


def point_slope(rng):
    (x1, y1), alpha = line(rng)
    k = math.tan(alpha)
    return describes(lambda x, y: (y - y1) - k * (x - x1), (x1, y1), alpha, rng)


def slope_intercept(rng):
    q, alpha = line(rng)
    k, b = math.tan(alpha), y_intercept(q, alpha)
    return describes(lambda x, y: y - (k * x + b), q, alpha, rng)


def two_point(rng):
    q, alpha = line(rng)
    t1 = rng.uniform(-5, 5)
    (x1, y1), (x2, y2) = at(q, alpha, t1), at(q, alpha, t1 + rng.choice((-1, 1)) * rng.uniform(0.5, 5))
    return describes(lambda x, y: (y - y1) / (y2 - y1) - (x - x1) / (x2 - x1), q, alpha, rng)


def intercepts(rng):
    while True:
        q, alpha = line(rng)
        a, b = x_intercept(q, alpha), y_intercept(q, alpha)
        if abs(a) > 0.1 and abs(b) > 0.1:
            return describes(lambda x, y: x / a + y / b - 1, q, alpha, rng)


def general(rng):
    # Every line, vertical ones too, has such an equation: the coefficients
    # through two of its points, A and B not both 0 ...
    q, alpha = line(rng, axes=True)
    points = [at(q, alpha, rng.uniform(-5, 5)) for _ in range(2)]
    A, B, C = numpy.linalg.svd(numpy.array([[x, y, 1.0] for x, y in points]))[2][-1]
    if abs(A) + abs(B) < 1e-6:
        return 'a line without A or B'
    why = describes(lambda x, y: A * x + B * y + C, q, alpha, rng)
    if why is not True:
        return why
    # ... and the points of any such equation lie on one line.
    A, B, C = rng.randint(-4, 4), rng.randint(-4, 4), rng.randint(-6, 6)
    if A == B == 0:
        A = 1
    pts = [(x, -(A * x + C) / B) if B else (-C / A, x) for x in (rng.uniform(-5, 5) for _ in range(3))]
    (x1, y1), (x2, y2), (x3, y3) = pts
    if abs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) > 1e-9:
        return f'the points of {A}x + {B}y + {C} = 0 are not on one line'
    return True


check("(1) 点斜式 y − y₁ = k(x − x₁)（过点 P₁(x₁, y₁)，斜率为 k）", point_slope)
check("(2) 斜截式 y = kx + b（b 为 y 轴上的截距）", slope_intercept)
check("(3) 两点式 (y − y₁)/(y₂ − y₁) = (x − x₁)/(x₂ − x₁) (y₁ ≠ y₂, x₁ ≠ x₂)", two_point)
check("(4) 截距式 x/a + y/b = 1（a、b 为 x、y 轴上的截距，ab ≠ 0）", intercepts)
check("(5) 一般式 Ax + By + C = 0（A、B 不全为 0）", general)
