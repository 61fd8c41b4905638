from cardcheck import *


def equivalent(*sides):
    """All sides, relations of a and x, true at the same points (a > 0);
    whole numbers put x on ±a."""
    def run(rng):
        points = [(a, x) for a in range(1, 6) for x in range(-7, 8)]
        points += [(mpmath.mpf(rng.uniform(0.01, 9)), mpmath.mpf(rng.uniform(-10, 10))) for _ in range(40)]
        for a, x in points:
            truth = [side(a, x) for side in sides]
            if len(set(truth)) != 1:
                return f'a={a}, x={x}: {truth}'
        return True
    return run


check("a > 0: |x| < a ⇔ x² < a² ⇔ −a < x < a",
      equivalent(lambda a, x: abs(x) < a, lambda a, x: x * x < a * a, lambda a, x: -a < x < a), samples=2)
check("a > 0: |x| > a ⇔ x² > a² ⇔ x > a 或 x < −a",
      equivalent(lambda a, x: abs(x) > a, lambda a, x: x * x > a * a, lambda a, x: x > a or x < -a),
      samples=2)
