from cardcheck import *


def line_and_plane(rng):
    # The plane α through A, spanned by e₁, e₂; m⃗ a normal of either sense.
    A = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    e1, e2 = (numpy.array([rng.uniform(-5, 5) for _ in range(3)]) for _ in range(2))
    m = numpy.cross(e1, e2) * rng.choice((-1, 1)) * rng.uniform(0.2, 3)
    B = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    # β from the right triangle A, B, B′ (B′ the foot of B on α, by least squares).
    st = numpy.linalg.lstsq(numpy.column_stack([e1, e2]), B - A, rcond=None)[0]
    foot = A + st[0] * e1 + st[1] * e2
    beta = math.atan2(math.dist(B, foot), math.dist(A, foot))
    AB = B - A
    return (math.asin(abs(AB @ m) / (numpy.linalg.norm(AB) * numpy.linalg.norm(m))), beta)


check("β = arcsin(|AB⃗ · m⃗|/(|AB⃗||m⃗|))（m⃗ 为平面 α 的法向量）", line_and_plane)
