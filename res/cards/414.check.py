from cardcheck import *

root = mpmath.sqrt
same("√(a²) = |a|", lambda a: root(a ** 2), lambda a: abs(a), a=(-10, 10))
same("(√a)² = a (a ≥ 0)", lambda a: root(a) ** 2, lambda a: a, a=(0, 10))
same("√(ab) = √a · √b (a ≥ 0, b ≥ 0)", lambda a, b: root(a * b), lambda a, b: root(a) * root(b), a=(0, 10), b=(0, 10))
same("√(a/b) = √a / √b (a ≥ 0, b > 0)", lambda a, b: root(a / b), lambda a, b: root(a) / root(b),
     a=(0, 10), b=(0.01, 10))
