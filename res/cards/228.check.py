from cardcheck import *


def frame(rng):
    """Three perpendicular unit vectors in a random position."""
    q, _ = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    return q[:, 0], q[:, 1], q[:, 2]


def dihedral(rng):
    # Edge along e; the half-planes leave it along f and along cos θ·f + sin θ·g,
    # so θ is the plane angle. The normals may point either way, at any length.
    e, f, g = frame(rng)
    theta = rng.uniform(0.05, math.pi - 0.05)
    m = numpy.cross(e, f) * rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    n = numpy.cross(e, math.cos(theta) * f + math.sin(theta) * g) * rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    t = math.acos(m @ n / (numpy.linalg.norm(m) * numpy.linalg.norm(n)))
    return True if min(abs(theta - t), abs(theta - (math.pi - t))) < 1e-9 else f'θ = {theta:.6g}, arccos = {t:.6g}'


check("θ = arccos(m⃗ · n⃗/(|m⃗||n⃗|)) 或 π − arccos(m⃗ · n⃗/(|m⃗||n⃗|))（m⃗、n⃗ 为平面 α、β 的法向量）",
      dihedral, samples=12)
