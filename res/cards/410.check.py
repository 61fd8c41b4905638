from cardcheck import *

# Random joint laws of (X, Y) on whole values. ρ_XY must agree in its two
# forms, lie in [−1, 1], and be ±1 when Y = aX + b (the sign of a).
m = mpmath


def joint(rng, slope=None):
    xs = [rng.randint(-6, 6) for _ in range(rng.randint(2, 8))]
    xs.append(xs[0] + 1)  # X not constant
    if slope:
        b = rng.randint(-5, 5)
        points = [(x, slope*x + b) for x in xs]
    else:
        points = [(x, rng.randint(-6, 6)) for x in xs]
        points.append((points[0][0], points[0][1] + 1))  # Y not constant
    raw = [rng.randint(1, 9) for _ in points]
    law = [(p, m.mpf(r)/sum(raw)) for p, r in zip(points, raw)]
    return lambda g: m.fsum(q*g(x, y) for (x, y), q in law)


def forms(E):
    ex, ey = E(lambda x, y: x), E(lambda x, y: y)
    dx, dy = E(lambda x, y: (x - ex)**2), E(lambda x, y: (y - ey)**2)
    cov = E(lambda x, y: (x - ex)*(y - ey))
    return cov/(m.sqrt(dx)*m.sqrt(dy)), E(lambda x, y: (x - ex)*(y - ey)/(m.sqrt(dx)*m.sqrt(dy)))


def agree(rng):
    rho, other = forms(joint(rng))
    if abs(rho) > 1 + 1e-20:
        return f'|ρ| = {rho} > 1'
    return rho, other


def linear(rng):
    a = rng.choice([-3, -2, -1, 1, 2, 3])
    rho, other = forms(joint(rng, slope=a))
    return rho, (1 if a > 0 else -1)


check("ρ_XY = cov(X, Y)/(√D(X)√D(Y)) = E((X − E(X))(Y − E(Y))/(√D(X)√D(Y)))", agree, samples=16)
check("ρ_XY = cov(X, Y)/(√D(X)√D(Y)) (Y = aX + b: ρ_XY = ±1)", linear, samples=16)
