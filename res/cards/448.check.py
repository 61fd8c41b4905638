from cardcheck import *
from figures import area, box, volume
from legend import word_forms

by_legend = word_forms(__file__)


def cube(fn):
    def draw(rng):
        surface, (a, _, _) = box(rng, *[rng.uniform(0.5, 20)] * 3)
        return fn(surface, a)
    return draw


# S表 names itself by its subscript: the surface area (表面积).
by_legend("V=体积, a=棱长: 表面积 = 棱长 × 棱长 × 6 即 S表 = a × a × 6", "表面积 = 棱长*棱长*6", "S表 = a*a*6",
          named={'表面积': 'S表'})
by_legend("V=体积, a=棱长: 体积 = 棱长 × 棱长 × 棱长 即 V = a × a × a", "体积 = 棱长*棱长*棱长", "V = a*a*a")
check("表面积 = 棱长 × 棱长 × 6, S表 = a × a × 6", cube(lambda surface, a: (area(surface), a * a * 6)))
check("体积 = 棱长 × 棱长 × 棱长, V = a × a × a", cube(lambda surface, a: (volume(surface), a * a * a)))
