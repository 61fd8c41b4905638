from cardcheck import *

# Whole numbers, so that a = b (and the other equal cases) come up; an
# equivalence is checked both ways.
G = dict(a=ints(-5, 5), b=ints(-5, 5))
holds("(1) a > b ←→ a + c > b + c", lambda a, b, c: (a > b) == (a + c > b + c), samples=60, c=ints(-5, 5), **G)
holds("(2) a > b ←→ ac > bc (c > 0)", lambda a, b, c: (a > b) == (a * c > b * c), samples=60, c=ints(1, 5), **G)
holds("(3) a > b ←→ ac < bc (c < 0)", lambda a, b, c: (a > b) == (a * c < b * c), samples=60, c=ints(-5, -1), **G)
holds("(4) a > b, b > c → a > c", lambda a, b, c: a > c, where=lambda a, b, c: a > b > c, samples=40,
      c=ints(-5, 5), **G)
holds("(5) a > b, c > d → a + c > b + d", lambda a, b, c, d: a + c > b + d,
      where=lambda a, b, c, d: a > b and c > d, samples=40, c=ints(-5, 5), d=ints(-5, 5), **G)
