from cardcheck import *

# The three integrands at random points of a surface: A⃗ a random vector,
# n⃗ a random unit normal with direction angles α, β, γ, and Aₙ the
# projection of A⃗ on n⃗, |A⃗| cos θ with θ the angle between them.
def vectors(rng):
    A = numpy.array([rng.uniform(-3, 3) for _ in range(3)])
    n = numpy.array([rng.gauss(0, 1) for _ in range(3)])
    return A, n / numpy.linalg.norm(n)


def normal_component(A, n):
    theta = math.atan2(numpy.linalg.norm(numpy.cross(A, n)), numpy.dot(A, n))
    return numpy.linalg.norm(A) * math.cos(theta)


def dot_is_component(rng):
    A, n = vectors(rng)
    return A @ n, normal_component(A, n)


def component_by_cosines(rng):
    A, n = vectors(rng)
    alpha, beta, gamma = (math.acos(c) for c in n)
    return normal_component(A, n), A[0] * math.cos(alpha) + A[1] * math.cos(beta) + A[2] * math.cos(gamma)


NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(8)     # in cos θ
PHI = numpy.linspace(0, 2 * numpy.pi, 16, endpoint=False)


def sphere(rng):
    # A⃗ = (x, y, z) + (a, b, c) leaves the sphere of radius R round the
    # origin through its outer side: 4πR³, the constant part adding nothing.
    R = rng.uniform(0.2, 3)
    a, b, c = (rng.uniform(-3, 3) for _ in range(3))
    U, F = numpy.meshgrid(NODES, PHI, indexing='ij')
    S = numpy.sqrt(1 - U**2)
    n = [S * numpy.cos(F), S * numpy.sin(F), U]
    alpha, beta, gamma = (numpy.arccos(v) for v in n)
    x, y, z = (R * v for v in n)
    g = (x + a) * numpy.cos(alpha) + (y + b) * numpy.cos(beta) + (z + c) * numpy.cos(gamma)
    flux = numpy.dot(WEIGHTS, g.sum(axis=1)) * 2 * numpy.pi / len(PHI) * R**2
    return bool(abs(flux - 4 * numpy.pi * R**3) <= 1e-9 * max(1, R**3)) or f'{flux} ≠ {4 * numpy.pi * R**3}'


check("∬_Σ A⃗·n⃗ ds = ∬_Σ Aₙ ds", dot_is_component)
check("∬_Σ Aₙ ds = ∬_Σ (P cos α + Q cos β + R cos γ)ds", component_by_cosines)
check("∬_Σ (P cos α + Q cos β + R cos γ)ds: A⃗ = (x, y, z) through a sphere", sphere, samples=3)
