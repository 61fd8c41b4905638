from cardcheck import *

# Solids whose mass and centre of gravity are known without the card: a
# tetrahedron V₀V₁V₂V₃ has the volume |det(V₁ − V₀, V₂ − V₀, V₃ − V₀)|/6; with
# a density linear in x, y, z, ρᵢ at Vᵢ (all equal: uniform), its mass is
# volume·S/4 and its centre Σ(S + ρᵢ)Vᵢ/(5S), S = Σρᵢ (for uniform density
# the mean of the vertices). Integrals by Gauss–Legendre quadrature through
# (s, t, u) ↦ V₀ + s(V₁ − V₀) + st(V₂ − V₁) + stu(V₃ − V₂), exact for
# polynomials.
nodes, weights = numpy.polynomial.legendre.leggauss(6)
s, t, u = numpy.meshgrid(*[(nodes + 1)/2]*3, indexing='ij')
w = numpy.einsum('i,j,k->ijk', weights, weights, weights)/8


def tetrahedron(rng):
    while True:
        v = numpy.array([[rng.uniform(-3, 3) for _ in range(3)] for _ in range(4)])
        volume = abs(numpy.linalg.det(v[1:] - v[0]))/6
        if volume > 0.2:
            break
    rho_v = numpy.full(4, rng.uniform(0.1, 3)) if rng.random() < 0.5 else \
        numpy.array([rng.uniform(0.1, 3) for _ in range(4)])
    coeff = numpy.linalg.solve(numpy.c_[v, numpy.ones(4)], rho_v)
    point = [v[0][k] + s*(v[1][k] - v[0][k]) + s*t*(v[2][k] - v[1][k]) + s*t*u*(v[3][k] - v[2][k])
             for k in range(3)]
    jac = s**2*t*abs(numpy.linalg.det(numpy.array([v[1] - v[0], v[2] - v[1], v[3] - v[2]])))
    rho = coeff[0]*point[0] + coeff[1]*point[1] + coeff[2]*point[2] + coeff[3]
    integrate = lambda g: (g*jac*w).sum()
    S = rho_v.sum()
    return point, rho, integrate, volume*S/4, ((S + rho_v)[:, None]*v).sum(axis=0)/(5*S)


def centre(k):
    def test(rng):
        point, rho, integrate, M, known = tetrahedron(rng)
        return integrate(point[k]*rho)/M, known[k]
    return test


for k, name in enumerate("xyz"):
    check(f"{name}̄ = (1/M)∭_Ω {name}ρ dv", centre(k))
check("M = ∭_Ω ρ dv", lambda rng: (lambda point, rho, integrate, M, known: (integrate(rho), M))(*tetrahedron(rng)))
