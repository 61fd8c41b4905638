from cardcheck import *


def turn(rng):
    """A random rotation of space."""
    q, r = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    q = q * numpy.sign(numpy.diag(r))
    return q if numpy.linalg.det(q) > 0 else -q


def vec(rng):
    return numpy.array([rng.uniform(-5, 5) for _ in range(3)])


def frame_free(rule, scalar=False):
    """A coordinate rule names one vector whatever the axes: worked out on the
    coordinates along turned axes R, it gives the turned result."""
    def test(rng):
        R, a, b, lam = turn(rng), vec(rng), vec(rng), rng.uniform(-5, 5)
        got, turned = rule(a, b, lam), rule(R @ a, R @ b, lam)
        return (turned, got) if scalar else (turned, R @ got)
    return test


def as_sum(a, b, lam):
    return numpy.array([a[0] + b[0], a[1] + b[1], a[2] + b[2]])


def as_difference(a, b, lam):
    return numpy.array([a[0] - b[0], a[1] - b[1], a[2] - b[2]])


def as_multiple(a, b, lam):
    return numpy.array([lam * a[0], lam * a[1], lam * a[2]])


def as_product(a, b, lam):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def sum_by_points(rng):
    # Going from O to A = a, then on by b, ends at S: OS is a + b, AB = b − a.
    a, b = vec(rng), vec(rng)
    s = as_sum(a, b, 0)
    if not numpy.allclose(as_difference(s, a, 0), b, rtol=1e-12, atol=1e-12):
        return 'S − A is not b'
    return frame_free(as_sum)(rng)


def difference(rng):
    # a − b is what b needs to reach a: b + (a − b) = a.
    a, b = vec(rng), vec(rng)
    if not numpy.allclose(as_sum(b, as_difference(a, b, 0), 0), a, rtol=1e-12, atol=1e-12):
        return 'b + (a − b) is not a'
    return frame_free(as_difference)(rng)


def multiple(rng):
    # λa lies along a, |λ| times as long, the same way round exactly when λ > 0.
    a, lam = vec(rng), rng.uniform(-5, 5)
    m = as_multiple(a, None, lam)
    if numpy.linalg.norm(numpy.cross(a, m)) > 1e-9 or numpy.sign(a @ m) != numpy.sign(lam):
        return 'λa is not along a'
    return (numpy.linalg.norm(m), abs(lam) * numpy.linalg.norm(a))


def product(rng):
    # |a||b|cos⟨a, b⟩, the cosine from the triangle OAB (law of cosines).
    a, b = vec(rng), vec(rng)
    o = numpy.zeros(3)
    la, lb, lab = math.dist(o, a), math.dist(o, b), math.dist(a, b)
    return (as_product(a, b, 0), la * lb * (la * la + lb * lb - lab * lab) / (2 * la * lb))


check("(1) a⃗ + b⃗ = (a₁ + b₁, a₂ + b₂, a₃ + b₃)", sum_by_points)
check("(2) a⃗ − b⃗ = (a₁ − b₁, a₂ − b₂, a₃ − b₃)", difference)
check("(3) λa⃗ = (λa₁, λa₂, λa₃) (λ ∈ R)", multiple)
check("(4) a⃗ · b⃗ = a₁b₁ + a₂b₂ + a₃b₃", product)
