"""A card's legend, each letter with the term it stands for (written
\\legend{C=周长, S=面积, ...} in the card's source), and statements that a
formula in words reads as the formula in letters through it."""

import re

import sympy

from cardcheck import check


def legend(card):
    """The legend of the card whose check file is `card`: each term with its letter."""
    with open(card.replace('.check.py', '.tex'), encoding='utf-8') as f:
        items = re.search(r'\\legend\{(.*)\}', f.read()).group(1).split(',')
    return {term.strip(): letter.strip() for letter, term in (i.split('=', 1) for i in items if '=' in i)}


def word_forms(card):
    """The statement by_legend(text, word, letters, named=None) for the
    card whose check file is `card` (its __file__): putting the legend's
    letters (and those `named`) for the terms of the word form gives the
    letter form. The legend is read when the statement is run."""
    def by_legend(text, word, letters, named=None):
        def run(rng):
            terms = {**legend(card), **(named or {})}
            missing = [t for t in dict.fromkeys(re.findall(r'[\u4e00-\u9fff]+', word)) if t not in terms]
            if missing:
                return 'the legend gives no letter for ' + '、'.join(missing)
            read = re.sub(r'[\u4e00-\u9fff]+', lambda m: terms[m.group()], word)
            names = {n: sympy.Symbol(n) for n in re.findall(r'[^\W\d]\w*', read + ' ' + letters) if n != 'pi'}
            sides = list(zip(read.split('='), letters.split('=')))
            agree = len(read.split('=')) == len(letters.split('=')) and all(
                sympy.expand(sympy.sympify(w, locals=names) - sympy.sympify(s, locals=names)) == 0
                for w, s in sides)
            return agree or f'the word form reads {read}'
        check(text, run, samples=1)
    return by_legend
