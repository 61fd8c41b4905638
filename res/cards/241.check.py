from cardcheck import *
from figures import signed_volume, star


def base(rng):
    """A star-shaped polygon about the origin in z = 0, counterclockwise, and its area."""
    P = star(rng)
    S = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(P, P[1:] + P[:1])) / 2
    return P, S


def lateral(rng):
    w = numpy.array([rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(0.2, 5)])
    return w, w[2]


def prism(rng):
    P, S = base(rng)
    w, h = lateral(rng)
    ring = list(zip(P, P[1:] + P[:1]))
    return (signed_volume([P[::-1], [p + w for p in P]] + [[a, b, b + w, a + w] for a, b in ring]), S * h)


def pyramid(rng):
    P, S = base(rng)
    apex, h = lateral(rng)
    ring = list(zip(P, P[1:] + P[:1]))
    return (signed_volume([P[::-1]] + [[a, b, apex] for a, b in ring]), S * h / 3)


check("V柱体 = Sh（棱柱）", prism)
# A cylinder of radius r: its base (area πr²) by chords 2√(r² − x²), times h.
integral("V柱体 = Sh（圆柱）", "2*sqrt(r**2 - x**2)*h", "-r", "r", "pi*r**2*h", r=(0.1, 5), h=(0.1, 5))
check("V锥体 = Sh/3（棱锥）", pyramid)
# A cone: slices at height z are the base shrunk by (1 − z/h).
integral("V锥体 = Sh/3（圆锥）", "pi*(r*(1 - z/h))**2", "0", "h", "pi*r**2*h/3", var='z', r=(0.1, 5), h=(0.1, 5))
