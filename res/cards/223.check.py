from fractions import Fraction as Q

from cardcheck import *

# Whole-number vectors (exact), parallel and perpendicular ones among them.


def nonzero(rng):
    while True:
        b = [rng.randint(-3, 3) for _ in range(3)]
        if any(b):
            return b


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def parallel(rng):
    b = nonzero(rng)
    lam = Q(rng.randint(-4, 4), rng.randint(1, 2))
    a = rng.choice(([lam * v for v in b], [Q(rng.randint(-3, 3)) for _ in range(3)]))
    # Parallel: the parallelogram on a and b has no area.
    flat = not any(cross(a, b))
    # a = λb for some λ: the λ of one non-zero coordinate of b serves for all three.
    i = next(i for i in range(3) if b[i])
    mu = a[i] / b[i]
    multiple = all(a[j] == mu * b[j] for j in range(3))
    return True if flat == multiple else f'a = {a}, b = {b}: parallel {flat}, λb {multiple}'


def perpendicular(rng):
    b = nonzero(rng)
    a = rng.choice((cross(b, nonzero(rng)), [rng.randint(-3, 3) for _ in range(3)]))
    # A right angle: Pythagoras on the triangle with sides a, b and a + b.
    right = sum((x + y)**2 for x, y in zip(a, b)) == sum(x * x for x in a) + sum(y * y for y in b)
    zero = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] == 0
    return True if right == zero else f'a = {a}, b = {b}: right angle {right}, x₁x₂ + y₁y₂ + z₁z₂ = 0 {zero}'


check("a⃗ ∥ b⃗ ⇔ a⃗ = λb⃗ (b⃗ ≠ 0) ⇔ x₁ = λx₂, y₁ = λy₂, z₁ = λz₂", parallel, samples=30)
check("a⃗ ⊥ b⃗ ⇔ a⃗ · b⃗ = 0 ⇔ x₁x₂ + y₁y₂ + z₁z₂ = 0", perpendicular, samples=30)
