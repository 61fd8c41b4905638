from cardcheck import *
from fractions import Fraction

PERCENT = Fraction(1, 100)


def money(rng, lo=1, hi=100000):
    """An amount in yuan, to the fen."""
    return Fraction(rng.randint(lo, hi), 100)


def sale(rng):
    """Cash before, buying at the cost and selling at the price: (成本, 售出价, 利润)."""
    cost, price, cash = money(rng), money(rng), money(rng)
    after = cash - cost + price
    return cost, price, after - cash


def profit_rate(rng):
    cost, price, profit = sale(rng)
    return profit / cost * 100 * PERCENT == (price / cost - 1) * 100 * PERCENT or 'rates differ'


def change(rng):
    """A principal rising (or falling) by a share r of itself."""
    old, r = money(rng), Fraction(rng.randint(-9999, 20000), 10000)
    new = old * (1 + r)
    return new - old, old * r


def interest(rng, tax=Fraction(0)):
    """Simple interest paid period by period on the principal, a share
    `tax` of it withheld: (paid, 本金, 利率, 时间)."""
    principal, rate, periods = money(rng), Fraction(rng.randint(1, 1000), 10000), rng.randint(1, 30)
    paid = Fraction(0)
    for _ in range(periods):
        earned = principal * rate
        paid += earned - earned * tax
    return paid, principal, rate, periods


check("利润 = 售出价 − 成本", lambda rng: (lambda cost, price, profit: (profit, price - cost))(*sale(rng)))
check("利润率 = 利润 ÷ 成本 × 100% = (售出价 ÷ 成本 − 1) × 100%", profit_rate)
check("涨跌金额 = 本金 × 涨跌百分比", change)
# 折扣 is defined by the quotient; what is checked is that it is below 1
# exactly when the price is cut.
check("折扣 = 实际售价 ÷ 原售价 × 100% (折扣 < 1)",
      lambda rng: (lambda old, now: (now / old * 100 * PERCENT < 1) == (now < old))(money(rng), money(rng)))
check("利息 = 本金 × 利率 × 时间", lambda rng: (lambda paid, p, r, t: (paid, p * r * t))(*interest(rng)))
check("税后利息 = 本金 × 利率 × 时间 × (1 − 20%)",
      lambda rng: (lambda paid, p, r, t: (paid, p * r * t * (1 - 20 * PERCENT)))(*interest(rng, 20 * PERCENT)))
