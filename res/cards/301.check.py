from cardcheck import *

# Pairs of surfaces whose curve of intersection has a known parametrisation
# P(t): the card's T⃗ must be parallel to P′(t) (their cross product vanishes)
# and not zero. Partial derivatives and P′ are numerical.
m = mpmath
c3 = 1/m.sqrt(3)
e1, e2 = [1/m.sqrt(2), -1/m.sqrt(2), 0], [1/m.sqrt(6), 1/m.sqrt(6), -2/m.sqrt(6)]
rho = m.sqrt(4 - m.mpf(1)/3)
pairs = [
    # cylinder x² + y² = 4 and saddle z = xy
    (lambda x, y, z: x**2 + y**2 - 4, lambda x, y, z: z - x*y,
     lambda t: [2*m.cos(t), 2*m.sin(t), 4*m.cos(t)*m.sin(t)]),
    # sphere x² + y² + z² = 4 and plane x + y + z = 1: a circle about (⅓, ⅓, ⅓)
    (lambda x, y, z: x**2 + y**2 + z**2 - 4, lambda x, y, z: x + y + z - 1,
     lambda t: [c3**2 + rho*(m.cos(t)*e1[i] + m.sin(t)*e2[i]) for i in range(3)]),
    # z = x² and y = x³
    (lambda x, y, z: z - x**2, lambda x, y, z: y - x**3, lambda t: [t, t**3, t**2]),
]


def grad(F, p):
    return [m.diff(F, p, tuple(int(i == k) for i in range(3))) for k in range(3)]


def tangent(rng):
    F, G, P = rng.choice(pairs)
    t = m.mpf(rng.uniform(-1.5, 1.5))
    p = P(t)
    if max(abs(F(*p)), abs(G(*p))) > 1e-20:
        return 'the point is not on both surfaces'
    Fx, Fy, Fz = grad(F, p)
    Gx, Gy, Gz = grad(G, p)
    T = m.matrix([Fy*Gz - Fz*Gy, Fz*Gx - Fx*Gz, Fx*Gy - Fy*Gx])
    d = m.matrix([m.diff(lambda s: P(s)[i], t) for i in range(3)])
    cross = m.matrix([T[1]*d[2] - T[2]*d[1], T[2]*d[0] - T[0]*d[2], T[0]*d[1] - T[1]*d[0]])
    if m.norm(T) < 1e-6:
        return 'T⃗ = 0'
    return m.norm(cross)/(m.norm(T)*m.norm(d)) < 1e-20 or 'T⃗ is not along the curve'


check("F(x, y, z) = 0, G(x, y, z) = 0: T⃗ = {det[[F_y, F_z], [G_y, G_z]], det[[F_z, F_x], [G_z, G_x]], "
      "det[[F_x, F_y], [G_x, G_y]]}", tangent, samples=9)
