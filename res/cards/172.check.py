from cardcheck import *


def vec(rng):
    return numpy.array([rng.uniform(-5, 5), rng.uniform(-5, 5)])


def num(rng):
    return rng.uniform(-4, 4)


def scalar_product(rng):
    """a⃗·b⃗ in coordinates against |a⃗||b⃗| cos θ, θ the angle between the
    directions of a⃗ and b⃗ (found from each vector's own direction)."""
    a, b = vec(rng), vec(rng)
    theta = abs(math.atan2(a[1], a[0]) - math.atan2(b[1], b[0]))
    return a[0] * b[0] + a[1] * b[1], math.hypot(*a) * math.hypot(*b) * math.cos(theta)


check("结合律：λ(μa⃗) = (λμ)a⃗", lambda rng: (lambda l, m, a: (l * (m * a), (l * m) * a))(num(rng), num(rng), vec(rng)))
check("第一分配律：(λ + μ)a⃗ = λa⃗ + μa⃗", lambda rng: (lambda l, m, a: ((l + m) * a, l * a + m * a))(num(rng), num(rng), vec(rng)))
check("第二分配律：λ(a⃗ + b⃗) = λa⃗ + λb⃗", lambda rng: (lambda l, a, b: (l * (a + b), l * a + l * b))(num(rng), vec(rng), vec(rng)))
check("数量积（内积）：a⃗·b⃗ = |a⃗||b⃗|cos θ", scalar_product)
