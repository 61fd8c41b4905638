from cardcheck import *


def slope(F):
    """The numerical derivative in x of F(x, ...): SymPy cannot differentiate |·| of a
    complex symbol, and the absolute values are what the sample points test."""
    return lambda x: mpmath.diff(F, x)


# Points in every quarter period, so the signs under |·| all occur.
x = (-6.2, 6.2)
near_pole = "(Abs(cos(x)) > 0.05) & (Abs(sin(x)) > 0.05)"
same("∫tg x dx = −ln|cos x| + C", slope(lambda t: -mpmath.log(abs(mpmath.cos(t)))), "tan(x)",
     x=x, where=near_pole)
same("∫ctg x dx = ln|sin x| + C", slope(lambda t: mpmath.log(abs(mpmath.sin(t)))), "cot(x)",
     x=x, where=near_pole)
same("∫sec x dx = ln|sec x + tg x| + C",
     slope(lambda t: mpmath.log(abs(mpmath.sec(t) + mpmath.tan(t)))), "sec(x)", x=x, where=near_pole)
same("∫csc x dx = ln|csc x − ctg x| + C",
     slope(lambda t: mpmath.log(abs(mpmath.csc(t) - mpmath.cot(t)))), "csc(x)", x=x, where=near_pole)
same("1/cos²x = sec²x", "1/cos(x)**2", "sec(x)**2", x=x, where=near_pole)
antiderivative("∫sec²x dx = tg x + C", "sec(x)**2", "tan(x)", x=x, where=near_pole)
same("1/sin²x = csc²x", "1/sin(x)**2", "csc(x)**2", x=x, where=near_pole)
antiderivative("∫csc²x dx = −ctg x + C", "csc(x)**2", "-cot(x)", x=x, where=near_pole)
antiderivative("∫sec x·tg x dx = sec x + C", "sec(x)*tan(x)", "sec(x)", x=x, where=near_pole)
