from cardcheck import *


def defined(a, b, s=1):
    """tan α, tan β and tan(α ± β) finite."""
    return min(abs(mpmath.cos(a)), abs(mpmath.cos(b)), abs(mpmath.cos(a + s * b))) > 0.05


# s = 1 reads the upper signs of ± and ∓, s = −1 the lower ones.
AB = dict(a=(-7, 7), b=(-7, 7), s=[1, -1])
same("sin(α ± β) = sin α cos β ± cos α sin β", "sin(a + s*b)", "sin(a)*cos(b) + s*cos(a)*sin(b)", **AB)
same("cos(α ± β) = cos α cos β ∓ sin α sin β", "cos(a + s*b)", "cos(a)*cos(b) - s*sin(a)*sin(b)", **AB)
same("tan(α ± β) = (tan α ± tan β)/(1 ∓ tan α tan β)", "tan(a + s*b)",
     "(tan(a) + s*tan(b))/(1 - s*tan(a)*tan(b))", where=defined, samples=16, **AB)
same("sin(α + β) sin(α − β) = sin²α − sin²β", "sin(a + b)*sin(a - b)", "sin(a)**2 - sin(b)**2",
     a=(-7, 7), b=(-7, 7))
same("cos(α + β) cos(α − β) = cos²α − sin²β", "cos(a + b)*cos(a - b)", "cos(a)**2 - sin(b)**2",
     a=(-7, 7), b=(-7, 7))
# φ is the angle with cos φ = a/√(a² + b²), sin φ = b/√(a² + b²).
same("a sin α + b cos α = √(a² + b²) sin(α + φ)", "a*sin(x) + b*cos(x)", "sqrt(a**2 + b**2)*sin(x + atan2(b, a))",
     x=(-7, 7), a=(-5, 5), b=(-5, 5), samples=12)
