from cardcheck import *

# Evaluated numerically: SymPy would rewrite sin(π + x) as −sin x on reading it.
sin, cos, tan, cot, pi = mpmath.sin, mpmath.cos, mpmath.tan, mpmath.cot, mpmath.pi


X = dict(x=(-7, 7))
P = dict(where=off_axes('x'), x=(-7, 7))
same("sin(π + x) = −sin x", lambda x: sin(pi + x), lambda x: -sin(x), **X)
same("cos(π + x) = −cos x", lambda x: cos(pi + x), lambda x: -cos(x), **X)
same("tan(π + x) = tan x", lambda x: tan(pi + x), lambda x: tan(x), **P)
same("cot(π + x) = cot x", lambda x: cot(pi + x), lambda x: cot(x), **P)
same("sin(2π − x) = −sin x", lambda x: sin(2 * pi - x), lambda x: -sin(x), **X)
same("cos(2π − x) = cos x", lambda x: cos(2 * pi - x), lambda x: cos(x), **X)
same("tan(2π − x) = −tan x", lambda x: tan(2 * pi - x), lambda x: -tan(x), **P)
same("cot(2π − x) = −cot x", lambda x: cot(2 * pi - x), lambda x: -cot(x), **P)
same("sin(π − x) = sin x", lambda x: sin(pi - x), lambda x: sin(x), **X)
same("cos(π − x) = −cos x", lambda x: cos(pi - x), lambda x: -cos(x), **X)
same("tan(π − x) = −tan x", lambda x: tan(pi - x), lambda x: -tan(x), **P)
same("cot(π − x) = −cot x", lambda x: cot(pi - x), lambda x: -cot(x), **P)
