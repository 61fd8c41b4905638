from cardcheck import *
from fractions import Fraction
import re

# y = kx + b (k ≠ 0) names the function; what is checked is that each of
# the card's four sketches draws the line that its caption's signs give.

with open(__file__.replace('.check.py', '.tex'), encoding='utf-8') as f:
    TEX = f.read()
# The sketch's axes: the horizontal one gives the origin's height, the
# vertical one its distance from the sketch's left (y counted downwards).
AXES = re.findall(r'\\sketchline\{\\the\\numexpr#1\+(\d+)\\relax\}\{(\d+)\}\{\\the\\numexpr#1\+(\d+)\\relax\}\{(\d+)\}',
                  TEX[TEX.index(r'\def\axes'):TEX.index(r'\def\graph')])
ORIGIN_Y = next(int(y1) for x1, y1, x2, y2 in AXES if y1 == y2)
ORIGIN_X = next(int(x1) for x1, y1, x2, y2 in AXES if x1 == x2)
SKETCHES = re.findall(r'^\\graph\{\d+\}\{(\d+)\}\{(\d+)\}\{(\d+)\}\{(\d+)\}\{(.*)\}', TEX, re.M)


def drawn(x1, y1, x2, y2):
    """(rises, meets the y-axis above o) of the segment as drawn."""
    (X1, Y1), (X2, Y2) = [(int(x) - ORIGIN_X, ORIGIN_Y - int(y)) for x, y in [(x1, y1), (x2, y2)]]
    slope = Fraction(Y2 - Y1, X2 - X1)
    return slope > 0, Y1 - slope * X1 > 0


def agrees(sketch):
    *ends, caption = sketch
    signs = dict(re.findall(r'([kb])\s*([<>])\s*0', caption))

    def run(rng):
        k, b = (rng.uniform(0.1, 5) * (1 if signs[v] == '>' else -1) for v in 'kb')
        y = lambda x: k * x + b
        return (y(1) > y(0), y(0) > 0) == drawn(*ends) or f'the line drawn does not fit k={k:.3g}, b={b:.3g}'
    return run


for sketch in SKETCHES:
    check(f"y = kx + b 的图像 ({sketch[-1].replace(chr(92) + ' ', ' ')})", agrees(sketch), samples=4)
check("y = kx + b 的图像：四幅", lambda rng: len(SKETCHES) == 4 or f'{len(SKETCHES)} sketches', samples=1)
