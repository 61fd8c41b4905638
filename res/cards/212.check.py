from cardcheck import *

quadratic = dict(where=lambda a, b, c, x: abs(a) > 0.1, a=(-5, 5), b=(-5, 5), c=(-5, 5), x=(-5, 5))

same("y = ax² + bx + c = a(x + b/(2a))² + (4ac − b²)/(4a) (a ≠ 0)",
     "a*x**2 + b*x + c", "a*(x + b/(2*a))**2 + (4*a*c - b**2)/(4*a)", **quadratic)


def vertex(a, b, c, x):
    # The graph is symmetric about x = x_v, and y_v is its least (a > 0) or greatest value.
    f = lambda x: a * x * x + b * x + c
    xv, yv = -b / (2 * a), (4 * a * c - b * b) / (4 * a)
    h = x - xv
    return abs(f(xv) - yv) < 1e-9 and abs(f(xv + h) - f(xv - h)) < 1e-9 and a * (f(x) - yv) >= -1e-12


holds("(1) 顶点 (−b/(2a), (4ac − b²)/(4a))", vertex, **quadratic)


def to_focus(a, b, c, x):
    y = a * x * x + b * x + c
    return math.hypot(x + b / (2 * a), y - (4 * a * c - b * b + 1) / (4 * a))


def to_directrix(a, b, c, x):
    y = a * x * x + b * x + c
    return abs(y - (4 * a * c - b * b - 1) / (4 * a))


# A focus and a directrix fix the parabola: every point of the graph is as far from one as from the other.
same("(2) 焦点 (−b/(2a), (4ac − b² + 1)/(4a))；(3) 准线 y = (4ac − b² − 1)/(4a)",
     to_focus, to_directrix, **quadratic)
