"""Units of measure: the cards' statements that one unit is so many of
another, checked exactly over the fractions."""

from fractions import Fraction

from cardcheck import check

# Metric prefixes, as the units are written: 千米, 米, 分米, 厘米, 毫米.
PREFIX = {'千': 1000, '': 1, '分': Fraction(1, 10), '厘': Fraction(1, 100), '毫': Fraction(1, 1000)}


def conversions(size, table):
    """One statement per row (text, big, times, small) of the table: 1 big
    is exactly `times` small, size(unit) being each unit in one common unit."""
    for text, big, times, small in table:
        check(text, lambda rng, big=big, times=times, small=small:
              size(big) == times * size(small) or f'1 {big} = {size(big) / size(small)} {small}', samples=1)
