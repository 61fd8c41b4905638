from cardcheck import *

# Each unit in grams: 千克 by its prefix; 吨 is the metric ton of 1000000 克;
# 公斤 is the everyday name of 1000 克; 市斤 is half a kilogram, 500 克.
GRAMS = {'吨': 10 ** 6, '千克': 10 ** 3, '克': 1, '公斤': 1000, '市斤': 500}


def amounts(*terms):
    """Grams of each `count unit` term; the chain holds if all are equal."""
    values = [count * GRAMS[unit] for count, unit in terms]
    return len(set(values)) == 1 or ' ≠ '.join(f'{v} 克' for v in values)


check("1 吨 = 1000 千克", lambda rng: amounts((1, '吨'), (1000, '千克')), samples=1)
check("1 千克 = 1000 克 = 1 公斤 = 2 市斤",
      lambda rng: amounts((1, '千克'), (1000, '克'), (1, '公斤'), (2, '市斤')), samples=1)
