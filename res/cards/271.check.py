from cardcheck import *

# The library's own hyperbolic functions stand on one side of each check.
same("sh x = (eˣ − e⁻ˣ)/2", "sinh(x)", "(exp(x) - exp(-x))/2", x=(-6, 6))
same("ch x = (eˣ + e⁻ˣ)/2", "cosh(x)", "(exp(x) + exp(-x))/2", x=(-6, 6))
same("th x = sh x/ch x", "tanh(x)", "sinh(x)/cosh(x)", x=(-6, 6))
same("th x = (eˣ − e⁻ˣ)/(eˣ + e⁻ˣ)", "tanh(x)", "(exp(x) - exp(-x))/(exp(x) + exp(-x))", x=(-6, 6))
same("arsh x = ln(x + √(x² + 1))", "asinh(x)", "log(x + sqrt(x**2 + 1))", x=(-50, 50))
same("sh(arsh x) = x", "sinh(log(x + sqrt(x**2 + 1)))", "x", x=(-50, 50))
# arch is two-valued: both signs give a number whose ch is x (x ≥ 1).
same("arch x = ln(x + √(x² − 1)) (+)", "acosh(x)", "log(x + sqrt(x**2 - 1))", x=(1, 50))
same("ch(±ln(x + √(x² − 1))) = x", "cosh(s*log(x + sqrt(x**2 - 1)))", "x", x=(1, 50), s=[1, -1])
same("arth x = ½ ln((1 + x)/(1 − x))", "atanh(x)", "log((1 + x)/(1 - x))/2", x=(-0.999, 0.999))
same("th(arth x) = x", "tanh(log((1 + x)/(1 - x))/2)", "x", x=(-0.999, 0.999))
