from cardcheck import *
from figures import area, measured, near, round_solid, volume


def cylinder(fn):
    def draw(rng):
        base, side, lid, B = round_solid(rng, 'flat')
        _, r, c, h = measured(B, lid[0][0])
        return fn(base, side, lid, r, c, h)
    return draw


check("侧面积 = 底面周长 × 高",
      cylinder(lambda base, side, lid, r, c, h: near(area(side), c * h, tolerance=1e-5)), samples=2)
check("表面积 = 侧面积 + 底面积 × 2", cylinder(
    lambda base, side, lid, r, c, h: near(area(numpy.concatenate([base, side, lid])), area(side) + area(base) * 2,
                                          tolerance=1e-5)), samples=2)
check("体积 = 底面积 × 高", cylinder(
    lambda base, side, lid, r, c, h: near(volume(numpy.concatenate([base, side, lid])), area(base) * h,
                                          tolerance=1e-5)), samples=2)
check("体积 = 侧面积 ÷ 2 × 半径", cylinder(
    lambda base, side, lid, r, c, h: near(volume(numpy.concatenate([base, side, lid])), area(side) / 2 * r,
                                          tolerance=1e-5)), samples=2)
