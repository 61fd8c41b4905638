from cardcheck import *
from linear import adjugate, any_rank

# A is of random rank, so that singular A (A* of rank 1 or 0) is sampled too.
det, inv = numpy.linalg.det, numpy.linalg.inv


def order(rng):
    return rng.randint(2, 4)


def scaled(rng):
    n = order(rng)
    A, k = any_rank(rng, n, n), rng.uniform(-3, 3)
    return adjugate(k * A), k ** (n - 1) * adjugate(A)


def product(rng):
    n = order(rng)
    A, B = any_rank(rng, n, n), any_rank(rng, n, n)
    return adjugate(A @ B), adjugate(B) @ adjugate(A)


def both_sides(rng):
    n = order(rng)
    A = any_rank(rng, n, n)
    adj = adjugate(A)
    return numpy.stack([A @ adj, adj @ A]), numpy.stack([det(A) * numpy.eye(n)] * 2)


def twice(rng):
    n = order(rng)
    A = any_rank(rng, n, n)
    return adjugate(adjugate(A)), det(A) ** (n - 2) * A


def regular(rng):
    return invertible(rng, order(rng))


check("(kA)* = kⁿ⁻¹A*", scaled)
check("(AB)* = B*A*", product)
check("AA* = A*A = |A|E", both_sides)
check("A* = |A|A⁻¹ (A invertible)", lambda rng: (lambda A: (adjugate(A), det(A) * inv(A)))(regular(rng)))
check("(A*)* = |A|ⁿ⁻²A", twice)
check("(A*)⁻¹ = (A⁻¹)* (A invertible)", lambda rng: (lambda A: (inv(adjugate(A)), adjugate(inv(A))))(regular(rng)))
check("(A*)⁻¹ = A/|A| (A invertible)", lambda rng: (lambda A: (inv(adjugate(A)), A / det(A)))(regular(rng)))
