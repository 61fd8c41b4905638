from cardcheck import *
from quadrature import over_triangle

# Laminae whose centre of gravity is known without the card: a triangle of
# uniform density has it at the mean of its vertices; a triangle whose
# density is linear, ρᵢ at the vertex Vᵢ, has it at Σ(S + ρᵢ)Vᵢ/(4S), S = Σρᵢ.
# The double integrals by Gauss–Legendre quadrature over the triangle.


def linear_density(v, rho):
    """The linear function with the values rho at the vertices v."""
    a = numpy.array([[v[i][0], v[i][1], 1] for i in range(3)])
    c = numpy.linalg.solve(a, rho)
    return lambda x, y: c[0]*x + c[1]*y + c[2]


def lamina(rng):
    while True:
        v = numpy.array([[rng.uniform(-3, 3), rng.uniform(-3, 3)] for _ in range(3)])
        if abs(numpy.linalg.det(numpy.c_[v, numpy.ones(3)])) > 0.5:
            break
    uniform = rng.random() < 0.5
    rho_v = numpy.full(3, rng.uniform(0.1, 3)) if uniform else numpy.array([rng.uniform(0.1, 3) for _ in range(3)])
    S = rho_v.sum()
    centre = ((S + rho_v)[:, None]*v).sum(axis=0)/(4*S)
    return v, linear_density(v, rho_v), centre


def centre(k):
    def test(rng):
        v, rho, known = lamina(rng)
        mass = over_triangle(rho, v, 12)
        moment = over_triangle(lambda x, y: (x, y)[k]*rho(x, y), v, 12)
        return moment/mass, known[k]
    return test


check("x̄ = M_x/M = ∬_D xρ(x, y)dσ / ∬_D ρ(x, y)dσ", centre(0))
check("ȳ = M_y/M = ∬_D yρ(x, y)dσ / ∬_D ρ(x, y)dσ", centre(1))
