from cardcheck import *
from fractions import Fraction


def solution(fn):
    """A solution made up gram by gram of solute and solvent; its
    concentration is the share of solute among all its grams, 100% being 1.
    fn(溶质的重量, 溶剂的重量, 溶液的重量, 浓度)."""
    def draw(rng):
        solute, solvent = rng.randint(1, 300), rng.randint(0, 900)
        grams = ['质'] * solute + ['剂'] * solvent
        rng.shuffle(grams)
        share = Fraction(grams.count('质'), len(grams))
        return fn(solute, solvent, len(grams), share)
    return draw


PERCENT = Fraction(1, 100)
check("溶质的重量 + 溶剂的重量 = 溶液的重量", solution(lambda m, w, total, c: (m + w, total)))
check("溶质的重量 ÷ 溶液的重量 × 100% = 浓度", solution(lambda m, w, total, c: (Fraction(m, total) * 100 * PERCENT, c)))
check("溶液的重量 × 浓度 = 溶质的重量", solution(lambda m, w, total, c: (total * c, m)))
check("溶质的重量 ÷ 浓度 = 溶液的重量", solution(lambda m, w, total, c: (m / c, total)))
