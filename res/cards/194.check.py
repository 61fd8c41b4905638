from cardcheck import *


def slope(rng):
    # Two points of a line drawn through Q at the inclination α (not vertical):
    # its slope is tan α.
    alpha = rng.uniform(-1.5, 1.5)
    qx, qy = rng.uniform(-5, 5), rng.uniform(-5, 5)
    t1 = rng.uniform(-5, 5)
    t2 = t1 + rng.choice((-1, 1)) * rng.uniform(0.5, 5)
    x1, y1 = qx + t1 * math.cos(alpha), qy + t1 * math.sin(alpha)
    x2, y2 = qx + t2 * math.cos(alpha), qy + t2 * math.sin(alpha)
    return (y2 - y1) / (x2 - x1), math.tan(alpha)


check("k = (y₂ − y₁)/(x₂ − x₁) (P₁(x₁, y₁), P₂(x₂, y₂), x₁ ≠ x₂)", slope)
