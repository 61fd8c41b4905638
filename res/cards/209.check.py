from cardcheck import *


# P = (a cos t, b sin t) on the ellipse; F₁(−c, 0), F₂(c, 0), c = √(a² − b²), e = c/a.
def radius(focus):
    def f(a, b, t):
        c = math.sqrt(a * a - b * b)
        return math.hypot(a * math.cos(t) - focus * c, b * math.sin(t))
    return f


def formula(sign):
    def f(a, b, t):
        c = math.sqrt(a * a - b * b)
        x = a * math.cos(t)
        return c / a * (a * a / c + sign * x)
    return f


ellipse = dict(where=lambda a, b, t: b < a - 0.05, a=(0.5, 6), b=(0.2, 6), t=(-math.pi, math.pi))
same("|PF₁| = e(x + a²/c)（椭圆 x²/a² + y²/b² = 1, a > b > 0）", radius(-1), formula(1), **ellipse)
same("|PF₂| = e(a²/c − x)", radius(1), formula(-1), **ellipse)
