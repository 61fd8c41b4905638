from cardcheck import *


def position(rng, w, r):
    """Where P lies, O + w, from a ray out of P: it meets the circle at P itself
    (on), once (inside) or an even number of times (outside)."""
    phi = rng.uniform(0, 2 * math.pi)
    ux, uy = math.cos(phi), math.sin(phi)
    b, c = w[0] * ux + w[1] * uy, w[0]**2 + w[1]**2 - r * r
    disc = b * b - c
    roots = [] if disc < 0 else [-b - math.sqrt(disc), -b + math.sqrt(disc)]
    if any(abs(t) < 1e-9 for t in roots):
        return '圆上'
    return '圆内' if sum(t > 0 for t in roots) == 1 else '圆外'


def three_positions(rng):
    # Whole numbers, with points on the circle among them.
    a, b = rng.randint(-5, 5), rng.randint(-5, 5)
    r = rng.choice((5, 10, 13))
    on = [(i, j) for i in range(-r, r + 1) for j in range(-r, r + 1) if i * i + j * j == r * r]
    w = rng.choice(on) if rng.random() < 0.35 else (rng.randint(-2 * r, 2 * r), rng.randint(-2 * r, 2 * r))
    x0, y0 = a + w[0], b + w[1]
    d = math.sqrt((a - x0)**2 + (b - y0)**2)
    stated = '圆外' if d > r else '圆上' if d == r else '圆内'
    found = position(rng, w, r)
    return True if stated == found else f'P = ({x0}, {y0}), O = ({a}, {b}), r = {r}: d gives {stated}, P is {found}'


check("d > r ⇔ 点 P 在圆外；d = r ⇔ 点 P 在圆上；d < r ⇔ 点 P 在圆内（d = √((a − x₀)² + (b − y₀)²)）",
      three_positions, samples=40)
