from cardcheck import *


def configuration(rng):
    """AA′ (length h) is the common perpendicular; b runs through A along u, a
    through A′ along v, ⟨u, v⟩ = β. E = A′ + s·v on a, F = A + t·u on b. All
    placed by a random rotation R."""
    q, _ = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    f, g, k = q[:, 0], q[:, 1], q[:, 2]
    h, beta = rng.uniform(0.2, 5), rng.uniform(0.05, math.pi - 0.05)
    u, v = f, math.cos(beta) * f + math.sin(beta) * g
    A = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    A2 = A + h * k
    s, t = rng.choice((-1, 1)) * rng.uniform(0.2, 5), rng.choice((-1, 1)) * rng.uniform(0.2, 5)
    E, F = A2 + s * v, A + t * u
    theta = min(beta, math.pi - beta)                 # the angle of the lines a and b
    phi = beta if s * t > 0 else math.pi - beta       # the dihedral angle E-AA′-F
    return dict(h=h, m=abs(s), n=abs(t), d=math.dist(E, F), theta=theta, phi=phi, E=E, A=A, A2=A2, F=F)


def one_of(rng):
    c = configuration(rng)
    h, m, n, d = c['h'], c['m'], c['n'], c['d']
    # − when E and F lie on the same side (φ = θ), + otherwise.
    sign = -1 if abs(c['phi'] - c['theta']) < 1e-12 else 1
    return (d, math.sqrt(h * h + m * m + n * n + sign * 2 * m * n * math.cos(c['theta'])))


def by_vectors(rng):
    c = configuration(rng)
    h, m, n, d = c['h'], c['m'], c['n'], c['d']
    ea, af = c['A2'] - c['E'], c['F'] - c['A']
    cos = ea @ af / (numpy.linalg.norm(ea) * numpy.linalg.norm(af))
    return (d, math.sqrt(h * h + m * m + n * n + 2 * m * n * cos))


def by_dihedral(rng):
    c = configuration(rng)
    h, m, n, d = c['h'], c['m'], c['n'], c['d']
    return (d, math.sqrt(h * h + m * m + n * n - 2 * m * n * math.cos(c['phi'])))


check("d = √(h² + m² + n² ∓ 2mn cos θ)", one_of, samples=12)
check("d = √(h² + m² + n² + 2mn cos⟨EA′⃗, AF⃗⟩)", by_vectors, samples=12)
check("d = √(h² + m² + n² − 2mn cos φ) (φ = E−AA′−F)", by_dihedral, samples=12)
