from cardcheck import *

# That the domain must be symmetric (①) is a condition in words: not checked.


def functions(rng):
    """Random functions whose kind is known: even, odd or neither."""
    c = [rng.uniform(-2, 2) for _ in range(4)]
    even = [lambda x: c[0] * x ** 4 + c[1] * x ** 2 + c[2], lambda x: c[0] * math.cos(c[1] * x) + c[2],
            lambda x: abs(x) + c[3]]
    odd = [lambda x: c[0] * x ** 3 + c[1] * x, lambda x: c[0] * math.sin(c[1] * x), lambda x: math.tan(x)]
    neither = [lambda x: c[0] * x ** 2 + c[1] * x + c[2], lambda x: math.exp(x), lambda x: math.sin(x) + 1]
    return [(f, '偶') for f in even] + [(f, '奇') for f in odd] + [(f, None) for f in neither]


def tests(kind, sign):
    """Over random points, f(−x) − sign·f(x) = 0 and, where f(x) ≠ 0,
    f(x)/f(−x) = sign hold everywhere exactly for the functions of `kind`."""
    def run(rng):
        for f, known in functions(rng):
            xs = [rng.uniform(-1.4, 1.4) for _ in range(12)]
            difference = all(abs(f(-x) - sign * f(x)) < 1e-12 for x in xs)
            ratio = all(abs(f(x) / f(-x) - sign) < 1e-12 for x in xs if f(x) != 0)
            if difference != (known == kind) or ratio != (known == kind):
                return f'{known} function: difference test {difference}, ratio test {ratio}'
        return True
    return run


check("偶函数：f(−x) = f(x)，或 f(−x) − f(x) = 0；当 f(x) ≠ 0 时，f(x)/f(−x) = 1", tests('偶', 1), samples=4)
check("奇函数：f(−x) = −f(x)，或 f(−x) + f(x) = 0；当 f(x) ≠ 0 时，f(x)/f(−x) = −1", tests('奇', -1), samples=4)
