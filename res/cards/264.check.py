from cardcheck import *


def data(rng):
    n = rng.randint(2, 30)
    x = [rng.uniform(-10, 10) for _ in range(n)]
    y = [rng.uniform(-3, 3) * v + rng.uniform(-10, 10) + rng.gauss(0, 3) for v in x]
    return n, x, y


def slope_by_deviations(n, x, y):
    xm, ym = sum(x) / n, sum(y) / n
    return sum((a - xm) * (b - ym) for a, b in zip(x, y)) / sum((a - xm) ** 2 for a in x)


def slope_by_sums(n, x, y):
    xm, ym = sum(x) / n, sum(y) / n
    return (sum(a * b for a, b in zip(x, y)) - n * xm * ym) / (sum(a * a for a in x) - n * xm ** 2)


def least_squares(n, x, y):
    # The line a + bx that leaves the least sum of squared misses.
    return numpy.polyfit(x, y, 1)[0]


def agree(rng):
    n, x, y = data(rng)
    want = least_squares(n, x, y)
    for got in (slope_by_deviations(n, x, y), slope_by_sums(n, x, y)):
        if abs(got - want) > 1e-9 * max(1, abs(want)):
            return f'n={n}: slope {got} ≠ {want}'
    return True


check("ŷ = a + bx, b = Σ(xᵢ − x̄)(yᵢ − ȳ)/Σ(xᵢ − x̄)² = (Σxᵢyᵢ − n·x̄·ȳ)/(Σxᵢ² − n·x̄²)", agree)
