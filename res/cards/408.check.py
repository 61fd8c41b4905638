from cardcheck import *
from quadrature import composite

# (X, Y) two-dimensional normal: X = μ₁ + σ₁Z₁, Y = μ₂ + σ₂(ρZ₁ + √(1 − ρ²)Z₂)
# with Z₁, Z₂ independent N(0, 1), whose moments E(Zⁿ) are (n − 1)!! for
# even n and 0 for odd n. Expanding the powers in Z₁, Z₂ gives the mixed
# moments without integrating; the card's expressions are integrated against
# the density by composite Gauss–Legendre quadrature over μᵢ ± 13σᵢ.


def z_moment(n):
    return 0 if n % 2 else math.prod(range(n - 1, 0, -2))


def expanded(c1, a1, c2, a2, b2, k, l):
    """E((c1 + a1Z₁)ᵏ(c2 + a2Z₁ + b2Z₂)ˡ) by the binomial theorem."""
    total = 0
    for i in range(k + 1):          # Z₁ⁱ from the first factor
        for j in range(l + 1):      # (a2Z₁ + b2Z₂)ʲ from the second
            for q in range(j + 1):  # Z₁^q Z₂^(j−q) inside it
                total += (math.comb(k, i)*c1**(k - i)*a1**i * math.comb(l, j)*c2**(l - j)
                          * math.comb(j, q)*a2**q*b2**(j - q) * z_moment(i + q)*z_moment(j - q))
    return total


def setting(rng):
    m1, m2 = rng.uniform(-2, 2), rng.uniform(-2, 2)
    s1, s2 = rng.uniform(0.3, 2), rng.uniform(0.3, 2)
    r = rng.uniform(-0.8, 0.8)
    k, l = rng.randint(0, 4), rng.randint(0, 4)
    x, wx = composite(16, m1 - 13*s1, m1 + 13*s1, 8)
    y, wy = composite(16, m2 - 13*s2, m2 + 13*s2, 8)
    X, Y = x[:, None], y[None, :]
    f = 1/(2*math.pi*s1*s2*math.sqrt(1 - r**2))*numpy.exp(
        -1/(2*(1 - r**2))*((X - m1)**2/s1**2 - 2*r*(X - m1)*(Y - m2)/(s1*s2) + (Y - m2)**2/s2**2))
    E = lambda g: (g(X, Y)*f*wx[:, None]*wy[None, :]).sum()
    return (m1, m2, s1, s2, r, k, l), E


def origin(rng):
    (m1, m2, s1, s2, r, k, l), E = setting(rng)
    return E(lambda x, y: x**k*y**l), expanded(m1, s1, m2, s2*r, s2*math.sqrt(1 - r*r), k, l)


def central(rng):
    (m1, m2, s1, s2, r, k, l), E = setting(rng)
    ex, ey = E(lambda x, y: x), E(lambda x, y: y)
    return E(lambda x, y: (x - ex)**k*(y - ey)**l), expanded(0, s1, 0, s2*r, s2*math.sqrt(1 - r*r), k, l)


check("X, Y的k+l阶混合原点矩: E(XᵏYˡ)", origin)
check("X, Y的k+l阶混合中心矩: E((X − E(X))ᵏ(Y − E(Y))ˡ)", central)
