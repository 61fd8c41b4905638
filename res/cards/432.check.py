from cardcheck import *
from units import PREFIX, conversions

# Each unit in metres, from its metric prefix; 公里 is the everyday name of 1000 米.


def metres(unit):
    return 1000 if unit == '公里' else PREFIX[unit[:-1]]


conversions(metres, [
    ("1 公里 = 1 千米", '公里', 1, '千米'),
    ("1 千米 = 1000 米", '千米', 1000, '米'),
    ("1 米 = 10 分米", '米', 10, '分米'),
    ("1 分米 = 10 厘米", '分米', 10, '厘米'),
    ("1 厘米 = 10 毫米", '厘米', 10, '毫米')])
