from cardcheck import *
from periodic import arbitrary, built, real

# Each rule ties f(x + a) to f(x). An f obeying it is built from arbitrary
# values on [0, a), which the rule then carries on to all x ≥ 0; the
# stated T must then be a period of it.
# (1) f(x) = f(x + a) ⇒ T = a is what a period is: nothing to check.


def period(step, T, lo, hi):
    """f(x + a) = step(f(x)), with f's arbitrary values on [0, a) in [lo, hi]."""
    def run(rng):
        a = real(rng, 0.5, 3)
        f = built(step, 1, a, arbitrary(rng, lo, hi))
        x = real(rng, 0, 4) * a
        if abs(f(x + a) - step(f(x))) > 1e-20:
            return 'the f built does not obey the rule'
        return f(x + T * a), f(x)
    return run


check("f(x) + f(x + a) = 0 ⇒ T = 2a", period(lambda v: -v, 2, -3, 3))
check("f(x + a) = 1/f(x)（f(x) ≠ 0）⇒ T = 2a", period(lambda v: 1 / v, 2, 0.2, 3))
check("f(x + a) = −1/f(x)（f(x) ≠ 0）⇒ T = 2a", period(lambda v: -1 / v, 2, -3, -0.2))
# f(x) = f((x − a) + a) ≥ 1/2 for every x, so the arbitrary values lie in [1/2, 1].
check("1/2 + √(f(x) − f²(x)) = f(x + a)（f(x) ∈ [0, 1]）⇒ T = 2a",
      period(lambda v: mpmath.mpf(1) / 2 + mpmath.sqrt(v - v * v), 2, 0.5, 1))
