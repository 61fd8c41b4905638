from cardcheck import *


def point_to_line(rng):
    P, A, Q = (numpy.array([rng.uniform(-5, 5) for _ in range(3)]) for _ in range(3))
    a, b = A - P, Q - P
    # The height from Q in the triangle PAQ: twice its area (Heron) over PA.
    p, q, r = math.dist(P, A), math.dist(A, Q), math.dist(Q, P)
    s = (p + q + r) / 2
    height = 2 * math.sqrt(max(0.0, s * (s - p) * (s - q) * (s - r))) / p
    la, lb = numpy.linalg.norm(a), numpy.linalg.norm(b)
    return (math.sqrt((la * lb)**2 - (a @ b)**2) / la, height)


check("h = (1/|a|)√((|a||b|)² − (a·b)²)（a = PA⃗ 为 l 的方向向量，b = PQ⃗）", point_to_line)
