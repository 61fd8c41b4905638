from cardcheck import *
from figures import triangle


def cosines(rng):
    _, (a, b, c), (_, B, _) = triangle(rng)
    return b ** 2, a ** 2 + c ** 2 - 2 * a * c * math.cos(B)


check("b² = a² + c² − 2ac cosB，其中 B 为边 a 与边 c 的夹角", cosines)
