from cardcheck import *


def chord(rng):
    """A line y = kx + b of inclination α through a point inside an ellipse
    x²/p² + y²/q² = 1, its chord ends A, B, and |AB| found along the line."""
    p, q = rng.uniform(1, 5), rng.uniform(1, 5)
    x0, y0 = rng.uniform(-0.6, 0.6) * p, rng.uniform(-0.6, 0.6) * q
    alpha = rng.choice((rng.uniform(0.1, 1.47), rng.uniform(1.67, 3.04)))
    k, b = math.tan(alpha), y0 - math.tan(alpha) * x0
    # Eliminating y: (q² + p²k²)x² + 2p²kb·x + p²(b² − q²) = 0, Δ > 0.
    x1, x2 = numpy.roots([q * q + p * p * k * k, 2 * p * p * k * b, p * p * (b * b - q * q)]).real
    y1, y2 = k * x1 + b, k * x2 + b
    # Along the line (x₀ + t cos α, y₀ + t sin α): t² (cos²α/p² + sin²α/q²) + 2t(...) + ... = 0.
    ca, sa = math.cos(alpha), math.sin(alpha)
    t1, t2 = numpy.roots([ca * ca / p**2 + sa * sa / q**2, 2 * (x0 * ca / p**2 + y0 * sa / q**2),
                          x0 * x0 / p**2 + y0 * y0 / q**2 - 1]).real
    return dict(x1=x1, y1=y1, x2=x2, y2=y2, k=k, alpha=alpha), abs(t1 - t2)


def length(formula):
    def test(rng):
        v, found = chord(rng)
        return (formula(**v), found)
    return test


check("|AB| = √((x₁ − x₂)² + (y₁ − y₂)²)",
      length(lambda x1, y1, x2, y2, k, alpha: math.sqrt((x1 - x2)**2 + (y1 - y2)**2)))
check("|AB| = √((1 + k²)(x₂ − x₁)²)", length(lambda x1, y1, x2, y2, k, alpha: math.sqrt((1 + k * k) * (x2 - x1)**2)))
check("|AB| = |x₁ − x₂|√(1 + tan²α)",
      length(lambda x1, y1, x2, y2, k, alpha: abs(x1 - x2) * math.sqrt(1 + math.tan(alpha)**2)))
check("|AB| = |y₁ − y₂|√(1 + cot²α)",
      length(lambda x1, y1, x2, y2, k, alpha: abs(y1 - y2) * math.sqrt(1 + 1 / math.tan(alpha)**2)))
