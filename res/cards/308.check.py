from cardcheck import *

# Random polynomial P, Q over a random triangle or disk, its boundary L
# taken counterclockwise; both sides by Gauss–Legendre quadrature (exact
# for these polynomials) and, round the circle, the trapezoid rule.
Poly2 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(16)
U, W = (NODES + 1) / 2, WEIGHTS / 2          # on [0, 1]
THETA = numpy.linspace(0, 2 * numpy.pi, 64, endpoint=False)


def triangle(rng):
    A, B, C = (numpy.array([rng.uniform(-3, 3), rng.uniform(-3, 3)]) for _ in range(3))
    cross = numpy.cross(B - A, C - A)
    if cross < 0:
        B, C = C, B
    return A, B, C, abs(cross)


def over_triangle(g, A, B, C, twice_area):
    # (u, v) ∈ [0, 1]² ↦ A + u(B − A) + uv(C − B), Jacobian u·|det|.
    u, v = numpy.meshgrid(U, U, indexing='ij')
    x = A[0] + u * (B[0] - A[0]) + u * v * (C[0] - B[0])
    y = A[1] + u * (B[1] - A[1]) + u * v * (C[1] - B[1])
    return twice_area * numpy.einsum('i,j,ij->', W, W, g(x, y) * u)


def around_triangle(P, Q, A, B, C):
    total = 0
    for S, E in ((A, B), (B, C), (C, A)):
        x, y = S[0] + U * (E[0] - S[0]), S[1] + U * (E[1] - S[1])
        total += numpy.dot(W, P(x, y) * (E[0] - S[0]) + Q(x, y) * (E[1] - S[1]))
    return total


def disk(rng):
    return rng.uniform(-2, 2), rng.uniform(-2, 2), rng.uniform(0.3, 2)


def over_disk(g, x0, y0, r):
    rho, th = numpy.meshgrid(r * U, THETA, indexing='ij')
    values = g(x0 + rho * numpy.cos(th), y0 + rho * numpy.sin(th)) * rho
    return r * 2 * numpy.pi / len(THETA) * numpy.dot(W, values.sum(axis=1))


def around_disk(P, Q, x0, y0, r):
    x, y = x0 + r * numpy.cos(THETA), y0 + r * numpy.sin(THETA)
    dx, dy = -r * numpy.sin(THETA), r * numpy.cos(THETA)
    return 2 * numpy.pi / len(THETA) * numpy.sum(P(x, y) * dx + Q(x, y) * dy)


def green(rng):
    p, q = (numpy.array([[rng.uniform(-2, 2) for _ in range(4)] for _ in range(4)]) for _ in range(2))
    P = lambda x, y: Poly2.polyval2d(x, y, p)
    Q = lambda x, y: Poly2.polyval2d(x, y, q)
    qx, py = Poly2.polyder(q, axis=0), Poly2.polyder(p, axis=1)
    curl = lambda x, y: Poly2.polyval2d(x, y, qx) - Poly2.polyval2d(x, y, py)
    if rng.random() < 0.5:
        T = triangle(rng)
        return agree(over_triangle(curl, *T), around_triangle(P, Q, *T[:3]))
    D = disk(rng)
    return agree(over_disk(curl, *D), around_disk(P, Q, *D))


check("∬_D (∂Q/∂x − ∂P/∂y)dxdy = ∮_L P dx + Q dy", green)
same("P = −y, Q = x: ∂Q/∂x − ∂P/∂y = 2", sympy.diff("x", "x") - sympy.diff("-y", "y"), "2")


def area(rng):
    # The triangle's area by Heron's formula, both as ∬ dxdy and as ½∮ x dy − y dx.
    A, B, C, _ = T = triangle(rng)
    a, b, c = (numpy.linalg.norm(S - E) for S, E in ((B, C), (C, A), (A, B)))
    s = (a + b + c) / 2
    heron = numpy.sqrt(s * (s - a) * (s - b) * (s - c))
    one = over_triangle(lambda x, y: numpy.ones_like(x), *T)
    half = around_triangle(lambda x, y: -y / 2, lambda x, y: x / 2, A, B, C)
    return agree(one, heron) is True and agree(half, heron) or f'{heron}, {one}, {half}'


def ellipse_area(rng):
    # x = a cos t, y = b sin t encloses πab.
    a, b = rng.uniform(0.2, 3), rng.uniform(0.2, 3)
    x, y = a * numpy.cos(THETA), b * numpy.sin(THETA)
    dx, dy = -a * numpy.sin(THETA), b * numpy.cos(THETA)
    return agree(numpy.pi * a * b, numpy.sum(x * dy - y * dx) * numpy.pi / len(THETA))


check("A = ∬_D dxdy = ½∮_L x dy − y dx (triangle)", area)
check("A = ½∮_L x dy − y dx (ellipse)", ellipse_area)
