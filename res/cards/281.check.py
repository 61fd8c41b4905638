from cardcheck import *

# yₖ = f(xₖ) at xₖ = a + k(b − a)/n. Each rule must be exact where its error
# term vanishes (constants; straight lines; cubics) and keep within its
# error bound for f = e^(cx):
#   rectangles (b − a)h·max|f′|/2, trapezoids (b − a)h²·max|f″|/12,
#   parabolas (b − a)h⁴·max|f⁗|/180, with h = (b − a)/n.


def rectangles(y, a, b, n):
    return (b - a)/n*sum(y[:n])


def trapezoids(y, a, b, n):
    return (b - a)/n*((y[0] + y[n])/2 + sum(y[1:n]))


def parabolas(y, a, b, n):
    return (b - a)/(3*n)*((y[0] + y[n]) + 2*sum(y[2:n - 1:2]) + 4*sum(y[1:n:2]))


def case(rng, rule, degree, even):
    """A random polynomial of the given degree on a random [a, b]: the rule
    against the exact integral."""
    c = [mpmath.mpf(rng.uniform(-3, 3)) for _ in range(degree + 1)]
    a = mpmath.mpf(rng.uniform(-3, 3))
    b = a + rng.uniform(0.1, 4)
    n = 2*rng.randint(1, 10) if even else rng.randint(1, 20)
    f = lambda x: mpmath.polyval(c, x)
    primitive = [ck/(degree + 1 - k) for k, ck in enumerate(c)] + [0]
    exact = mpmath.polyval(primitive, b) - mpmath.polyval(primitive, a)
    return rule([f(a + k*(b - a)/n) for k in range(n + 1)], a, b, n), exact


def within_bound(rng, rule, order, divisor, even):
    c = rng.choice([-1, 1])*rng.uniform(0.2, 2)
    a = rng.uniform(-2, 2)
    b = a + rng.uniform(0.5, 3)
    n = 2*rng.randint(2, 20) if even else rng.randint(2, 40)
    h = (b - a)/n
    y = [mpmath.exp(c*(a + k*h)) for k in range(n + 1)]
    exact = (mpmath.exp(c*b) - mpmath.exp(c*a))/c
    bound = (b - a)*h**order*abs(c)**order*mpmath.exp(max(c*a, c*b))/divisor
    error = abs(rule(y, a, b, n) - exact)
    # The bound is nearly reached: a rule off by a factor would leave it.
    return error <= bound or f'error {mpmath.nstr(error, 5)} above the bound {mpmath.nstr(bound, 5)} (n={n})'


rules = [("矩形法: ∫ₐᵇ f(x)dx ≈ ((b − a)/n)(y₀ + y₁ + ⋯ + yₙ₋₁)", rectangles, 0, 1, 2, False),
         ("梯形法: ∫ₐᵇ f(x)dx ≈ ((b − a)/n)[½(y₀ + yₙ) + y₁ + ⋯ + yₙ₋₁]", trapezoids, 1, 2, 12, False),
         ("抛物线法 (n 为偶数): ∫ₐᵇ f(x)dx ≈ ((b − a)/(3n))[(y₀ + yₙ) + 2(y₂ + y₄ + ⋯ + yₙ₋₂) "
          "+ 4(y₁ + y₃ + ⋯ + yₙ₋₁)]", parabolas, 3, 4, 180, True)]
for text, rule, degree, order, divisor, even in rules:
    check(text + f" (exact for degree {degree})",
          lambda rng, rule=rule, degree=degree, even=even: case(rng, rule, degree, even))
    check(text + " (error bound)",
          lambda rng, rule=rule, order=order, divisor=divisor, even=even:
          within_bound(rng, rule, order, divisor, even))
