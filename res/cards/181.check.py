from cardcheck import *

# x, y > 0 with xy = p, so y = p/x.
holds("(1) xy = p ⇒ x + y ≥ 2√p", "x + p/x >= 2*sqrt(p)", x=(0.01, 20), p=(0.01, 50))
same("(1) x + y = 2√p when x = y", "2*sqrt(p)", "sqrt(p) + p/sqrt(p)", p=(0.01, 50))
# x + y = s, so y = s − x with 0 < x < s.
holds("(2) x + y = s ⇒ xy ≤ ¼s²", "x*(s - x) <= s**2/4", where="x < s", x=(0.01, 20), s=(0.01, 40))
same("(2) xy = ¼s² when x = y", "(s/2)*(s - s/2)", "s**2/4", s=(0.01, 40))
