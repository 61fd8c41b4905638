from cardcheck import *


def vec(rng):
    return numpy.array([rng.uniform(-5, 5) for _ in range(3)])


def point_to_plane(rng):
    # α through A spanned by e₁, e₂; the least distance from B, by least squares.
    A, e1, e2, B = vec(rng), vec(rng), vec(rng), vec(rng)
    st = numpy.linalg.lstsq(numpy.column_stack([e1, e2]), B - A, rcond=None)[0]
    least = numpy.linalg.norm(B - A - st[0] * e1 - st[1] * e2)
    n = numpy.cross(e1, e2) * rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    return (abs((B - A) @ n) / numpy.linalg.norm(n), least)


check("d = |AB⃗ · n⃗|/|n⃗|（n⃗ 为平面 α 的法向量，A ∈ α）", point_to_plane)
