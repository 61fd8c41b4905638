from cardcheck import *


def parts(fn):
    """k parts of p things each (p, k > 0), all things counted together:
    fn(每份数, 份数, 总数)."""
    def draw(rng):
        p, k = rng.randint(1, 30), rng.randint(1, 30)
        things = [thing for part in range(k) for thing in [part] * p]
        return fn(p, k, len(things))
    return draw


check("每份数 × 份数 = 总数", parts(lambda p, k, total: (p * k, total)))
check("总数 ÷ 每份数 = 份数", parts(lambda p, k, total: (total / p, k)))
check("总数 ÷ 份数 = 每份数", parts(lambda p, k, total: (total / k, p)))
