from cardcheck import *


def general(rng):
    """y = ax² + bx + c with a ≠ 0; its vertex form is found without
    formulas: h where the slope is 0, k the value there."""
    a = mpmath.mpf(rng.choice([-1, 1]) * rng.uniform(0.1, 5))
    b, c = mpmath.mpf(rng.uniform(-10, 10)), mpmath.mpf(rng.uniform(-10, 10))
    y = lambda x: a * x ** 2 + b * x + c
    h = mpmath.findroot(lambda x: mpmath.diff(y, x), 0)
    x = mpmath.mpf(rng.uniform(-20, 20))
    return y(x), a * (x - h) ** 2 + y(h)


def vertex_form(rng):
    a = mpmath.mpf(rng.choice([-1, 1]) * rng.uniform(0.1, 5))
    h, k = mpmath.mpf(rng.uniform(-10, 10)), mpmath.mpf(rng.uniform(-10, 10))
    x = mpmath.mpf(rng.uniform(-20, 20))
    return a, h, k, x, lambda x: a * (x - h) ** 2 + k


def axis(rng):
    a, h, k, x, y = vertex_form(rng)
    return y(h + (x - h)), y(h - (x - h))


def vertex(rng):
    """(h, k) is on the graph, and the lowest point (a > 0) or the highest (a < 0)."""
    a, h, k, x, y = vertex_form(rng)
    return (y(h) == k and (y(x) - k) * a >= 0) or f'y(h) = {y(h)}, y({x}) = {y(x)}'


def parabola(rng):
    """Every point of the graph is as far from the focus (h, k + 1/(4a)) as
    from the line y = k − 1/(4a)."""
    a, h, k, x, y = vertex_form(rng)
    p = 1 / (4 * a)
    return mpmath.hypot(x - h, y(x) - (k + p)), abs(y(x) - (k - p))


check("(1) y = ax² + bx + c (a ≠ 0) (一般式), y = a(x − h)² + k (a ≠ 0) (顶点式)", general, samples=4)
check("(2) 图像以直线 x = h 为对称轴", axis)
check("(2) 图像以 (h, k) 为顶点", vertex)
check("(2) 图像是抛物线", parabola)
