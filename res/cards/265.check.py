from cardcheck import *

# The right sides are differentiated by SymPy; domains keep clear of the poles.
derivative("(tg x)′ = sec²x", "tan(x)", "sec(x)**2", x=(-1.5, 1.5))
derivative("(sec x)′ = sec x·tg x", "sec(x)", "sec(x)*tan(x)", x=(-1.5, 1.5))
derivative("(csc x)′ = −csc x·ctg x", "csc(x)", "-csc(x)*cot(x)", x=(0.05, 3.1))
derivative("(aˣ)′ = aˣ ln a", "a**x", "a**x*log(a)", x=(-4, 4), a=(0.05, 9))
derivative("(ctg x)′ = −csc²x", "cot(x)", "-csc(x)**2", x=(0.05, 3.1))
derivative("(logₐx)′ = 1/(x ln a)", "log(x, a)", "1/(x*log(a))", x=(0.01, 20), a=(0.05, 9),
           where="Abs(a - 1) > 0.01")
derivative("(arcctg x)′ = −1/(1 + x²)", "acot(x)", "-1/(1 + x**2)", x=(-9, 9))
derivative("(arcsin x)′ = 1/√(1 − x²)", "asin(x)", "1/sqrt(1 - x**2)", x=(-0.999, 0.999))
derivative("(arccos x)′ = −1/√(1 − x²)", "acos(x)", "-1/sqrt(1 - x**2)", x=(-0.999, 0.999))
derivative("(arctg x)′ = 1/(1 + x²)", "atan(x)", "1/(1 + x**2)", x=(-9, 9))
