from cardcheck import *

holds("|a + b| ≤ |a| + |b|", "Abs(a + b) <= Abs(a) + Abs(b)", a=(-10, 10), b=(-10, 10))
holds("|a − b| ≤ |a| + |b|", "Abs(a - b) <= Abs(a) + Abs(b)", a=(-10, 10), b=(-10, 10))
# Whole numbers, so that |a| = b and a = ±b come up.
holds("|a| ≤ b ⇔ −b ≤ a ≤ b", lambda a, b: (abs(a) <= b) == (-b <= a <= b), samples=60, a=ints(-5, 5), b=ints(-5, 5))
holds("|a − b| ≥ |a| − |b|", "Abs(a - b) >= Abs(a) - Abs(b)", a=(-10, 10), b=(-10, 10))
holds("−|a| ≤ a ≤ |a|", "(-Abs(a) <= a) & (a <= Abs(a))", a=(-10, 10))
