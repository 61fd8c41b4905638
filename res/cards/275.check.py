from cardcheck import *


def near(a, b, tolerance):
    return abs(a - b) <= tolerance * max(1, abs(a), abs(b)) or f'{mpmath.nstr(a, 12)} ≠ {mpmath.nstr(b, 12)}'


def curve(rng):
    """A random cubic y(x) with y′ and y″."""
    c = [mpmath.mpf(rng.uniform(-1.5, 1.5)) for _ in range(4)]
    y = lambda t: c[0] + c[1]*t + c[2]*t**2 + c[3]*t**3
    y.coefficients = c
    return (y, lambda t: c[1] + 2*c[2]*t + 3*c[3]*t**2, lambda t: 2*c[2] + 6*c[3]*t)


# On a circle of radius R, y = √(R² − x²), the arc from x = a to x = b is R
# times the angle between the radii.
integral("ds = √(1 + y′²) dx", "sqrt(1 + x**2/(R**2 - x**2))", "R*u", "R*w",
         "R*(acos(u) - acos(w))", R=(0.5, 4), u=(-0.9, 0.9), w=(-0.9, 0.9), where="u < w")


def arc(rng):
    # A random cubic: ∫√(1 + y′²) dx against the length of a fine inscribed polygon.
    y, dy, _ = curve(rng)
    a = rng.uniform(-2, 1)
    b = a + rng.uniform(0.5, 2)
    card = mpmath.quad(lambda t: mpmath.sqrt(1 + dy(t)**2), [a, b])
    xs = numpy.linspace(a, b, 20001)
    ys = numpy.polyval([float(k) for k in y.coefficients[::-1]], xs)
    return near(card, numpy.hypot(numpy.diff(xs), numpy.diff(ys)).sum(), 1e-8)


check("ds = √(1 + y′²) dx (random curve)", arc, samples=2)


def inclination(rng):
    y, dy, _ = curve(rng)
    t, h = mpmath.mpf(rng.uniform(-2, 2)), mpmath.mpf('1e-15')
    chord = mpmath.atan2(y(t + h) - y(t), h)
    return near(mpmath.tan(chord), dy(t), 1e-12)


check("y′ = tg α", inclination)


def circle_mean(rng):
    # Every arc of a circle of radius R turns its tangent by its angle: K̄ = 1/R.
    R = mpmath.mpf(rng.uniform(0.5, 4))
    u, w = sorted(mpmath.mpf(rng.uniform(-0.95, 0.95)) for _ in range(2))
    dy = lambda t: -t / mpmath.sqrt(R**2 - t**2)
    d_alpha = mpmath.atan(dy(R*w)) - mpmath.atan(dy(R*u))
    d_s = R * (mpmath.acos(u) - mpmath.acos(w))
    return near(abs(d_alpha / d_s), 1 / R, 1e-20)


check("K̄ = |Δα/Δs|", circle_mean)


def circumradius(p, q, r):
    a, b, c = (mpmath.sqrt((u[0] - v[0])**2 + (u[1] - v[1])**2) for u, v in ((q, r), (r, p), (p, q)))
    twice_area = abs((q[0] - p[0]) * (r[1] - p[1]) - (r[0] - p[0]) * (q[1] - p[1]))
    return a * b * c / (2 * twice_area)


def curvature(rng):
    # At a point M of a random cubic: the card's three forms against the
    # curvature of the circle through M and two close neighbours.
    y, dy, d2y = curve(rng)
    t = mpmath.mpf(rng.uniform(-2, 2))
    h = mpmath.mpf('1e-8')
    K = abs(d2y(t)) / mpmath.sqrt((1 + dy(t)**2)**3)
    osculating = 1 / circumradius(*((s, y(s)) for s in (t - h, t, t + h)))
    d_alpha = mpmath.atan(dy(t + h)) - mpmath.atan(dy(t))
    d_s = mpmath.quad(lambda s: mpmath.sqrt(1 + dy(s)**2), [t, t + h])
    d_alpha_ds = mpmath.diff(lambda s: mpmath.atan(dy(s)), t) / mpmath.sqrt(1 + dy(t)**2)
    for value in (osculating, abs(d_alpha / d_s), abs(d_alpha_ds)):
        why = near(value, K, 1e-6)
        if why is not True:
            return why
    return True


check("K = lim_(Δs→0) |Δα/Δs| = |dα/ds| = |y″|/√((1 + y′²)³)", curvature)
