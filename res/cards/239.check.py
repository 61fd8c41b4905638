from cardcheck import *


def prism(n):
    return [list(range(n))[::-1], list(range(n, 2 * n))] + \
        [[i, (i + 1) % n, n + (i + 1) % n, n + i] for i in range(n)]


def antiprism(n):
    return [list(range(n))[::-1], list(range(n, 2 * n))] + \
        [[i, (i + 1) % n, n + i] for i in range(n)] + [[(i + 1) % n, n + (i + 1) % n, n + i] for i in range(n)]


def pyramid(n):
    return [list(range(n))[::-1]] + [[i, (i + 1) % n, n] for i in range(n)]


def bipyramid(n):
    return [[i, (i + 1) % n, n] for i in range(n)] + [[(i + 1) % n, i, n + 1] for i in range(n)]


def stacked(rng):
    """A tetrahedron with pyramids raised on random faces, again and again."""
    faces = [[0, 1, 2], [0, 3, 1], [1, 3, 2], [2, 3, 0]]
    for v in range(4, 4 + rng.randint(1, 12)):
        a, b, c = faces.pop(rng.randrange(len(faces)))
        faces += [[a, b, v], [b, c, v], [c, a, v]]
    return faces


def solid(rng):
    return rng.choice((prism, antiprism, pyramid, bipyramid))(rng.randint(3, 9)) if rng.random() < 0.75 \
        else stacked(rng)


def counts(faces):
    vertices = {v for f in faces for v in f}
    edges = {frozenset((f[i], f[(i + 1) % len(f)])) for f in faces for i in range(len(f))}
    return len(vertices), len(edges), len(faces), edges


def euler(rng):
    V, E, F, _ = counts(solid(rng))
    return (V + F - E, 2)


def half_sides(rng):
    faces = solid(rng)
    V, E, F, _ = counts(faces)
    if E * 2 != sum(len(f) for f in faces):
        return f'E = {E}, sides {sum(len(f) for f in faces)}'
    # All faces n-gons: bipyramids and stacked solids (n = 3), the cube (n = 4).
    faces = rng.choice((bipyramid(rng.randint(3, 9)), stacked(rng), prism(4)))
    V, E, F, _ = counts(faces)
    return (E, len(faces[0]) * F / 2)


def vertex_degree(rng):
    # m edges at every vertex: prisms (m = 3), antiprisms and the octahedron (m = 4), the tetrahedron.
    faces = rng.choice((prism(rng.randint(3, 9)), antiprism(rng.randint(3, 9)), bipyramid(4), pyramid(3)))
    V, E, F, edges = counts(faces)
    degrees = {sum(v in e for e in edges) for v in range(V)}
    if len(degrees) != 1:
        return f'degrees {degrees}'
    return (E, degrees.pop() * V / 2)


check("V + F − E = 2（简单多面体）", euler, samples=16)
check("(1) E 等于各面多边形边数之和的一半；每个面都是 n 边形时 E = nF/2", half_sides)
check("(2) 每个顶点引出 m 条棱时 E = mV/2", vertex_degree)
