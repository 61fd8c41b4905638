from cardcheck import *

# P(x) = p + qx + r cos x, Q(x) = a + bx + c sin 2x; the integrals in the
# solution formula are taken from 0 to x (the constant C takes up the rest).
P = "(p + q*x + r*cos(x))"
INT_P = "(p*x + q*x**2/2 + r*sin(x))"
Y0 = f"C*exp(-{INT_P})"
Y = f"(Integral((a + b*t + c*sin(2*t))*exp({INT_P.replace('x', 't')}), (t, 0, x)) + C)*exp(-{INT_P})"
COEFFICIENTS = dict(p=(-2, 2), q=(-1, 1), r=(-2, 2), C=(-3, 3))

derivative("Q(x) = 0: y = Ce^(−∫P(x)dx) solves dy/dx + P(x)y = 0", Y0, f"-{P}*{Y0}", x=(-2, 2), **COEFFICIENTS)
derivative("Q(x) ≠ 0: y = (∫Q(x)e^(∫P(x)dx) dx + C)e^(−∫P(x)dx) solves dy/dx + P(x)y = Q(x)",
           Y, f"(a + b*x + c*sin(2*x)) - {P}*{Y}", x=(-2, 2), a=(-3, 3), b=(-2, 2), c=(-2, 2),
           samples=4, **COEFFICIENTS)
# Bernoulli's equation is only named, with no solution to check.
