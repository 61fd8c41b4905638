from cardcheck import *

# Evaluated numerically: SymPy would rewrite sin(−x) as −sin x on reading it.
sin, cos, tan, cot, pi = mpmath.sin, mpmath.cos, mpmath.tan, mpmath.cot, mpmath.pi


K = dict(x=(-7, 7), k=ints(-5, 5))
same("sin(2kπ + x) = sin x", lambda x, k: sin(2 * k * pi + x), lambda x, k: sin(x), **K)
same("cos(2kπ + x) = cos x", lambda x, k: cos(2 * k * pi + x), lambda x, k: cos(x), **K)
same("tan(2kπ + x) = tan x", lambda x, k: tan(2 * k * pi + x), lambda x, k: tan(x), where=off_axes('x'), **K)
same("cot(2kπ + x) = cot x", lambda x, k: cot(2 * k * pi + x), lambda x, k: cot(x), where=off_axes('x'), **K)
same("sin(−x) = −sin x", lambda x: sin(-x), lambda x: -sin(x), x=(-7, 7))
same("cos(−x) = cos x", lambda x: cos(-x), lambda x: cos(x), x=(-7, 7))
same("tan(−x) = −tan x", lambda x: tan(-x), lambda x: -tan(x), where=off_axes('x'), x=(-7, 7))
same("cot(−x) = −cot x", lambda x: cot(-x), lambda x: -cot(x), where=off_axes('x'), x=(-7, 7))
