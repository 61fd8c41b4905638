"""Figures drawn at random and measured from their corners, for the
cards on lengths, areas and volumes: polygons in the plane (a round
figure as one of many corners), and closed surfaces of triangles or of
polygons in space."""

import math

import numpy


# --- in the plane ------------------------------------------------------------

def placed(rng, corners):
    """The corners turned through a random angle and moved to a random place."""
    t = rng.uniform(0, 2 * math.pi)
    turn = numpy.array([[math.cos(t), -math.sin(t)], [math.sin(t), math.cos(t)]])
    return numpy.array(corners, dtype=float) @ turn.T + [rng.uniform(-10, 10), rng.uniform(-10, 10)]


def perimeter(P):
    """The length round the closed polygon P (its corners in order)."""
    return sum(numpy.linalg.norm(P - numpy.roll(P, -1, axis=0), axis=1))


def shoelace(P):
    """The area inside the closed polygon P (its corners in order)."""
    x, y = (P - P[0]).T
    return abs(numpy.dot(x, numpy.roll(y, -1)) - numpy.dot(y, numpy.roll(x, -1))) / 2


def length(P):
    """The length of the open line through the points P in order."""
    return numpy.linalg.norm(numpy.diff(P, axis=0), axis=1).sum()


def distance_to_line(X, P, Q):
    """From X to the line PQ, along the perpendicular through X's foot."""
    foot = P + numpy.dot(X - P, Q - P) / numpy.dot(Q - P, Q - P) * (Q - P)
    return numpy.linalg.norm(X - foot)


def triangle(rng):
    """Random corners A, B, C (not nearly in a line); the sides a = BC,
    b = CA, c = AB and the angles at the corners, measured from the corners."""
    while True:
        A, B, C = (numpy.array([rng.uniform(-10, 10), rng.uniform(-10, 10)]) for _ in range(3))
        if abs(numpy.cross(B - A, C - A)) > 1:
            break

    def angle(P, Q, R):
        """The angle at P between PQ and PR."""
        u, v = Q - P, R - P
        return abs(math.atan2(numpy.cross(u, v), numpy.dot(u, v)))
    sides = [numpy.linalg.norm(C - B), numpy.linalg.norm(A - C), numpy.linalg.norm(B - A)]
    angles = [angle(A, B, C), angle(B, C, A), angle(C, A, B)]
    return (A, B, C), sides, angles


def arc(rng, pieces=5000):
    """An arc of n° on a circle of radius R round the origin, drawn as a
    line of many short chords: (n, R, its points)."""
    n, R = rng.uniform(1, 360), rng.uniform(0.5, 20)
    t = numpy.radians(numpy.linspace(0, n, pieces + 1))
    return n, R, numpy.column_stack([R * numpy.cos(t), R * numpy.sin(t)])


def near(got, *wanted, tolerance):
    """got within `tolerance` of each of `wanted`, relative to it: a round
    figure drawn with many corners or chords falls a little short of the
    curve, so a measure of it can only come near the formula's value."""
    return (all(abs(got - w) <= tolerance * abs(w) for w in wanted)
            or f'{got} ≠ ' + ' = '.join(str(w) for w in wanted))


# --- in space ------------------------------------------------------------------

def turned(rng):
    """Three perpendicular unit vectors in a random direction."""
    q, _ = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    return q.T


def area(triangles):
    """The total area of triangles given by their corners (n × 3 × 3)."""
    T = numpy.asarray(triangles)
    return numpy.linalg.norm(numpy.cross(T[:, 1] - T[:, 0], T[:, 2] - T[:, 0]), axis=1).sum() / 2


def volume(triangles):
    """The volume inside a closed surface of triangles whose corners all run
    the same way round seen from outside (divergence theorem)."""
    T = numpy.asarray(triangles)
    return abs(numpy.einsum('ij,ij->i', T[:, 0], numpy.cross(T[:, 1], T[:, 2])).sum()) / 6


