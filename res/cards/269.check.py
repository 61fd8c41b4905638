from cardcheck import *


def slope(F):
    return lambda x, a: mpmath.diff(lambda t: F(t, a), x)


antiderivative("∫√(x² + a²) dx = (x/2)√(x² + a²) + (a²/2) ln(x + √(x² + a²)) + C",
               "sqrt(x**2 + a**2)", "x/2*sqrt(x**2 + a**2) + a**2/2*log(x + sqrt(x**2 + a**2))",
               x=(-20, 20), a=(0.05, 9))
# Both branches |x| > a: below −a the argument of ln is negative, hence |·|
# (differentiated numerically, as SymPy cannot differentiate it).
same("∫√(x² − a²) dx = (x/2)√(x² − a²) − (a²/2) ln|x + √(x² − a²)| + C",
     slope(lambda x, a: x/2*mpmath.sqrt(x**2 - a**2)
           - a**2/2*mpmath.log(abs(x + mpmath.sqrt(x**2 - a**2)))),
     "sqrt(x**2 - a**2)", x=(-20, 20), a=(0.05, 9), where="Abs(x) > 1.001*a")
antiderivative("∫√(a² − x²) dx = (x/2)√(a² − x²) + (a²/2) arcsin(x/a) + C",
               "sqrt(a**2 - x**2)", "x/2*sqrt(a**2 - x**2) + a**2/2*asin(x/a)",
               x=(-9, 9), a=(0.05, 9), where="Abs(x) < 0.999*a")
