from cardcheck import *
from fractions import Fraction
from units import PREFIX, conversions

# Each unit in square metres: a metric length squared; 公顷 is a square of
# 100 米 on a side; 亩 is 60 平方丈, with 1 丈 = 10 尺 = 10/3 米.


def square_metres(unit):
    if unit == '公顷':
        return 100 ** 2
    if unit == '亩':
        return 60 * Fraction(10, 3) ** 2
    return PREFIX[unit[2:-1]] ** 2


conversions(square_metres, [
    ("1 平方米 = 100 平方分米", '平方米', 100, '平方分米'),
    ("1 平方分米 = 100 平方厘米", '平方分米', 100, '平方厘米'),
    ("1 平方厘米 = 100 平方毫米", '平方厘米', 100, '平方毫米'),
    ("1 公顷 = 10000 平方米", '公顷', 10000, '平方米')])

# 1 亩 = 2000/3 平方米 exactly, so the card can give it only rounded.
check("1 亩 ≈ 666.67 平方米",
      lambda rng: abs(square_metres('亩') - Fraction('666.67')) < Fraction('0.005')
      or f'1 亩 = {float(square_metres("亩"))} 平方米', samples=1)
