"""Smooth functions and surfaces in mpmath's precision for the cards on
partial derivatives and surfaces, which are checked at random points of
them."""

import mpmath as m

# f(x, y), smooth everywhere.
FUNCTIONS = [lambda x, y: m.sin(x)*m.exp(y), lambda x, y: x**3*y - 2*x*y**2,
             lambda x, y: m.log(1 + x**2 + y**2), lambda x, y: m.atan(x*y) + m.cos(x - 2*y)]

# Surfaces F(x, y, z) = 0, each with a parametrisation P(u, v) of it (for
# u in (0, π), v any).
SURFACES = [
    # sphere of radius 2
    (lambda x, y, z: x**2 + y**2 + z**2 - 4,
     lambda u, v: [2*m.sin(u)*m.cos(v), 2*m.sin(u)*m.sin(v), 2*m.cos(u)]),
    # ellipsoid with the half axes 1, 2, 3
    (lambda x, y, z: x**2 + y**2/4 + z**2/9 - 1,
     lambda u, v: [m.sin(u)*m.cos(v), 2*m.sin(u)*m.sin(v), 3*m.cos(u)]),
    # the graph z = uv − sin u
    (lambda x, y, z: z - x*y + m.sin(x), lambda u, v: [u, v, u*v - m.sin(u)]),
    # torus with the radii 3 and 1
    (lambda x, y, z: (m.sqrt(x**2 + y**2) - 3)**2 + z**2 - 1,
     lambda u, v: [(3 + m.cos(u))*m.cos(v), (3 + m.cos(u))*m.sin(v), m.sin(u)]),
]
