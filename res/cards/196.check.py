from cardcheck import *


def between(a1, a2):
    """The angle between two lines of inclinations a1 and a2, in [0, π/2]."""
    d = abs(a1 - a2) % math.pi
    return min(d, math.pi - d)


same("(1) tan α = |(k₂ − k₁)/(1 + k₂k₁)| (l₁: y = k₁x + b₁, l₂: y = k₂x + b₂, k₁k₂ ≠ −1)",
     lambda k1, k2: math.tan(between(math.atan(k1), math.atan(k2))), "Abs((k2 - k1)/(1 + k2*k1))",
     where=lambda k1, k2: abs(1 + k1 * k2) > 0.1, k1=(-5, 5), k2=(-5, 5))
# The inclination of Ax + By + C = 0 is that of its direction (B, −A).
same("(2) tan α = |(A₁B₂ − A₂B₁)/(A₁A₂ + B₁B₂)| (A₁A₂ + B₁B₂ ≠ 0)",
     lambda A1, B1, A2, B2: math.tan(between(math.atan2(-A1, B1), math.atan2(-A2, B2))),
     "Abs((A1*B2 - A2*B1)/(A1*A2 + B1*B2))",
     where=lambda A1, B1, A2, B2: abs(A1 * A2 + B1 * B2) > 0.1 and min(A1**2 + B1**2, A2**2 + B2**2) > 0.01,
     A1=(-5, 5), B1=(-5, 5), A2=(-5, 5), B2=(-5, 5))


def perpendicular(rng):
    k1 = rng.choice((-1, 1)) * rng.uniform(0.1, 5)
    A1, B1, mu = rng.uniform(-5, 5), rng.uniform(-5, 5), rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    by_slopes = between(math.atan(k1), math.atan(-1 / k1))
    # l₂: A₂ = −μB₁, B₂ = μA₁, so that A₁A₂ + B₁B₂ = 0.
    by_coefficients = between(math.atan2(-A1, B1), math.atan2(B1 * mu, A1 * mu))
    return True if abs(by_slopes - math.pi / 2) < 1e-12 and abs(by_coefficients - math.pi / 2) < 1e-12 \
        else f'angles {by_slopes}, {by_coefficients}'


check("l₁ ⊥ l₂ 时，l₁ 与 l₂ 的夹角为 π/2", perpendicular)
