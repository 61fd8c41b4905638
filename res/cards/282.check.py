from cardcheck import *

# The total differential is the linear part of the change: along the line
# (x + t·dx, y + t·dy) the rate of change at t = 0 must be dz. Rates and
# partial derivatives are both taken numerically.
m = mpmath


def partial(f, point, k):
    return m.diff(f, point, tuple(int(i == k) for i in range(len(point))))


def total_differential(functions):
    def test(rng):
        f = rng.choice(functions)
        n = f.__code__.co_argcount
        point = [m.mpf(rng.uniform(-2, 2)) for _ in range(n)]
        step = [m.mpf(rng.uniform(-3, 3)) for _ in range(n)]
        rate = m.diff(lambda s: f(*[p + s*d for p, d in zip(point, step)]), 0)
        return rate, sum(partial(f, point, k)*d for k, d in enumerate(step))
    return test


check("dz = (∂z/∂x)dx + (∂z/∂y)dy",
      total_differential([lambda x, y: m.sin(x)*m.exp(y), lambda x, y: x**3*y - 2*x*y**2,
                          lambda x, y: m.log(1 + x**2 + y**2), lambda x, y: m.atan(x*y) + m.cos(x - 2*y)]))
check("du = (∂u/∂x)dx + (∂u/∂y)dy + (∂u/∂z)dz",
      total_differential([lambda x, y, z: x*y*z + m.sin(z), lambda x, y, z: m.exp(x - y)*m.cos(z),
                          lambda x, y, z: m.sqrt(1 + x**2 + y**2 + z**2), lambda x, y, z: x**2*y - z**3*x]))


def approximation(rng):
    """z = A sin(px + qy + c): Taylor's remainder of Δz − dz is at most
    ½|A|(|pΔx| + |qΔy|)², which vanishes to second order."""
    A, p, q, c = (rng.uniform(-3, 3) for _ in range(4))
    x, y = rng.uniform(-3, 3), rng.uniform(-3, 3)
    size = 10**rng.uniform(-6, -1)
    dx, dy = size*rng.uniform(-1, 1), size*rng.uniform(-1, 1)
    z = lambda x, y: A*m.sin(p*x + q*y + c)
    fx, fy = A*p*m.cos(p*x + q*y + c), A*q*m.cos(p*x + q*y + c)
    gap = abs(z(x + dx, y + dy) - z(x, y) - (fx*dx + fy*dy))
    bound = abs(A)*(abs(p*dx) + abs(q*dy))**2/2
    return gap <= bound*(1 + 1e-9) + 1e-25 or f'Δz − dz = {m.nstr(gap, 5)} above {m.nstr(bound, 5)}'


check("Δz ≈ dz = f_x(x, y)Δx + f_y(x, y)Δy", approximation, samples=12)