def signed_volume(faces):
    """The volume of a closed polyhedron whose faces (lists of corners) all
    run counterclockwise seen from outside, by fans of signed tetrahedra:
    negative if they run the other way."""
    total = 0.0
    for face in faces:
        for i in range(1, len(face) - 1):
            total += numpy.linalg.det(numpy.array([face[0], face[i], face[i + 1]])) / 6
    return total


def star(rng):
    """A polygon of 3 to 7 corners in z = 0, star-shaped about the origin,
    its corners counterclockwise."""
    k = rng.randint(3, 7)
    angles = [2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / k for i in range(k)]
    return [numpy.array([r * math.cos(t), r * math.sin(t), 0.0]) for t in angles for r in [rng.uniform(1, 3)]]


def box(rng, long, wide, high):
    """A box with edges long, wide, high in a random position: its surface
    as triangles, and its edges as measured from its corners."""
    u, v, w = turned(rng)
    o = numpy.array([rng.uniform(-10, 10) for _ in range(3)])
    c = {(i, j, k): o + i * long * u + j * wide * v + k * high * w
         for i in (0, 1) for j in (0, 1) for k in (0, 1)}
    faces = [[(0, 0, 0), (0, 1, 0), (1, 1, 0), (1, 0, 0)], [(0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)],
             [(0, 0, 0), (1, 0, 0), (1, 0, 1), (0, 0, 1)], [(0, 1, 0), (0, 1, 1), (1, 1, 1), (1, 1, 0)],
             [(0, 0, 0), (0, 0, 1), (0, 1, 1), (0, 1, 0)], [(1, 0, 0), (1, 1, 0), (1, 1, 1), (1, 0, 1)]]
    triangles = [[c[f[0]], c[f[i]], c[f[i + 1]]] for f in faces for i in (1, 2)]
    edges = [numpy.linalg.norm(c[e] - c[0, 0, 0]) for e in [(1, 0, 0), (0, 1, 0), (0, 0, 1)]]
    return triangles, edges


def round_solid(rng, top, corners=1500):
    """A cylinder (top='flat') or cone (top='point') in a random position,
    its round base a polygon of many corners, its surface triangles:
    returns the triangles of the base, of the side and of the top (none
    for a cone, whose side triangles all end in the apex), and the base's
    corners."""
    u, v, w = turned(rng)
    r, h = rng.uniform(0.5, 20), rng.uniform(0.5, 20)
    o = numpy.array([rng.uniform(-10, 10) for _ in range(3)])
    t = numpy.arange(corners) * (2 * math.pi / corners)
    B = o + r * numpy.outer(numpy.cos(t), u) + r * numpy.outer(numpy.sin(t), v)
    B1 = numpy.roll(B, -1, axis=0)

    def fan(ring):
        return numpy.stack([numpy.broadcast_to(ring[0], ring[1:-1].shape), ring[1:-1], ring[2:]], axis=1)
    base = fan(B[::-1])
    if top == 'flat':
        T, T1 = B + h * w, B1 + h * w
        side = numpy.concatenate([numpy.stack([B, B1, T1], axis=1), numpy.stack([B, T1, T], axis=1)])
        lid = fan(T)
    else:
        apex = numpy.broadcast_to(o + h * w, B.shape)
        side, lid = numpy.stack([B, B1, apex], axis=1), numpy.empty((0, 3, 3))
    return base, side, lid, B


def measured(B, X):
    """Of a base ring B: its centre, radius, perimeter, and the distance
    of the point X from its plane."""
    centre = B.mean(axis=0)
    n = len(B)
    normal = numpy.cross(B[n // 3] - B[0], B[2 * n // 3] - B[0])
    height = abs(numpy.dot(X - B[0], normal)) / numpy.linalg.norm(normal)
    rim = numpy.linalg.norm(B - numpy.roll(B, -1, axis=0), axis=1).sum()
    return centre, numpy.linalg.norm(B[0] - centre), rim, height
