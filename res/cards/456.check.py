from cardcheck import *
from figures import area, measured, round_solid, volume


def volumes(rng):
    base, side, _, B = round_solid(rng, 'point')
    apex = side[0, 2]
    _, _, _, height = measured(B, apex)
    return volume(numpy.concatenate([base, side])), area(base) * height / 3


check("体积 = 底面积 × 高 ÷ 3", volumes, samples=4)
