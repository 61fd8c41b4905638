from cardcheck import *

# Random polynomial fields, half of them a gradient ∇u, half a gradient
# plus a random polynomial field: the three conditions must hold exactly
# when the integrals along two random curves from A to B agree.
P3 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(24)
S, W = (NODES + 1) / 2, WEIGHTS / 2


def coefficients(rng, shape):
    return numpy.array([rng.uniform(-2, 2) for _ in range(numpy.prod(shape))]).reshape(shape)


def field(rng):
    u = coefficients(rng, (4, 4, 4))
    cs = [P3.polyder(u, axis=k) for k in range(3)]
    if rng.random() < 0.5:
        cs = [c + coefficients(rng, c.shape) for c in cs]
    return cs


def conditions(cs, rng):
    d = lambda k, j, p: P3.polyval3d(*p, P3.polyder(cs[j], axis=k))   # ∂_k of P, Q, R
    for _ in range(3):
        p = [rng.uniform(-2, 2) for _ in range(3)]
        for (a, b), (c, e) in (((2, 1), (1, 2)), ((0, 2), (2, 0)), ((1, 0), (0, 1))):
            # ∂R/∂y = ∂Q/∂z, ∂P/∂z = ∂R/∂x, ∂Q/∂x = ∂P/∂y
            if abs(d(b, a, p) - d(e, c, p)) > 1e-9:
                return False
    return True


def along(cs, A, B, bend):
    s = S[None, :]
    points = A[:, None] + s * (B - A)[:, None] + s * (1 - s) * (bend[0][:, None] + s * bend[1][:, None])
    tangent = (B - A)[:, None] + (1 - 2 * s) * bend[0][:, None] + (2 * s - 3 * s**2) * bend[1][:, None]
    return sum(numpy.dot(W, P3.polyval3d(*points, cs[k]) * tangent[k]) for k in range(3))


def independence(rng):
    cs = field(rng)
    A, B = (numpy.array([rng.uniform(-1.5, 1.5) for _ in range(3)]) for _ in range(2))
    bends = [[numpy.array([rng.uniform(-2, 2) for _ in range(3)]) for _ in range(2)] for _ in range(2)]
    first, second = (along(cs, A, B, bend) for bend in bends)
    same_value = bool(abs(first - second) <= 1e-9 * max(1, abs(first)))
    return conditions(cs, rng) == same_value or f'conditions {conditions(cs, rng)}, integrals {first}, {second}'


check("∂R/∂y = ∂Q/∂z, ∂P/∂z = ∂R/∂x, ∂Q/∂x = ∂P/∂y ⇔ ∫_Γ P dx + Q dy + R dz does not depend on the path",
      independence, samples=12)
