from cardcheck import *


def vec(rng):
    return numpy.array([rng.uniform(-5, 5) for _ in range(3)])


def skew_lines(rng):
    P1, u, P2, v = vec(rng), vec(rng), vec(rng), vec(rng)
    # The least distance of P₁ + su and P₂ + tv, by least squares in s and t.
    s, t = numpy.linalg.lstsq(numpy.column_stack([u, -v]), P2 - P1, rcond=None)[0]
    least = numpy.linalg.norm(P1 + s * u - P2 - t * v)
    n = numpy.cross(u, v) * rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    C, D = P1 + rng.uniform(-5, 5) * u, P2 + rng.uniform(-5, 5) * v
    return (abs((D - C) @ n) / numpy.linalg.norm(n), least)


check("d = |CD⃗ · n⃗|/|n⃗|（n⃗ 为公垂向量，C、D 为 l₁、l₂ 上任一点）", skew_lines)
