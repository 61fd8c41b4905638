from cardcheck import *

# The divergence against what it measures: the net outward flux of a
# random polynomial field through a small cube around the point, per unit
# volume. Gauss–Legendre quadrature on the faces is exact for it.
Poly3 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(6)
H = 1e-4


def field(rng):
    cs = [numpy.array([[[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)] for _ in range(3)])
          for _ in range(3)]
    v = [lambda x, y, z, c=c: Poly3.polyval3d(x, y, z, c) for c in cs]
    div = lambda x, y, z: (Poly3.polyval3d(x, y, z, Poly3.polyder(cs[0], axis=0))
                           + Poly3.polyval3d(x, y, z, Poly3.polyder(cs[1], axis=1))
                           + Poly3.polyval3d(x, y, z, Poly3.polyder(cs[2], axis=2)))
    return v, div


def outflow_per_volume(v, p):
    s, t = numpy.meshgrid(H / 2 * NODES, H / 2 * NODES, indexing='ij')
    w = numpy.outer(WEIGHTS, WEIGHTS) * (H / 2)**2
    total = 0
    for k in range(3):
        i, j = (k + 1) % 3, (k + 2) % 3
        for sign in (1, -1):
            point = [None] * 3
            point[k] = numpy.full_like(s, p[k] + sign * H / 2)
            point[i], point[j] = p[i] + s, p[j] + t
            total += sign * numpy.sum(w * v[k](*point))
    return total / H**3


def divergence(rng):
    v, div = field(rng)
    p = [rng.uniform(-2, 2) for _ in range(3)]
    a, b = div(*p), outflow_per_volume(v, p)
    return bool(abs(a - b) <= 1e-6 * max(1, abs(a))) or f'{a} ≠ {b}'


def sink(rng):
    v, div = field(rng)
    p = [rng.uniform(-2, 2) for _ in range(3)]
    d = div(*p)
    if abs(d) < 0.1:
        return True
    return bool((outflow_per_volume(v, p) < 0) == (d < 0)) or 'the sign of the outflow differs'


check("div v⃗ = ∂P/∂x + ∂Q/∂y + ∂R/∂z", divergence)
check("div v⃗ < 0: fluid vanishes there (net outflow < 0)", sink)
