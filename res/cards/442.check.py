from cardcheck import *
import itertools


def grid(fn):
    """A rectangle of a rows and b columns of things, the things counted:
    fn(因数, 因数, 积)."""
    def draw(rng):
        a, b = rng.randint(1, 40), rng.randint(1, 40)
        return fn(a, b, sum(1 for _ in itertools.product(range(a), range(b))))
    return draw


check("因数 × 因数 = 积", grid(lambda a, b, p: (a * b, p)))
# Either factor may be the one divided out.
check("积 ÷ 一个因数 = 另一个因数", grid(lambda a, b, p: p / a == b and p / b == a or f'{p} ÷ {a}, {p} ÷ {b}'))
