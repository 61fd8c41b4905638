from cardcheck import *


def left_over(things, people, each):
    """Hands out `each` to every person in turn; what is left (< 0: how
    many are missing)."""
    for _ in range(people):
        things -= each
    return things


def shared_twice(case, formula):
    """Things shared among n people twice, a each and then b each (a < b),
    drawn until the two outcomes x, y are of the given case; the card's
    formula of them and of b − a must give n."""
    def draw(rng):
        while True:
            n, a, b, things = rng.randint(1, 30), rng.randint(0, 20), rng.randint(1, 20), rng.randint(0, 500)
            x, y = left_over(things, n, a), left_over(things, n, b)
            if a < b and case(x, y):
                return formula(x, y) / (b - a), n
    return draw


# 盈: a surplus (x ≥ 0); 亏: a shortage, −y; the smaller share leaves more.
check("(盈 + 亏) ÷ 两次分配量之差 = 参加分配的份数", shared_twice(lambda x, y: x >= 0 > y, lambda x, y: x + -y))
check("(大盈 − 小盈) ÷ 两次分配量之差 = 参加分配的份数", shared_twice(lambda x, y: y >= 0, lambda x, y: x - y))
check("(大亏 − 小亏) ÷ 两次分配量之差 = 参加分配的份数", shared_twice(lambda x, y: x < 0, lambda x, y: -y - -x))
