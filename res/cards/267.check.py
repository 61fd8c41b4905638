from cardcheck import *


def slope(F):
    """The numerical derivative in x of F(x, a): the absolute values under ln are
    what the sample points test, and SymPy cannot differentiate them."""
    return lambda x, a: mpmath.diff(lambda t: F(t, a), x)


def ln_abs(v):
    return mpmath.log(abs(v))


antiderivative("∫dx/(a² + x²) = (1/a) arctg(x/a) + C", "1/(a**2 + x**2)", "atan(x/a)/a",
               x=(-20, 20), a=(0.05, 9))
# x ranges over both sides of ±a: inside (−a, a) and beyond it, where the
# quotients under ln are negative.
beside_poles = "Abs(Abs(x) - a) > 0.01"
same("∫dx/(x² − a²) = (1/(2a)) ln|(x − a)/(x + a)| + C",
     slope(lambda x, a: ln_abs((x - a)/(x + a))/(2*a)), "1/(x**2 - a**2)",
     x=(-20, 20), a=(0.05, 9), where=beside_poles)
same("∫dx/(a² − x²) = (1/(2a)) ln|(a + x)/(a − x)| + C",
     slope(lambda x, a: ln_abs((a + x)/(a - x))/(2*a)), "1/(a**2 - x**2)",
     x=(-20, 20), a=(0.05, 9), where=beside_poles)
antiderivative("∫csc x·ctg x dx = −csc x + C", "csc(x)*cot(x)", "-csc(x)", x=(-6.2, 6.2),
               where="Abs(sin(x)) > 0.05")
antiderivative("∫aˣ dx = aˣ/ln a + C", "a**x", "a**x/log(a)", x=(-4, 4), a=(0.05, 9),
               where="Abs(a - 1) > 0.01")
antiderivative("∫sh x dx = ch x + C", "sinh(x)", "cosh(x)", x=(-6, 6))
antiderivative("∫ch x dx = sh x + C", "cosh(x)", "sinh(x)", x=(-6, 6))
