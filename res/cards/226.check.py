from cardcheck import *


def skew(rng):
    """Direction vectors a, b of two skew lines, and θ between the lines, from
    the triangle on a and b (law of cosines), taken in (0°, 90°]."""
    a = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    b = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    o = numpy.zeros(3)
    la, lb, lab = math.dist(o, a), math.dist(o, b), math.dist(a, b)
    phi = math.acos((la * la + lb * lb - lab * lab) / (2 * la * lb))
    return a, b, min(phi, math.pi - phi)


def chain(rng):
    a, b, theta = skew(rng)
    ab = math.atan2(numpy.linalg.norm(numpy.cross(a, b)), float(a @ b))   # ⟨a⃗, b⃗⟩
    (x1, y1, z1), (x2, y2, z2) = a, b
    values = [abs(math.cos(ab)),
              abs(a @ b) / (numpy.linalg.norm(a) * numpy.linalg.norm(b)),
              abs(x1 * x2 + y1 * y2 + z1 * z2) / (math.sqrt(x1**2 + y1**2 + z1**2) * math.sqrt(x2**2 + y2**2 + z2**2))]
    return (numpy.array(values), numpy.full(3, math.cos(theta)))


check("cos θ = |cos⟨a⃗, b⃗⟩| = |a⃗ · b⃗|/(|a⃗|·|b⃗|) = |x₁x₂ + y₁y₂ + z₁z₂|/(√(x₁² + y₁² + z₁²)·√(x₂² + y₂² + z₂²))"
      "（0° < θ ≤ 90°）", chain)
