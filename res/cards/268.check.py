from cardcheck import *


def ln_abs_slope(s):
    """d/dx ln|x + √(x² + s·a²)|, numerically: x < −a makes the argument negative."""
    return lambda x, a: mpmath.diff(lambda t: mpmath.log(abs(t + mpmath.sqrt(t**2 + s*a**2))), x)


antiderivative("∫dx/√(a² − x²) = arcsin(x/a) + C", "1/sqrt(a**2 - x**2)", "asin(x/a)",
               x=(-9, 9), a=(0.05, 9), where="Abs(x) < 0.999*a")
same("∫dx/√(x² + a²) = ln|x + √(x² + a²)| + C", ln_abs_slope(1), "1/sqrt(x**2 + a**2)",
     x=(-20, 20), a=(0.05, 9))
same("∫dx/√(x² − a²) = ln|x + √(x² − a²)| + C", ln_abs_slope(-1), "1/sqrt(x**2 - a**2)",
     x=(-20, 20), a=(0.05, 9), where="Abs(x) > 1.001*a")


def quarter(power, fn):
    return mpmath.quad(lambda x: fn(x)**power, [0, mpmath.pi/2])


def reduction(rng):
    n = rng.randint(2, 15)
    sin_n, cos_n = quarter(n, mpmath.sin), quarter(n, mpmath.cos)
    i_n2 = quarter(n - 2, mpmath.sin)
    if abs(sin_n - cos_n) > 1e-20:
        return f'n={n}: ∫sinⁿ = {sin_n}, ∫cosⁿ = {cos_n}'
    return sin_n, (n - 1)*i_n2/n


check("Iₙ = ∫₀^(π/2) sinⁿx dx = ∫₀^(π/2) cosⁿx dx = ((n − 1)/n) Iₙ₋₂", reduction, samples=6)
