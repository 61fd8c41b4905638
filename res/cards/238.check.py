from cardcheck import *
from figures import signed_volume, star


def ring(points):
    return zip(points, points[1:] + points[:1])


def prism(rng):
    while True:
        P = star(rng)
        w = numpy.array([rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5), rng.uniform(1, 4)])
        Q = [p + w for p in P]
        # The right section: the plane through the middle of the prism at right
        # angles to w, meeting every lateral edge P + s·w at s in [0, 1].
        M = sum(P) / len(P) + w / 2
        s = [(M - p) @ w / (w @ w) for p in P]
        if all(0 < x < 1 for x in s):
            break
    section = [p + x * w for p, x in zip(P, s)]
    l = numpy.linalg.norm(w)
    c1 = sum(math.dist(a, b) for a, b in ring(section))
    S1 = numpy.linalg.norm(sum(numpy.cross(a, b) for a, b in ring(section))) / 2
    lateral = sum(numpy.linalg.norm(numpy.cross(b - a, w)) for a, b in ring(P))
    faces = [P[::-1], Q] + [[a, b, b + w, a + w] for a, b in ring(P)]
    return dict(l=l, c1=c1, S1=S1, lateral=lateral, V=signed_volume(faces))


check("① S斜棱柱侧 = c₁l", lambda rng: (lambda v: (v['lateral'], v['c1'] * v['l']))(prism(rng)))
check("② V斜棱柱 = S₁l", lambda rng: (lambda v: (v['V'], v['S1'] * v['l']))(prism(rng)))
