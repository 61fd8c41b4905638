from cardcheck import *
from figures import area, box, volume
from legend import word_forms

by_legend = word_forms(__file__)


def cuboid(fn):
    def draw(rng):
        surface, (a, b, h) = box(rng, rng.uniform(0.5, 20), rng.uniform(0.5, 20), rng.uniform(0.5, 20))
        return fn(surface, a, b, h)
    return draw


by_legend("V=体积, S=表面积, a=长, b=宽, h=高: 表面积 = (长 × 宽 + 长 × 高 + 宽 × 高) × 2 即 S = 2(ab + ah + bh)",
          "表面积 = (长*宽 + 长*高 + 宽*高)*2", "S = 2*(a*b + a*h + b*h)")
by_legend("V=体积, S=表面积, a=长, b=宽, h=高: 体积 = 长 × 宽 × 高 即 V = abh", "体积 = 长*宽*高", "V = a*b*h")
check("表面积 = (长 × 宽 + 长 × 高 + 宽 × 高) × 2, S = 2(ab + ah + bh)",
      cuboid(lambda surface, a, b, h: (area(surface), 2 * (a * b + a * h + b * h))))
check("体积 = 长 × 宽 × 高, V = abh", cuboid(lambda surface, a, b, h: (volume(surface), a * b * h)))
