from cardcheck import *


def interior_angle(rng):
    """A regular n-gon's corners on a circle; the angle at one corner,
    measured from its neighbours, in degrees."""
    n = rng.randint(3, 60)
    turn = rng.uniform(0, 2 * math.pi)
    P = [numpy.array([math.cos(turn + 2 * math.pi * i / n), math.sin(turn + 2 * math.pi * i / n)]) for i in range(n)]
    u, v = P[1] - P[0], P[-1] - P[0]
    measured = math.degrees(abs(math.atan2(numpy.cross(u, v), numpy.dot(u, v))))
    return measured, (n - 2) * 180 / n


check("正 n 边形的每个内角都等于 (n − 2) × 180°/n", interior_angle)
