"""Triangles with random vertices in mpmath's precision, their sides and
angles measured from the vertices, for the cards on the laws of the
triangle (which they then meet to 1e−20)."""

import mpmath


def triangle(rng):
    """Random vertices of a triangle that is not too flat."""
    while True:
        P = [(mpmath.mpf(rng.uniform(-5, 5)), mpmath.mpf(rng.uniform(-5, 5))) for _ in range(3)]
        (x1, y1), (x2, y2), (x3, y3) = P
        if abs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) > 1:
            return P


def side(P, Q):
    """The length of PQ."""
    return mpmath.hypot(P[0] - Q[0], P[1] - Q[1])


def angle(P, Q, R):
    """The angle at P between PQ and PR, from the cross and dot products."""
    u, v = (Q[0] - P[0], Q[1] - P[1]), (R[0] - P[0], R[1] - P[1])
    return abs(mpmath.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]))
