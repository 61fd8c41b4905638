from cardcheck import *

# Each rule in coordinates is held against the geometric operation on
# vectors given by length and direction: the triangle rule for sums (its
# third side by the law of cosines), turning round for −b⃗ and λ < 0.


def polar(rng):
    return rng.uniform(0.1, 5), rng.uniform(-math.pi, math.pi)


def xy(v):
    r, t = v
    return numpy.array([r * math.cos(t), r * math.sin(t)])


def triangle_rule(u, v):
    """u⃗ + v⃗: v⃗ drawn from the tip of u⃗; length and direction of the third side."""
    (r1, t1), (r2, t2) = u, v
    r = math.sqrt(max(0.0, r1 ** 2 + r2 ** 2 + 2 * r1 * r2 * math.cos(t2 - t1)))
    return r, t1 + math.atan2(r2 * math.sin(t2 - t1), r1 + r2 * math.cos(t2 - t1))


def scaled(l, v):
    r, t = v
    return abs(l) * r, t if l >= 0 else t + math.pi


def sum_rule(rng):
    a, b = polar(rng), polar(rng)
    (x1, y1), (x2, y2) = xy(a), xy(b)
    return numpy.array([x1 + x2, y1 + y2]), xy(triangle_rule(a, b))


def difference_rule(rng):
    a, b = polar(rng), polar(rng)
    (x1, y1), (x2, y2) = xy(a), xy(b)
    return numpy.array([x1 - x2, y1 - y2]), xy(triangle_rule(a, scaled(-1, b)))


def joining(rng):
    """OA⃗ followed by AB⃗ = (x₂ − x₁, y₂ − y₁) must end at B."""
    A, B = polar(rng), polar(rng)
    (x1, y1), (x2, y2) = xy(A), xy(B)
    AB = (x2 - x1, y2 - y1)
    return xy(triangle_rule(A, (math.hypot(*AB), math.atan2(AB[1], AB[0])))), numpy.array([x2, y2])


def multiple(rng):
    a, l = polar(rng), rng.uniform(-4, 4)
    x, y = xy(a)
    return numpy.array([l * x, l * y]), xy(scaled(l, a))


def scalar_product(rng):
    """Against |a⃗||b⃗| cos θ, θ the angle between the two directions."""
    a, b = polar(rng), polar(rng)
    (x1, y1), (x2, y2) = xy(a), xy(b)
    return x1 * x2 + y1 * y2, a[0] * b[0] * math.cos(a[1] - b[1])


check("a⃗ = (x₁, y₁)，b⃗ = (x₂, y₂)：a⃗ + b⃗ = (x₁ + x₂, y₁ + y₂)", sum_rule)
check("a⃗ − b⃗ = (x₁ − x₂, y₁ − y₂)", difference_rule)
check("A(x₁, y₁)，B(x₂, y₂)：AB⃗ = OB⃗ − OA⃗ = (x₂ − x₁, y₂ − y₁)", joining)
check("a⃗ = (x, y)，λ ∈ R：λa⃗ = (λx, λy)", multiple)
check("a⃗ = (x₁, y₁)，b⃗ = (x₂, y₂)：a⃗·b⃗ = (x₁x₂ + y₁y₂)", scalar_product)
