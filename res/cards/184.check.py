from cardcheck import *


def trinomials(rng):
    """(a, b, c): one with whole roots, so that x lands on them, and one of reals."""
    a = rng.choice([k for k in range(-5, 6) if k])
    r1, r2 = rng.sample(range(-6, 7), 2)
    yield a, -a * (r1 + r2), a * r1 * r2, True
    while True:
        a, b, c = (mpmath.mpf(rng.uniform(-5, 5)) for _ in range(3))
        if abs(a) > 0.1 and b * b - 4 * a * c > 0.1:
            yield a, b, c, False
            return


def places(rng):
    return list(range(-8, 9)) + [mpmath.mpf(rng.uniform(-9, 9)) for _ in range(20)]


def solution_set(sign):
    """a·(ax² + bx + c) has `sign` exactly where the card says the solutions lie."""
    def run(rng):
        for a, b, c, whole in trinomials(rng):
            root = mpmath.sqrt(b * b - 4 * a * c)
            x1, x2 = sorted(((-b - root) / (2 * a), (-b + root) / (2 * a)))
            # Rounded roots of real coefficients would put x beside a root, not on it.
            for x in places(rng) + ([x1, x2] if whole else []):
                value = a * (a * x * x + b * x + c)
                said = (x < x1 or x > x2) if sign > 0 else (x1 < x < x2)
                product = (x - x1) * (x - x2)
                product_sign = product > 0 if sign > 0 else product < 0
                if ((value > 0) if sign > 0 else (value < 0)) != said or said != product_sign:
                    return f'a={a}, b={b}, c={c}, x={mpmath.nstr(x, 6)}'
        return True
    return run


# The first line gives the form and its conditions (a ≠ 0, Δ > 0) that both cases below take.
check("同号: x < x₁ 或 x > x₂ ⇔ (x − x₁)(x − x₂) > 0 (x₁ < x₂)", solution_set(+1))
check("异号: x₁ < x < x₂ ⇔ (x − x₁)(x − x₂) < 0 (x₁ < x₂)", solution_set(-1))
