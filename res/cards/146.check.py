from cardcheck import *
from periodic import arbitrary, built, real

# Each rule ties f at a point to f at a fixed distance d before it. An f
# obeying it is built from arbitrary values on [0, d), which the rule
# carries on to all x ≥ 0; the stated period must then be a period of it.


def rule3(rng):
    T = real(rng, 0.5, 3)
    f = built(lambda v: -v, 1, T, arbitrary(rng, -3, 3))
    x = real(rng, 0, 12)
    if abs(f(x + T) + f(x)) > 1e-20:
        return 'the f built does not obey f(x + T) = −f(x)'
    return f(x + 2 * T), f(x)


def rule4(rng):
    m, n = real(rng, -3, 3), real(rng, -3, 3)
    f = built(lambda v: -v, 1, abs(m - n), arbitrary(rng, -3, 3))
    x = real(rng, 3, 12)
    if abs(f(x + m) + f(x + n)) > 1e-20:
        return 'the f built does not obey f(x + m) = −f(x + n)'
    return f(x + 2 * abs(m - n)), f(x)


def rule5(rng):
    m = real(rng, 0.5, 3)
    f = built(lambda v: -1 / v, 1, m, arbitrary(rng, 0.2, 3))
    x = real(rng, 0, 12)
    if abs(f(x + m) + 1 / f(x)) > 1e-20:
        return 'the f built does not obey f(x + m) = −1/f(x)'
    return f(x + 2 * m), f(x)


def rule6(rng):
    a = real(rng, 0.5, 3)
    # f(x) = 1 − 1/f(x + a) gives f(x + a) = 1/(1 − f(x)).
    f = built(lambda v: 1 / (1 - v), 1, a, arbitrary(rng, 0.1, 0.9))
    x = real(rng, 0, 12)
    if abs(f(x) - (1 - 1 / f(x + a))) > 1e-20:
        return 'the f built does not obey f(x) = 1 − 1/f(x + a)'
    return f(x + 3 * a), f(x)


check("f(x + T) = −f(x)，则周期为2T", rule3)
check("f(x + m) = −f(x + n)，则周期为2|m − n|", rule4)
check("f(x + m) = −1/f(x)，则周期为2m", rule5)
check("f(x) = 1 − 1/f(x + a)（f(x) ≠ 0），则T = 3a", rule6)
