from cardcheck import *

pi = math.pi


def solution_set(holds_at, interval, both=True):
    """At random x and a: the inequality holds at x exactly when (⇔) or
    only when (⇒) x lies in the interval for some whole k. a runs over
    [−1, 1] with its ends (|a| ≤ 1) or over a wider range (tan)."""
    def run(rng):
        for _ in range(200):
            a = rng.choice([rng.uniform(-1, 1), rng.choice([-1.0, 0.0, 1.0])]) if both else rng.uniform(-5, 5)
            x = rng.uniform(-20, 20)
            inside = any(lo < x < hi for lo, hi in (interval(a, k) for k in range(-9, 10)))
            if holds_at(x, a) != inside if both else holds_at(x, a) and not inside:
                return f'x={x}, a={a}: inequality {holds_at(x, a)}, in an interval {inside}'
        return True
    return run


check("sin x > a (|a| ≤ 1) ⇔ x ∈ (2kπ + arcsin a, 2kπ + π − arcsin a)",
      solution_set(lambda x, a: math.sin(x) > a, lambda a, k: (2 * k * pi + math.asin(a), 2 * k * pi + pi - math.asin(a))),
      samples=1)
check("sin x < a (|a| ≤ 1) ⇔ x ∈ (2kπ − π − arcsin a, 2kπ + arcsin a)",
      solution_set(lambda x, a: math.sin(x) < a, lambda a, k: (2 * k * pi - pi - math.asin(a), 2 * k * pi + math.asin(a))),
      samples=1)
check("cos x > a (|a| ≤ 1) ⇔ x ∈ (2kπ − arccos a, 2kπ + arccos a)",
      solution_set(lambda x, a: math.cos(x) > a, lambda a, k: (2 * k * pi - math.acos(a), 2 * k * pi + math.acos(a))),
      samples=1)
check("cos x < a (|a| ≤ 1) ⇔ x ∈ (2kπ + arccos a, 2kπ + 2π − arccos a)",
      solution_set(lambda x, a: math.cos(x) < a,
                   lambda a, k: (2 * k * pi + math.acos(a), 2 * k * pi + 2 * pi - math.acos(a))), samples=1)
check("tan x > a (a ∈ R) ⇒ x ∈ (kπ + arctan a, kπ + π/2)",
      solution_set(lambda x, a: math.tan(x) > a, lambda a, k: (k * pi + math.atan(a), k * pi + pi / 2), both=False),
      samples=1)
check("tan x < a (a ∈ R) ⇒ x ∈ (kπ − π/2, kπ + arctan a)",
      solution_set(lambda x, a: math.tan(x) < a, lambda a, k: (k * pi - pi / 2, k * pi + math.atan(a)), both=False),
      samples=1)
