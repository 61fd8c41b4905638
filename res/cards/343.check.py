from cardcheck import *
import itertools


def leibniz(rng):
    n = rng.randint(1, 5)
    A = matrix(rng, n)
    total = 0
    for j in itertools.permutations(range(n)):
        inversions = sum(j[s] > j[t] for s in range(n) for t in range(s + 1, n))
        term = (-1) ** inversions
        for i in range(n):
            term *= A[i, j[i]]
        total += term
    return total, round(numpy.linalg.det(A))


check("Dₙ = |aᵢⱼ| = Σ_{j₁j₂⋯jₙ} (−1)^π(j₁⋯jₙ) a₁ⱼ₁a₂ⱼ₂⋯aₙⱼₙ", leibniz)
