from cardcheck import *

# Two graphs are symmetric about a line when the mirror image of every
# point of the one lies on the other, and the other way round.


def f(x):
    return math.exp(x / 2) + x ** 3 / 5 - x   # neither even nor odd: no symmetry of its own


def about_vertical(g1, g2, axis, rng):
    """Mirror images in the line x = axis: (x, y) ↦ (2·axis − x, y)."""
    x = rng.uniform(-2, 2)
    return (g2(2 * axis - x), g1(2 * axis - x)), (g1(x), g2(x))


def y_axis(rng):
    pair = about_vertical(f, lambda x: f(-x), 0, rng)
    return numpy.array(pair[0]), numpy.array(pair[1])


def mx_a(rng):
    a, b = rng.uniform(-2, 2), rng.uniform(-2, 2)
    m = rng.choice([-1, 1]) * rng.uniform(0.3, 2)
    pair = about_vertical(lambda x: f(m * x - a), lambda x: f(b - m * x), (a + b) / (2 * m), rng)
    return numpy.array(pair[0]), numpy.array(pair[1])


def inverse_pair(rng):
    """Mutually inverse functions with random parameters, and a range of x
    where the first is defined."""
    k, c = rng.choice([-1, 1]) * rng.uniform(0.3, 3), rng.uniform(-2, 2)
    return rng.choice([
        (lambda x: k * x + c, lambda y: (y - c) / k, (-3, 3)),
        (lambda x: math.exp(k * x), lambda y: math.log(y) / k, (-1, 1)),
        (lambda x: x ** 3 + c, lambda y: math.copysign(abs(y - c) ** (1 / 3), y - c), (-2, 2)),
    ])


def diagonal(rng):
    """Mirror images in the line y = x: (x, y) ↦ (y, x)."""
    g, ginv, (lo, hi) = inverse_pair(rng)
    x = rng.uniform(lo, hi)
    y = g(x)                      # (x, y) on y = f(x); its image (y, x) on y = f⁻¹(x)?
    return ginv(y), x


check("y = f(x)与y = f(−x)关于x = 0（即y轴）对称", y_axis)
check("y = f(mx − a)与y = f(b − mx)关于x = (a + b)/(2m)对称（m ≠ 0）", mx_a)
check("y = f(x)与y = f⁻¹(x)关于y = x对称", diagonal)
