from cardcheck import *


def vandermonde(rng):
    n = rng.randint(1, 5)
    a = [rng.randint(-4, 4) for _ in range(n)]
    V = numpy.array([[x ** k for x in a] for k in range(n)], dtype=float)
    product = math.prod(a[i] - a[j] for i in range(n) for j in range(i))
    return numpy.array(numpy.linalg.det(V)), numpy.array(float(product))


check("|1 ⋯ 1; a₁ ⋯ aₙ; a₁² ⋯ aₙ²; ⋯; a₁ⁿ⁻¹ ⋯ aₙⁿ⁻¹| = ∏_{1≤j<i≤n} (aᵢ − aⱼ)", vandermonde, samples=12)
