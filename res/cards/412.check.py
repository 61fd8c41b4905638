from cardcheck import *

same("a² − b² = (a + b)(a − b)", "a**2 - b**2", "(a + b)*(a - b)", a=(-10, 10), b=(-10, 10))
same("a³ + b³ = (a + b)(a² − ab + b²)", "a**3 + b**3", "(a + b)*(a**2 - a*b + b**2)", a=(-10, 10), b=(-10, 10))
same("a³ − b³ = (a − b)(a² + ab + b²)", "a**3 - b**3", "(a - b)*(a**2 + a*b + b**2)", a=(-10, 10), b=(-10, 10))
