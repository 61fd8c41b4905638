from cardcheck import *

# Each centre is found by its own construction, then the vector condition
# must hold there (⇒) and fail at random other points of the plane (⇐:
# the condition fixes the point).


def triangle(rng):
    """A random triangle, not too flat and with no right angle."""
    while True:
        A, B, C = (numpy.array([rng.uniform(-5, 5), rng.uniform(-5, 5)]) for _ in range(3))
        a, b, c = numpy.linalg.norm(B - C), numpy.linalg.norm(C - A), numpy.linalg.norm(A - B)
        cross = (B - A)[0] * (C - A)[1] - (B - A)[1] * (C - A)[0]
        if abs(cross) > 2 and min(abs(a * a + b * b - c * c), abs(b * b + c * c - a * a), abs(c * c + a * a - b * b)) > 1:
            return A, B, C, a, b, c


def unit(v):
    return v / numpy.linalg.norm(v)


def meet(P, u, Q, v):
    """Where the lines P + s·u and Q + t·v cross."""
    s, _ = numpy.linalg.solve(numpy.column_stack([u, -v]), Q - P)
    return P + s * u


def angles(A, B, C):
    def at(P, Q, R):
        u, v = Q - P, R - P
        return abs(math.atan2(u[0] * v[1] - u[1] * v[0], numpy.dot(u, v)))
    return at(A, B, C), at(B, C, A), at(C, A, B)


def circumcentre(A, B, C):
    # weights sin 2A : sin 2B : sin 2C
    w = [math.sin(2 * t) for t in angles(A, B, C)]
    return (w[0] * A + w[1] * B + w[2] * C) / sum(w)


def centroid(A, B, C):
    return meet(A, (B + C) / 2 - A, B, (C + A) / 2 - B)   # two medians


def orthocentre(A, B, C):
    # weights tan A : tan B : tan C (no right angle)
    w = [math.tan(t) for t in angles(A, B, C)]
    return (w[0] * A + w[1] * B + w[2] * C) / sum(w)


def incentre(A, B, C):
    return meet(A, unit(B - A) + unit(C - A), B, unit(A - B) + unit(C - B))   # two angle bisectors


def excentre_A(A, B, C):
    # the bisector of angle A and the outer bisector at B
    return meet(A, unit(B - A) + unit(C - A), B, unit(A - B) - unit(C - B))


def centre(find, condition):
    def run(rng):
        A, B, C, a, b, c = triangle(rng)
        O = find(A, B, C)
        if not condition(A - O, B - O, C - O, a, b, c):
            return f'{find.__name__} {O} of {A}, {B}, {C} does not satisfy the condition'
        for _ in range(5):
            P = numpy.array([rng.uniform(-6, 6), rng.uniform(-6, 6)])
            if numpy.linalg.norm(P - O) > 0.1 and condition(A - P, B - P, C - P, a, b, c):
                return f'{P} satisfies the condition, but {find.__name__} is {O}'
        return True
    return run


def equal(*values):
    return all(abs(v - values[0]) < 1e-9 * max(1, abs(values[0])) for v in values)


def zero(v):
    return numpy.linalg.norm(v) < 1e-9


check("O为外心 ⇔ OA⃗² = OB⃗² = OC⃗²",
      centre(circumcentre, lambda OA, OB, OC, a, b, c: equal(OA @ OA, OB @ OB, OC @ OC)))
check("O为重心 ⇔ OA⃗ + OB⃗ + OC⃗ = 0⃗",
      centre(centroid, lambda OA, OB, OC, a, b, c: zero(OA + OB + OC)))
check("O为垂心 ⇔ OA⃗·OB⃗ = OB⃗·OC⃗ = OC⃗·OA⃗",
      centre(orthocentre, lambda OA, OB, OC, a, b, c: equal(OA @ OB, OB @ OC, OC @ OA)))
check("O为内心 ⇔ a·OA⃗ + b·OB⃗ + c·OC⃗ = 0⃗",
      centre(incentre, lambda OA, OB, OC, a, b, c: zero(a * OA + b * OB + c * OC)))
check("O为∠A的旁心 ⇔ a·OA⃗ = b·OB⃗ + c·OC⃗",
      centre(excentre_A, lambda OA, OB, OC, a, b, c: zero(a * OA - (b * OB + c * OC))))
