from cardcheck import *


def eigen(rng):
    n = rng.randint(2, 5)
    A = matrix(rng, n)
    return A, numpy.linalg.eig(A)


def eigenpairs(rng):
    A, (values, vectors) = eigen(rng)
    return A @ vectors, vectors * values


def roots_are_eigenvalues(rng):
    # |λE − A| expanded exactly from A's whole-number entries, against the
    # polynomial whose roots are the eigenvalues with their multiplicities.
    A, (values, _) = eigen(rng)
    exact = sympy.Matrix(A.astype(int)).charpoly().all_coeffs()
    return numpy.poly(values).real, numpy.array(exact, dtype=float)


check("Aξ = λξ (ξ ≠ 0): λ 为 A 的特征值，ξ 为属于 λ 的特征向量", eigenpairs)
check("特征方程 |λE − A| = 0 的 n 个根（重根按重数计）就是 A 的全部特征值", roots_are_eigenvalues)
check("λ₁ + λ₂ + ⋯ + λₙ = tr(A) = a₁₁ + a₂₂ + ⋯ + aₙₙ",
      lambda rng: (lambda A, e: (sum(e[0]).real, numpy.trace(A)))(*eigen(rng)))
check("λ₁λ₂⋯λₙ = |A|", lambda rng: (lambda A, e: (numpy.prod(e[0]).real, numpy.linalg.det(A)))(*eigen(rng)))
