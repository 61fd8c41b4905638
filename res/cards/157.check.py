from cardcheck import *

A = dict(where=off_axes('a'), a=(-7, 7))
same("sin α/cos α = tan α", "sin(a)/cos(a)", "tan(a)", **A)
same("cos α/sin α = cot α", "cos(a)/sin(a)", "cot(a)", **A)
same("tan α · cot α = 1", "tan(a)*cot(a)", "1", **A)
same("csc α · sin α = 1", "csc(a)*sin(a)", "1", **A)
same("sec α · cos α = 1", "sec(a)*cos(a)", "1", **A)
same("sin²α + cos²α = 1", "sin(a)**2 + cos(a)**2", "1", a=(-7, 7))
same("sec²α − tan²α = 1", "sec(a)**2 - tan(a)**2", "1", **A)
same("csc²α − cot²α = 1", "csc(a)**2 - cot(a)**2", "1", **A)
