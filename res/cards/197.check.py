from cardcheck import *


def distance(A, B, C, x0, y0):
    """|PH|, H the foot of the perpendicular from P to the line."""
    px, py = (0, -C / B) if abs(B) >= abs(A) else (-C / A, 0)
    n = math.hypot(A, B)
    ux, uy = -B / n, A / n
    t = (x0 - px) * ux + (y0 - py) * uy
    return math.hypot(x0 - (px + t * ux), y0 - (py + t * uy))


same("d = |Ax₀ + By₀ + C|/√(A² + B²)", distance, "Abs(A*x0 + B*y0 + C)/sqrt(A**2 + B**2)",
     where="A**2 + B**2 > 0.1", A=(-5, 5), B=(-5, 5), C=(-9, 9), x0=(-9, 9), y0=(-9, 9))
