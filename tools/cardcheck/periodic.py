"""Functions built to obey a rule that carries f on by a fixed step, for
the cards on periods: f takes arbitrary values on a first stretch, and the
rule gives it everywhere after; a period stated by the card must then be
one of the function built."""

import mpmath


def built(step, n, a, base):
    """f on x ≥ 0 with f(x + n·a) = step(f(x), f(x + a), …, f(x + (n − 1)a)),
    its values on [0, n·a) taken from base."""
    def f(x):
        k = int(mpmath.floor(x / a))
        t = x - k * a
        values = [base(t + j * a) for j in range(n)]
        while len(values) <= k:
            values.append(step(*values[-n:]))
        return values[k]
    return f


def arbitrary(rng, lo, hi):
    """Arbitrary values in [lo, hi]: a random wave, to serve as base."""
    w, p = rng.uniform(1, 9), rng.uniform(0, 6)
    return lambda t: lo + (hi - lo) * (1 + mpmath.sin(w * t + p)) / 2


def real(rng, lo, hi):
    """A random number in [lo, hi] in mpmath's precision."""
    return mpmath.mpf(rng.uniform(lo, hi))
