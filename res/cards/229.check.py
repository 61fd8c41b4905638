from cardcheck import *


def line_angle(u, v):
    """The angle between the lines along u and v, in [0, π/2]."""
    return math.acos(min(1.0, abs(u @ v) / (numpy.linalg.norm(u) * numpy.linalg.norm(v))))


def three_cosines(rng):
    # α: the plane through A spanned by the perpendicular units f, g (k its normal).
    # O lies off α; B, its foot on α, makes AB the projection of AO. AC is any
    # line of α, C the foot of the perpendicular from B (BC ⊥ AC).
    q, _ = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    f, g, k = q[:, 0], q[:, 1], q[:, 2]
    A = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    bx, by, h = rng.uniform(-5, 5), rng.uniform(-5, 5), rng.choice((-1, 1)) * rng.uniform(0.2, 5)
    B = A + bx * f + by * g
    O = B + h * k
    psi = rng.uniform(0, 2 * math.pi)
    w = math.cos(psi) * f + math.sin(psi) * g
    C = A + ((B - A) @ w) * w
    if abs((B - C) @ w) > 1e-9:
        return 'BC is not perpendicular to AC'
    theta1, theta2, theta = line_angle(O - A, B - A), line_angle(B - A, w), line_angle(O - A, w)
    return (math.cos(theta), math.cos(theta1) * math.cos(theta2))


# The card leaves O and B unplaced; the theorem is about the oblique line AO,
# its projection AB on α (O off α, B its foot) and a line AC of α.
check("cos θ = cos θ₁ cos θ₂（θ₁: AO 与 AB，θ₂: AB 与 AC，θ: AO 与 AC 所成的角）", three_cosines)
