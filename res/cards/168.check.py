from cardcheck import *

pi = mpmath.pi


def solves(equation, solutions, both=True):
    """⇐ (if both): every x of the family solves the equation, a in [−1, 1]
    with its ends; ⇒: every solution x (drawn at random, a taken from it)
    is in the family for some whole k."""
    def run(rng):
        if both:
            a = rng.choice([mpmath.mpf(rng.uniform(-1, 1)), mpmath.mpf(rng.choice([-1, 0, 1]))])
            k = rng.randint(-6, 6)
            for x in solutions(a, k):
                if not mpmath.almosteq(equation(x), a, 1e-20):
                    return f'k={k}, a={a}: x={x} does not solve it'
        x = mpmath.mpf(rng.uniform(-20, 20))
        a = equation(x)
        # |x| ≤ 20 < 7π: every member near x has |k| ≤ 8, whether the
        # family steps by π or by 2π.
        if not any(mpmath.almosteq(x, s, 1e-15) for k in range(-8, 9) for s in solutions(a, k)):
            return f'x={x} solves it with a={a} but is no member of the family'
        return True
    return run


check("sin x = a ⇔ x = kπ + (−1)ᵏ arcsin a (k ∈ Z, |a| ≤ 1)",
      solves(mpmath.sin, lambda a, k: [k * pi + (-1) ** k * mpmath.asin(a)]), samples=12)
check("cos x = a ⇔ x = 2kπ ± arccos a (k ∈ Z, |a| ≤ 1)",
      solves(mpmath.cos, lambda a, k: [2 * k * pi + mpmath.acos(a), 2 * k * pi - mpmath.acos(a)]), samples=12)
check("tan x = a ⇒ x = kπ + arctan a (k ∈ Z, a ∈ R)",
      solves(mpmath.tan, lambda a, k: [k * pi + mpmath.atan(a)], both=False), samples=12)
