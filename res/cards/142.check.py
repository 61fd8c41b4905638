from cardcheck import *


def graph(rng):
    """A random function whose graph is symmetric about x = s, and s."""
    s, p, q, r = (rng.uniform(-2, 2) for _ in range(4))
    return (lambda x: p * (x - s) ** 2 + q * math.cos(r * (x - s)) + math.exp(-(x - s) ** 2)), s


def about_a(rng):
    """Both tests hold at every point for the axis x = a = s, and fail
    somewhere for a line beside it."""
    f, s = graph(rng)
    for a, symmetric in ((s, True), (s + rng.uniform(0.3, 1) * rng.choice([-1, 1]), False)):
        xs = [rng.uniform(-3, 3) for _ in range(10)]
        first = all(math.isclose(f(a + x), f(a - x), rel_tol=1e-12, abs_tol=1e-12) for x in xs)
        second = all(math.isclose(f(2 * a - x), f(x), rel_tol=1e-12, abs_tol=1e-12) for x in xs)
        if first != symmetric or second != symmetric:
            return f'axis at {s}, a = {a}: f(a+x) = f(a−x) {first}, f(2a−x) = f(x) {second}'
    return True


def about_mid(rng):
    """Likewise for the axis x = (a + b)/2 and any m ≠ 0."""
    f, s = graph(rng)
    a = rng.uniform(-3, 3)
    m = rng.choice([-1, 1]) * rng.uniform(0.2, 3)
    for b, symmetric in ((2 * s - a, True), (2 * s - a + rng.uniform(0.3, 1), False)):
        xs = [rng.uniform(-3, 3) for _ in range(10)]
        first = all(math.isclose(f(a + m * x), f(b - m * x), rel_tol=1e-12, abs_tol=1e-12) for x in xs)
        second = all(math.isclose(f(a + b - m * x), f(m * x), rel_tol=1e-12, abs_tol=1e-12) for x in xs)
        if first != symmetric or second != symmetric:
            return f'axis at {s}, a = {a}, b = {b}, m = {m}: {first}, {second}'
    return True


check("y = f(x)的图像关于直线x = a对称 ⇔ f(a + x) = f(a − x) ⇔ f(2a − x) = f(x)", about_a)
check("y = f(x)的图像关于直线x = (a + b)/2对称 ⇔ f(a + mx) = f(b − mx) ⇔ f(a + b − mx) = f(mx)（m ≠ 0）",
      about_mid)
