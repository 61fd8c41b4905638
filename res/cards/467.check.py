from cardcheck import *


def river(fn):
    """A boat that makes b in still water, on water flowing at w < b; its
    speed over the ground adds the two velocities, signed along the river:
    fn(静水速度, 水流速度, 顺流速度, 逆流速度)."""
    def draw(rng):
        w = rng.uniform(0, 10)
        b = w + rng.uniform(0.1, 30)
        return fn(b, w, abs(b + w), abs(-b + w))
    return draw


check("顺流速度 = 静水速度 + 水流速度", river(lambda b, w, down, up: (down, b + w)))
check("逆流速度 = 静水速度 − 水流速度", river(lambda b, w, down, up: (up, b - w)))
check("静水速度 = (顺流速度 + 逆流速度) ÷ 2", river(lambda b, w, down, up: (b, (down + up) / 2)))
check("水流速度 = (顺流速度 − 逆流速度) ÷ 2", river(lambda b, w, down, up: (w, (down - up) / 2)))
