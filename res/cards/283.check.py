from cardcheck import *

# Each chain rule against numerical differentiation of the composite
# function; the partial derivatives on the right are numerical too.
m = mpmath
outer = [lambda u, v: u**2*v + m.sin(v), lambda u, v: m.exp(u)*m.cos(v),
         lambda u, v: m.log(1 + u**2 + v**2), lambda u, v: u*v**3 - u**3]


def one_variable(rng):
    f = rng.choice(outer)
    u = rng.choice([m.sin, lambda t: t**3 - t, lambda t: m.exp(t/2)])
    v = rng.choice([lambda t: t**2, lambda t: m.cos(3*t), lambda t: 1/(1 + t**2)])
    t = m.mpf(rng.uniform(-1.5, 1.5))
    z_u = m.diff(lambda s: f(s, v(t)), u(t))
    z_v = m.diff(lambda s: f(u(t), s), v(t))
    return m.diff(lambda s: f(u(s), v(s)), t), z_u*m.diff(u, t) + z_v*m.diff(v, t)


check("z = f[u(t), v(t)]: dz/dt = (∂z/∂u)·(du/dt) + (∂z/∂v)·(dv/dt)", one_variable, samples=12)

inner_u = [lambda x, y: x*y, lambda x, y: m.sin(x) + y**2, lambda x, y: m.exp(x - y)]
inner_v = [lambda x, y: x - y**3, lambda x, y: m.cos(x*y), lambda x, y: x**2 + y]


def two_variables(rng):
    f, u, v = rng.choice(outer), rng.choice(inner_u), rng.choice(inner_v)
    x, y = m.mpf(rng.uniform(-1.5, 1.5)), m.mpf(rng.uniform(-1.5, 1.5))
    z_u = m.diff(lambda s: f(s, v(x, y)), u(x, y))
    z_v = m.diff(lambda s: f(u(x, y), s), v(x, y))
    u_x, v_x = m.diff(lambda s: u(s, y), x), m.diff(lambda s: v(s, y), x)
    return m.diff(lambda s: f(u(s, y), v(s, y)), x), z_u*u_x + z_v*v_x


check("z = f[u(x, y), v(x, y)]: ∂z/∂x = (∂z/∂u)·(∂u/∂x) + (∂z/∂v)·(∂v/∂x)", two_variables, samples=12)


def differential(functions):
    """Along (x + s·dx, y + s·dy) the rate of change at s = 0 is the differential."""
    def test(rng):
        g = rng.choice(functions)
        x, y = m.mpf(rng.uniform(-1.5, 1.5)), m.mpf(rng.uniform(-1.5, 1.5))
        dx, dy = m.mpf(rng.uniform(-3, 3)), m.mpf(rng.uniform(-3, 3))
        g_x, g_y = m.diff(g, (x, y), (1, 0)), m.diff(g, (x, y), (0, 1))
        return m.diff(lambda s: g(x + s*dx, y + s*dy), 0), g_x*dx + g_y*dy
    return test


check("u = u(x, y): du = (∂u/∂x)dx + (∂u/∂y)dy", differential(inner_u))
check("v = v(x, y): dv = (∂v/∂x)dx + (∂v/∂y)dy", differential(inner_v))
