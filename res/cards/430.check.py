from cardcheck import *
from figures import arc, length, near

# Within the chords' small shortfall from the arc.
check("L = nπR/180",
      lambda rng: (lambda n, R, P: near(length(P), n * math.pi * R / 180, tolerance=1e-6))(*arc(rng)))
