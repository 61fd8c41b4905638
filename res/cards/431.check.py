from cardcheck import *
from figures import arc, length, near


def sector_area(P):
    """The shoelace area of the sector: the centre (the origin) and the arc."""
    x, y = P.T
    return abs(numpy.dot(x[:-1], y[1:]) - numpy.dot(y[:-1], x[1:])) / 2


# Within the chords' small shortfall from the arc.
check("S = nπR²/360",
      lambda rng: (lambda n, R, P: near(sector_area(P), n * math.pi * R ** 2 / 360, tolerance=1e-6))(*arc(rng)))
check("S = LR/2", lambda rng: (lambda n, R, P: near(sector_area(P), length(P) * R / 2, tolerance=1e-6))(*arc(rng)))
