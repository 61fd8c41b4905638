from cardcheck import *
from units import PREFIX, conversions

# Each unit in cubic metres: a metric length cubed.


def cubic_metres(unit):
    return PREFIX[unit[2:-1]] ** 3


conversions(cubic_metres, [
    ("1 立方米 = 1000 立方分米", '立方米', 1000, '立方分米'),
    ("1 立方分米 = 1000 立方厘米", '立方分米', 1000, '立方厘米'),
    ("1 立方厘米 = 1000 立方毫米", '立方厘米', 1000, '立方毫米')])
