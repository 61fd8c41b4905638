from cardcheck import *
from linear import adjugate, separated

det, inv, eigvals = numpy.linalg.det, numpy.linalg.inv, numpy.linalg.eigvals


def same_values(got, stated):
    """Pairs each computed eigenvalue with the nearest stated one, each used once."""
    left = list(stated)
    paired = []
    for g in got:
        k = min(range(len(left)), key=lambda i: abs(left[i] - g))
        paired.append(left.pop(k))
    return numpy.array(got), numpy.array(paired)


def polynomial(rng):
    A, values, _ = separated(rng)
    c = [rng.randint(-3, 3) for _ in range(rng.randint(1, 4))]
    fA = sum(ck * numpy.linalg.matrix_power(A, k) for k, ck in enumerate(c))
    return same_values(eigvals(fA), [sum(ck * v ** k for k, ck in enumerate(c)) for v in values])


def inverse(rng):
    A, values, _ = separated(rng, True)
    return same_values(eigvals(inv(A)), 1 / values)


def adjoint(rng):
    A, values, _ = separated(rng, True)
    return same_values(eigvals(adjugate(A)), det(A) / values)


def transpose(rng):
    A, values, _ = separated(rng)
    return same_values(eigvals(A.T), values)


check("f(A)的特征值为f(λ₁), f(λ₂), ⋯, f(λₙ)", polynomial)
check("当A可逆时，A⁻¹的特征值为1/λ₁, 1/λ₂, ⋯, 1/λₙ", inverse)
check("A*的特征值为|A|/λ₁, |A|/λ₂, ⋯, |A|/λₙ", adjoint)
check("Aᵀ的特征值也是λ₁, λ₂, ⋯, λₙ", transpose)
