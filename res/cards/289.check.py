from cardcheck import *

# f has a stationary point at (x₀, y₀): a quadratic part with random A, B, C
# (by construction f_xx = A, f_xy = B, f_yy = C there) and a cubic remainder. Whether
# (x₀, y₀) is a maximum, a minimum or neither is decided by comparing f on a
# small circle around the point with f(x₀, y₀).
m = mpmath


def stationary(rng, A, B, C):
    x0, y0 = rng.uniform(-3, 3), rng.uniform(-3, 3)
    k = [rng.uniform(-1, 1) for _ in range(4)]

    def f(x, y):
        dx, dy = x - x0, y - y0
        return (A*dx**2/2 + B*dx*dy + C*dy**2/2 + k[0]*dx**3 + k[1]*dx**2*dy + k[2]*dx*dy**2 + k[3]*dy**3)
    return f, x0, y0


def second_partials(f, x0, y0):
    """f_x, f_y and f_xx, f_xy, f_yy at (x₀, y₀), numerically."""
    return [m.diff(f, (x0, y0), order) for order in [(1, 0), (0, 1), (2, 0), (1, 1), (0, 2)]]


def around(f, x0, y0, r=1e-3):
    """The sign of f − f(x₀, y₀) on a circle of radius r: the set of signs seen."""
    values = [f(x0 + r*math.cos(math.pi*k/72), y0 + r*math.sin(math.pi*k/72)) - f(x0, y0) for k in range(144)]
    return {(v > 0) - (v < 0) for v in values}


def classified(case, verdict):
    """Random whole A, B, C satisfying `case`; the signs of f − f(x₀, y₀) seen on
    the circle must be the card's verdict: {−1} a maximum, {1} a minimum, both
    no extremum."""
    def test(rng):
        while True:
            A, B, C = (rng.randint(-5, 5) for _ in range(3))
            if case(A, B, C):
                break
        seen = around(*stationary(rng, A, B, C))
        return seen == verdict or f'A={A}, B={B}, C={C}: f − f(x₀, y₀) takes the signs {seen}'
    return test


check("f_x = f_y = 0, AC − B² > 0, A < 0: (x₀, y₀) 为极大值点",
      classified(lambda A, B, C: A*C - B*B > 0 and A < 0, {-1}))
check("f_x = f_y = 0, AC − B² > 0, A > 0: (x₀, y₀) 为极小值点",
      classified(lambda A, B, C: A*C - B*B > 0 and A > 0, {1}))
check("f_x = f_y = 0, AC − B² < 0: 无极值", classified(lambda A, B, C: A*C - B*B < 0, {-1, 1}))


def undecided(rng):
    """AC − B² = 0 allows each outcome: x² + y⁴ has a minimum at 0, −x² − y⁴ a
    maximum, x² + y³ neither (turned and scaled at random)."""
    s, angle = rng.uniform(0.5, 2), rng.uniform(0, 2*math.pi)
    c, d = math.cos(angle), math.sin(angle)
    turned = lambda g: (lambda x, y: s*g(c*x - d*y, d*x + c*y))
    outcomes = [(turned(lambda x, y: x**2 + y**4), {1}), (turned(lambda x, y: -x**2 - y**4), {-1}),
                (turned(lambda x, y: x**2 + y**3), {-1, 1})]
    for f, expected in outcomes:
        fx, fy, a, b, cc = second_partials(f, m.mpf(0), m.mpf(0))
        if abs(fx) > 1e-20 or abs(fy) > 1e-20 or abs(a*cc - b*b) > 1e-12:
            return 'not a stationary point with AC − B² = 0'
        if around(f, 0, 0, r=0.05) != expected:
            return 'the example behaves otherwise'
    return True


check("AC − B² = 0: 不确定", undecided, samples=3)
