from cardcheck import *
from linear import rotation


def cross_by_determinant(a, b):
    """det[[i, j, k], [a], [b]]: each unit vector put in the first row in turn."""
    return numpy.array([numpy.linalg.det(numpy.array([unit, a, b])) for unit in numpy.eye(3)])


def vector_product(rng):
    """a⃗ and b⃗ at the angle θ in the plane of e₁, e₂: a⃗ × b⃗ must be
    |a⃗||b⃗| sin θ along e₃, the third vector of the right-handed frame."""
    e1, e2, e3 = rotation(rng).T
    la, lb, theta = rng.uniform(0, 6), rng.uniform(0, 6), rng.uniform(0, math.pi)
    a, b = la*e1, lb*(math.cos(theta)*e1 + math.sin(theta)*e2)
    return cross_by_determinant(a, b), la*lb*math.sin(theta)*e3


check("c⃗ = a⃗ × b⃗ = det[[i⃗, j⃗, k⃗], [a_x, a_y, a_z], [b_x, b_y, b_z]]", vector_product)


def length(rng):
    e1, e2, _ = rotation(rng).T
    la, lb, theta = rng.uniform(0, 6), rng.uniform(0, 6), rng.uniform(0, math.pi)
    c = cross_by_determinant(la*e1, lb*(math.cos(theta)*e1 + math.sin(theta)*e2))
    return float(numpy.linalg.norm(c)), la*lb*math.sin(theta)


check("|c⃗| = |a⃗|·|b⃗| sin θ", length)


def mixed_product(rng):
    """c⃗ at the angle α to a⃗ × b⃗ (a direction built from the frame, not from
    the product): [a⃗b⃗c⃗] is then |a⃗ × b⃗||c⃗| cos α, and a⃗ × b⃗ has the length
    |a⃗||b⃗| sin θ."""
    e1, e2, e3 = rotation(rng).T
    la, lb, lc = rng.uniform(0, 6), rng.uniform(0, 6), rng.uniform(0, 6)
    theta, alpha, beta = rng.uniform(0, math.pi), rng.uniform(0, math.pi), rng.uniform(0, 2*math.pi)
    a, b = la*e1, lb*(math.cos(theta)*e1 + math.sin(theta)*e2)
    c = lc*(math.cos(alpha)*e3 + math.sin(alpha)*(math.cos(beta)*e1 + math.sin(beta)*e2))
    triple = numpy.dot(cross_by_determinant(a, b), c)
    det = numpy.linalg.det(numpy.array([a, b, c]))
    return numpy.array([triple, det]), numpy.array([1, 1])*la*lb*math.sin(theta)*lc*math.cos(alpha)


check("[a⃗b⃗c⃗] = (a⃗ × b⃗)·c⃗ = det[[a_x, a_y, a_z], [b_x, b_y, b_z], [c_x, c_y, c_z]] = |a⃗ × b⃗|·|c⃗| cos α",
      mixed_product)
