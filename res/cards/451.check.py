from cardcheck import *
from figures import distance_to_line, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def triangle(fn):
    """A triangle with random corners; its base a is the side BC and its
    height h the distance from A to the line BC."""
    def draw(rng):
        P = placed(rng, [(rng.uniform(-10, 10), rng.uniform(-10, 10)) for _ in range(3)])
        a, h = numpy.linalg.norm(P[2] - P[1]), distance_to_line(P[0], P[1], P[2])
        return fn(shoelace(P), a, h) if h > 0.1 else True
    return draw


by_legend("s=面积, a=底, h=高: 面积 = 底 × 高 ÷ 2 即 s = ah ÷ 2", "面积 = 底*高/2", "s = a*h/2")
check("面积 = 底 × 高 ÷ 2, s = ah ÷ 2", triangle(lambda s, a, h: (s, a * h / 2)))
check("三角形高 = 面积 × 2 ÷ 底", triangle(lambda s, a, h: (h, s * 2 / a)))
check("三角形底 = 面积 × 2 ÷ 高", triangle(lambda s, a, h: (a, s * 2 / h)))
