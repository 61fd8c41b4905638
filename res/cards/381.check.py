from cardcheck import *
from linear import adjugate, separated

det, inv = numpy.linalg.det, numpy.linalg.inv


def eigenpair(rng, regular=False):
    """A, one of its eigenvalues λ and an eigenvector η (Aη = λη)."""
    A, values, vectors = separated(rng, regular)
    k = rng.randrange(len(A))
    return A, values[k], vectors[:, k]


def polynomial(rng):
    A, value, eta = eigenpair(rng)
    c = [rng.randint(-3, 3) for _ in range(rng.randint(1, 4))]
    fA = sum(ck * numpy.linalg.matrix_power(A, k) for k, ck in enumerate(c))
    f_value = sum(ck * value ** k for k, ck in enumerate(c))
    return fA @ eta, f_value * eta


def inverse(rng):
    A, value, eta = eigenpair(rng, True)
    return inv(A) @ eta, eta / value


def adjoint(rng):
    A, value, eta = eigenpair(rng, True)
    return adjugate(A) @ eta, det(A) / value * eta


check("对A的任一多项式f(A)，有f(A)η = f(λ)η", polynomial)
check("当A可逆时，A⁻¹η = (1/λ)η", inverse)
check("当A可逆时，A*η = (|A|/λ)η", adjoint)
