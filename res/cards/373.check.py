from cardcheck import *

dot = numpy.dot


def vectors(rng, count, n):
    return [numpy.array([rng.uniform(-5, 5) for _ in range(n)]) for _ in range(count)]


def three(rng):
    return vectors(rng, 3, rng.randint(1, 5))


def bilinear(rng):
    n, r, s = rng.randint(1, 5), rng.randint(1, 4), rng.randint(1, 4)
    alphas, betas = vectors(rng, r, n), vectors(rng, s, n)
    a, b = vectors(rng, 1, r)[0], vectors(rng, 1, s)[0]
    left = dot(sum(a[i] * alphas[i] for i in range(r)), sum(b[j] * betas[j] for j in range(s)))
    right = sum(a[i] * b[j] * dot(alphas[i], betas[j]) for i in range(r) for j in range(s))
    return numpy.array(left), numpy.array(right)


check("(0, α) = 0", lambda rng: (lambda a, b, c: (numpy.array(dot(0 * a, a)), numpy.array(0.0)))(*three(rng)))
check("(α, β + γ) = (α, β) + (α, γ)",
      lambda rng: (lambda a, b, c: (numpy.array(dot(a, b + c)), numpy.array(dot(a, b) + dot(a, c))))(*three(rng)))
check("(α, aβ) = a(α, β)",
      lambda rng: (lambda a, b, c, k: (numpy.array(dot(a, k * b)), numpy.array(k * dot(a, b))))(*three(rng), rng.uniform(-5, 5)))
check("(Σᵢ₌₁ʳ aᵢαᵢ, Σⱼ₌₁ˢ bⱼβⱼ) = Σᵢ₌₁ʳ Σⱼ₌₁ˢ aᵢbⱼ(αᵢ, βⱼ)", bilinear)
