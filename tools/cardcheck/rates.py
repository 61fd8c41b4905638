"""Amounts made at a constant rate (distance at a speed, work at an
efficiency), found as the integral of the rate over the time."""

import mpmath


def at_rate(fn, rates, times):
    """A check() test: a rate drawn from the range `rates` (lo, hi) kept up
    for a time drawn from `times`; gives fn(rate, time, amount)."""
    def draw(rng):
        r, t = mpmath.mpf(rng.uniform(*rates)), mpmath.mpf(rng.uniform(*times))
        return fn(r, t, mpmath.quad(lambda s: r, [0, t]))
    return draw
