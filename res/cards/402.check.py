from cardcheck import *
from quadrature import over_triangle

# G: a random triangle, of area A by the shoelace formula. f integrates to 1
# over G, and gives a part of G the probability of its share of the area:
# the triangle cut off by a line from a vertex to the point dividing the
# opposite side in the ratio t : (1 − t) has the probability t (same height,
# t times the base). Integrals by Gauss–Legendre quadrature over triangles.


def region(rng):
    while True:
        v = [(rng.uniform(-5, 5), rng.uniform(-5, 5)) for _ in range(3)]
        A = abs(sum(v[i][0]*v[(i + 1) % 3][1] - v[(i + 1) % 3][0]*v[i][1] for i in range(3)))/2
        if A > 0.1:
            return v, A


def total(rng):
    v, A = region(rng)
    return over_triangle(lambda x, y: 1/A + 0*x, v, 6), 1


def part(rng):
    v, A = region(rng)
    t = rng.random()
    cut = (v[1][0] + t*(v[2][0] - v[1][0]), v[1][1] + t*(v[2][1] - v[1][1]))
    return over_triangle(lambda x, y: 1/A + 0*x, [v[0], v[1], cut], 6), t


check("f(x, y) = 1/A ((x, y) ∈ G), 0 (其他): ∬f dσ = 1", total)
check("f(x, y) = 1/A ((x, y) ∈ G): P((X, Y) ∈ D) = area(D)/A for D ⊂ G", part)
