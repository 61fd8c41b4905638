from cardcheck import *

R = dict(a=(0.1, 5), b=(0.1, 5), x=(0.01, 10), y=(0.01, 10))
# (3): y is fixed by ax + by = 1, so ax < 1.
Y3 = "((1 - a*x)/b)"
# (4): y is fixed by a/x + b/y = 1, so x > a.
Y4 = "(b*x/(x - a))"

same("(3) 1/x + 1/y = (ax + by)(1/x + 1/y), ax + by = 1", f"1/x + 1/{Y3}", f"(a*x + b*{Y3})*(1/x + 1/{Y3})",
     where="a*x < 0.99", a=(0.1, 5), b=(0.1, 5), x=(0.01, 10))
same("(3) (ax + by)(1/x + 1/y) = a + b + by/x + ax/y", "(a*x + b*y)*(1/x + 1/y)", "a + b + b*y/x + a*x/y", **R)
holds("(3) a + b + by/x + ax/y ≥ a + b + 2√(ab)", "a + b + b*y/x + a*x/y >= a + b + 2*sqrt(a*b)", **R)
same("(3) a + b + 2√(ab) = (√a + √b)²", "a + b + 2*sqrt(a*b)", "(sqrt(a) + sqrt(b))**2", a=(0, 9), b=(0, 9))
holds("(3) ax + by = 1 ⇒ 1/x + 1/y ≥ (√a + √b)²", f"1/x + 1/{Y3} >= (sqrt(a) + sqrt(b))**2",
      where="a*x < 0.99", a=(0.1, 5), b=(0.1, 5), x=(0.01, 10))
same("(4) x + y = (x + y)(a/x + b/y), a/x + b/y = 1", f"x + {Y4}", f"(x + {Y4})*(a/x + b/{Y4})",
     where="x > a + 0.01", a=(0.1, 5), b=(0.1, 5), x=(0.1, 20))
same("(4) (x + y)(a/x + b/y) = a + b + ay/x + bx/y", "(x + y)*(a/x + b/y)", "a + b + a*y/x + b*x/y", **R)
holds("(4) a + b + ay/x + bx/y ≥ a + b + 2√(ab)", "a + b + a*y/x + b*x/y >= a + b + 2*sqrt(a*b)", **R)
same("(4) a + b + 2√(ab) = (√a + √b)²", "a + b + 2*sqrt(a*b)", "(sqrt(a) + sqrt(b))**2", a=(0, 9), b=(0, 9))
holds("(4) a/x + b/y = 1 ⇒ x + y ≥ (√a + √b)²", f"x + {Y4} >= (sqrt(a) + sqrt(b))**2",
      where="x > a + 0.01", a=(0.1, 5), b=(0.1, 5), x=(0.1, 20))
