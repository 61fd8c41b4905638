from cardcheck import *

X = dict(where=off_axes('x'), x=(-7, 7))
same("sin x · csc x = 1", "sin(x)*csc(x)", "1", **X)
same("cos x · sec x = 1", "cos(x)*sec(x)", "1", **X)
same("tan x · cot x = 1", "tan(x)*cot(x)", "1", **X)
same("tan x = sin x/cos x", "tan(x)", "sin(x)/cos(x)", **X)
same("cot x = cos x/sin x", "cot(x)", "cos(x)/sin(x)", **X)
same("sin²x + cos²x = 1", "sin(x)**2 + cos(x)**2", "1", x=(-7, 7))
same("1 + tan²x = sec²x", "1 + tan(x)**2", "sec(x)**2", **X)
same("1 + cot²x = csc²x", "1 + cot(x)**2", "csc(x)**2", **X)
