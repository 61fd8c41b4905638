from cardcheck import *
from linear import adjugate


def expansion(sums):
    """The table sums(A, C, n) of A's entries times the cofactors C (Cᵢⱼ
    that of aᵢⱼ) against Dₙ on the diagonal and 0 off it."""
    def test(rng):
        A = matrix(rng, rng.randint(2, 5))
        C = adjugate(A).T
        n = len(A)
        return numpy.array(sums(A, C, n)), numpy.linalg.det(A) * numpy.eye(n)
    return test


# Entry (i, k) of the table is Σⱼ aᵢⱼAₖⱼ: every pair of rows, k = i and k ≠ i.
check("Σⱼ₌₁ⁿ aᵢⱼAₖⱼ = Dₙ (k = i), 0 (k ≠ i)",
      expansion(lambda A, C, n: [[sum(A[i, j] * C[k, j] for j in range(n)) for k in range(n)] for i in range(n)]))
check("Σᵢ₌₁ⁿ aᵢⱼAᵢₖ = Dₙ (k = j), 0 (k ≠ j)",
      expansion(lambda A, C, n: [[sum(A[i, j] * C[i, k] for i in range(n)) for k in range(n)] for j in range(n)]))
