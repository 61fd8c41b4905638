from cardcheck import *
from fractions import Fraction

# Small whole coordinates, so that parallel and perpendicular pairs come
# up often and every test is exact.


def pair(rng, kind):
    """b⃗ ≠ 0⃗ and a⃗: random, or made parallel or perpendicular to b⃗."""
    while True:
        b = (rng.randint(-3, 3), rng.randint(-3, 3))
        if b != (0, 0):
            break
    l = rng.randint(-3, 3)
    a = {'random': (rng.randint(-3, 3), rng.randint(-3, 3)), 'parallel': (l * b[0], l * b[1]),
         'perpendicular': (-l * b[1], l * b[0])}[kind]
    return a, b


def same_line(a, b):
    """a⃗ and b⃗ on one line through O: a⃗ = 0⃗ or their directions differ by 0 or π."""
    if a == (0, 0):
        return True
    turn = math.atan2(a[1], a[0]) - math.atan2(b[1], b[0])
    return abs(math.sin(turn)) < 1e-9


def right_angle(a, b):
    """The directions of a⃗ and b⃗ differ by ±π/2."""
    turn = math.atan2(a[1], a[0]) - math.atan2(b[1], b[0])
    return abs(math.cos(turn)) < 1e-9


def multiple_of(a, b):
    """a⃗ = λb⃗ for some real λ: only λ = (a⃗ in b⃗'s direction) can do."""
    l = Fraction(a[0] * b[0] + a[1] * b[1], b[0] ** 2 + b[1] ** 2)
    return (l * b[0], l * b[1]) == a


def parallel(rng):
    for kind in ('random', 'parallel', 'perpendicular'):
        a, b = pair(rng, kind)
        (x1, y1), (x2, y2) = a, b
        truth = [same_line(a, b), multiple_of(a, b), x1 * y2 - x2 * y1 == 0]
        if len(set(truth)) != 1:
            return f'a={a}, b={b}: {truth}'
    return True


def perpendicular(rng):
    for kind in ('random', 'parallel', 'perpendicular'):
        a, b = pair(rng, kind)
        if a == (0, 0):
            continue
        (x1, y1), (x2, y2) = a, b
        # a⃗·b⃗ as |a⃗||b⃗| cos θ
        dot = math.hypot(*a) * math.hypot(*b) * math.cos(math.atan2(a[1], a[0]) - math.atan2(b[1], b[0]))
        truth = [right_angle(a, b), abs(dot) < 1e-9, x1 * x2 + y1 * y2 == 0]
        if len(set(truth)) != 1:
            return f'a={a}, b={b}: {truth}'
    return True


check("b⃗ ≠ 0⃗：a⃗ ∥ b⃗ ⇔ a⃗ = λb⃗ ⇔ x₁y₂ − x₂y₁ = 0（交叉相乘差为零）", parallel, samples=60)
check("a⃗ ⊥ b⃗ (a⃗ ≠ 0⃗) ⇔ a⃗·b⃗ = 0 ⇔ x₁x₂ + y₁y₂ = 0（对应相乘和为零）", perpendicular, samples=60)
