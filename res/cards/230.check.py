from cardcheck import *


def segment(rng, level=False):
    """The edge is the z-axis; the half-planes leave it along (1, 0, 0) and
    (cos φ, sin φ, 0). P₁, P₂ lie in them; θ₁, θ₂ are the angles of P₁P₂ with
    the half-planes, θ its angle with the edge."""
    phi = rng.uniform(0.05, math.pi - 0.05)
    r1, r2, z1 = rng.uniform(0.2, 5), rng.uniform(0.2, 5), rng.uniform(-5, 5)
    z2 = z1 if level else z1 + rng.choice((-1, 1)) * rng.uniform(0.3, 8)
    P1 = numpy.array([r1, 0, z1])
    P2 = numpy.array([r2 * math.cos(phi), r2 * math.sin(phi), z2])
    d = P2 - P1
    n1, n2, e = numpy.array([0, 1, 0]), numpy.array([-math.sin(phi), math.cos(phi), 0]), numpy.array([0, 0, 1])
    length = numpy.linalg.norm(d)
    theta1, theta2 = math.asin(abs(d @ n1) / length), math.asin(abs(d @ n2) / length)
    theta = math.acos(abs(d @ e) / length)
    return phi, theta1, theta2, theta


def identity(rng):
    phi, t1, t2, t = segment(rng, level=rng.random() < 0.3)
    return (math.sin(phi)**2 * math.sin(t)**2,
            math.sin(t1)**2 + math.sin(t2)**2 - 2 * math.sin(t1) * math.sin(t2) * math.cos(phi))


def bounds(rng):
    level = rng.random() < 0.5
    phi, t1, t2, t = segment(rng, level)
    if not abs(t1 - t2) - 1e-9 <= phi <= math.pi - (t1 + t2) + 1e-9:
        return f'φ = {phi:.6g} out of [{abs(t1 - t2):.6g}, {math.pi - t1 - t2:.6g}]'
    tight = min(phi - abs(t1 - t2), math.pi - (t1 + t2) - phi) < 1e-9
    right = abs(t - math.pi / 2) < 1e-9
    return True if tight == right == level else f'equality {tight}, θ = 90° {right}'


check("sin²φ sin²θ = sin²θ₁ + sin²θ₂ − 2 sin θ₁ sin θ₂ cos φ", identity)
check("|θ₁ − θ₂| ≤ φ ≤ 180° − (θ₁ + θ₂)，当且仅当 θ = 90° 时取等号", bounds, samples=24)
