#!/usr/bin/python3
"""The card text converter: its reading of hard cases, its refusal of a
command it does not know, and the committed texts against the sources.

    card_text_test.py CARDS_DIR
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "cardtext"))

import cardtext  # noqa: E402
from card_walker import CardError, CardWalker, read_meanings, read_style  # noqa: E402

CARDS_DIR = None

# (card source, the plain text it must read as)
HARD_CASES = [
    (r"$\frac{a}{\sin A}=\frac{b}{\sin B}=\frac{c}{\sin C}=2R$", "a/sin A = b/sin B = c/sin C = 2R"),
    (r"$\frac{x+1}{x-1}$", "(x + 1)/(x − 1)"),
    (r"$\frac{b}{2a}$", "b/(2a)"),
    (r"$L=\frac{n\pi R}{180}+\frac{1}{2.5}$", "L = nπR/180 + 1/2.5"),
    (r"$\frac{dy}{dx}=\frac{\partial u}{\partial x}$", "dy/dx = ∂u/∂x"),
    (r"$\frac12ab\sin C$", "(1/2)ab sin C"),
    (r"$\frac{\frac{a}{b}}{c}$", "(a/b)/c"),
    (r"$\arccos\frac{a}{b}$", "arccos(a/b)"),
    (r"$x=\frac{-b\pm\sqrt{b^2-4ac}}{2a}$", "x = (−b ± √(b² − 4ac))/(2a)"),
    (r"$\sqrt{2}+\sqrt[3]{x}+\sqrt[n]{a^n}$", "√2 + ∛x + ⁿ√aⁿ"),
    (r"$x_1^2+x_{n+1}+a^{q}+e^{-\frac{x^2}{2}}$", "x₁² + xₙ₊₁ + a^q + e^(−x²/2)"),
    (r"$\begin{pmatrix}a&b\\c&d\end{pmatrix}$", "(a, b; c, d)"),
    (r"$\begin{vmatrix}a_{11}&a_{12}\\a_{21}&a_{22}\end{vmatrix}=a_{11}a_{22}-a_{12}a_{21}$",
     "|a₁₁, a₁₂; a₂₁, a₂₂| = a₁₁a₂₂ − a₁₂a₂₁"),
    (r"$|x|=\left\{\begin{array}{ll}x,&x\ge0\\-x,&x<0\end{array}\right.$", "|x| = { x, x ≥ 0; −x, x < 0 }"),
    (r"$f(x)=\begin{cases}1&x>0\\0&x\le0\end{cases}$", "f(x) = { 1, x > 0; 0, x ≤ 0 }"),
    (r"$\int_a^b f(x)\,dx=F(b)-F(a)$", "∫_a^b f(x) dx = F(b) − F(a)"),
    (r"$\int_0^{\frac{\pi}{2}}\sin x\,dx$", "∫_0^(π/2) sin x dx"),
    (r"$\iint_D f\,d\sigma$", "∬_D f dσ"),
    (r"$\sum_{k=1}^{n}k=\frac{n(n+1)}{2}$", "∑_(k=1)^n k = n(n + 1)/2"),
    (r"$\lim_{x\to0}\frac{\sin x}{x}=1$", "lim_(x→0) (sin x)/x = 1"),
    (r"$\frac{\sin2\alpha}{2^{n}\sin\alpha}+\frac{1}{\sin A\cos B}$", "(sin 2α)/(2ⁿ sin α) + 1/(sin A cos B)"),
    (r"$\vec a\cdot\vec b=|\vec a||\vec b|\cos\theta$", "a⃗ · b⃗ = |a⃗||b⃗| cos θ"),
    (r"$\overrightarrow{AB}=\overrightarrow{OB}-\overrightarrow{OA}$", "AB⃗ = OB⃗ − OA⃗"),
    (r"$\binom{n}{k}=C_n^k$", "C(n, k) = Cₙᵏ"),
    (r"$\sin^2\alpha+\cos^2\alpha=1$", "sin²α + cos²α = 1"),
    (r"$0^\circ<\theta\le90^{\circ}$", "0° < θ ≤ 90°"),
    (r"$f'(x)>0$，$y\pr$", "f′(x) > 0，y′"),
    (r"若$A\subseteq B$，则$A\cap B=A$。", "若A ⊆ B，则A ∩ B = A。"),
    (r"\pair{周长 = 边长 × 4}{C = 4a}", "周长 = 边长 × 4  C = 4a"),
    (r"\legend{C=周长, S=面积}", "C：周长  S：面积"),
    (r"\formula{S{\sub{表}} = 2(ab + bc)}", "S_表 = 2(ab + bc)"),
    (r"\formula{溶{\kern2bp}液 = 溶质 + 溶{\kern1bp}剂}", "溶液 = 溶质 + 溶剂"),
    (r"$\overline{A\cup B}=\overline{A}\cap\overline{B_1}$，$\overline{AB}$", "(A ∪ B)̅ = A̅ ∩ B̅₁，A̅B̅"),
    # Layout that only places what it holds: struts, boxes, kerns, boxes
    # set aside and used, dimensions reckoned.
    (r"$\sqrt{a^2+b^2\rule{0pt}{11bp}}\sin(\alpha+\beta\kern1bp)$", "√(a² + b²) sin(α + β)"),
    (r"$\int\limits_{\vbox{\kern1bp\hbox{$\scriptstyle0$}}}^{\vcenter{\hbox{$1$}}}x\,dx$", "∫_0^1 x dx"),
    (r"$\vec{\raisebox{0pt}[\dimexpr\height+1bp]{$T$}}=\{\lower1bp\hbox{$x$},y\}$", "T⃗ = {x, y}"),
    (r"$\setbox0\hbox{$\displaystyle\frac{1}{2a}$}\setbox2\hbox{$2a$}"
     r"\copy0\smash{\raise\dimexpr\dp2-\dp0\relax\hbox{$,$}}\ x$", "1/(2a), x"),
    (r"\def\pad#1#2{\vbox{\kern1bp\hbox{$\m@th#1#2$}}}$e^{-\frac{x^2}{\mathpalette\pad{2\sigma^2}}}$",
     "e^(−x²/(2σ²))"),
]

# (card source, the LaTeX of each of its formula items)
LATEX_CASES = [
    (r"\dm{\frac{a}{\sin A}=2R}，$x\pr_1$ \pair{面积 = 长 × 宽}{S = ab}",
     [r"\frac{a}{\sin A}=2R", "x'_1", r"\text{面积} = \text{长} \times \text{宽}", "S = ab"]),
    (r"\formula{溶{\kern2bp}液 = 溶质}", [r"\text{溶液} = \text{溶质}"]),
    (r"$\sqrt{a^2+b^2\rule{0pt}{11bp}}+\beta\kern1bp$, $a_{\kern1bp n}$", [r"\sqrt{a^2+b^2}+\beta", "a_{n}"]),
    (r"$\int\limits_{\vbox{\kern1bp\hbox{$\scriptstyle0$}}}^1\vec{\raisebox{0pt}[\dimexpr\height+1bp]{$T$}}$",
     [r"\int\limits_{0}^1\vec{T}"]),
    (r"$\setbox0\hbox{$\displaystyle\frac{1}{2}$}\copy0\smash{\raise\dimexpr\dp0\relax\hbox{$,$}}$",
     [r"{\displaystyle\frac{1}{2}}{,}"]),
    (r"$\begin{vmatrix}a&b\\[2bp]c&d\end{vmatrix}$", [r"\begin{vmatrix}a&b\\c&d\end{vmatrix}"]),
]

# A card style in small: macros of its own, and one the converter reads by
# meaning, whose definition it must leave alone.
STYLE = r"""
\newcommand\padtop[1]{\mathpalette\QC@padtop{#1}}
\def\QC@padtop#1#2{\vbox{\kern1bp\hbox{$\m@th#1#2$}}}
\newcommand\ninf{-\kern1bp\infty}
\newcommand\at[3]{\vbox to 0pt{\kern#2bp\hbox to 0pt{\kern#1bp\smash{#3}\hss}\vss}}
\newenvironment{lines}[3]{\def\\{\cr}}{}
"""


def walk(source, number=1):
    return CardWalker(number, source)


class HardCases(unittest.TestCase):
    def test_each_reads_right(self):
        for source, expected in HARD_CASES:
            with self.subTest(source=source):
                self.assertEqual("\n".join(walk(source).lines), expected)

    def test_formulas_keep_their_latex(self):
        for source, expected in LATEX_CASES:
            with self.subTest(source=source):
                self.assertEqual([f.latex for f in walk(source).formulas], expected)

    def test_style_macros_expand_from_their_definitions(self):
        style = read_style_from(STYLE)
        self.assertNotIn(r"\at", style)
        self.assertNotIn("\\\\", style)
        card = CardWalker(1, r"\at{6}{20}{$\int_{\padtop0}^1f\,dx$，$x\in(\ninf,0)$}\\末行", style=style)
        self.assertEqual(card.lines, ["∫_0^1 f dx，x ∈ (−∞, 0)", "末行"])
        self.assertEqual([f.latex for f in card.formulas], [r"\int_{0}^1f\,dx", r"x\in(-\infty,0)"])

    def test_lines_follow_the_card(self):
        card = walk("\\at{6}{20}{第一行$x$}\n\\begin{spread}\n甲 \\\\\n乙\n\\end{spread}\n\\at{6}{90}{末行}")
        self.assertEqual(card.lines, ["第一行x", "甲", "乙", "末行"])
        # Items placed side by side on one baseline are one line; a block
        # of lines keeps its own.
        card = walk("\\at{6}{20}{左$x$}\n\\at{200}{20}{右}\\at{6}{50}{\\vtop{\\hbox{上}\\par\\hbox{下}}}\\at{200}{50}{旁}")
        self.assertEqual(card.lines, ["左x  右", "上", "下", "旁"])

    def test_card_macros_expand(self):
        card = walk(r"\def\half{\frac{1}{2}}\def\p#1{(#1)}$S=\half ab\p{c}$")
        self.assertEqual(card.lines, ["S = (1/2)ab(c)"])


class Refusals(unittest.TestCase):
    def test_an_unknown_command_names_card_and_command(self):
        for source, command in [(r"$\frobnicate x$", r"\frobnicate"), (r"\frobnicate{x}", r"\frobnicate")]:
            with self.subTest(source=source):
                with self.assertRaises(CardError) as caught:
                    walk(source, number=321)
                self.assertIn("card 321", str(caught.exception))
                self.assertIn(command, str(caught.exception))

    def test_a_meaning_for_a_macro_the_card_lacks_is_stale(self):
        meanings = {r"\half": CardWalker(0, "").macros.get(r"\half") or
                    read_meanings_from(r"\card{5}\def\half{\frac12}")["5"][r"\half"]}
        with self.assertRaises(CardError) as caught:
            CardWalker(5, "$x$", meanings)
        self.assertIn(r"\half", str(caught.exception))


def read_from(reader, text):
    import tempfile
    with tempfile.NamedTemporaryFile("w", suffix=".tex", delete=False, encoding="utf-8") as f:
        f.write(text)
    try:
        return reader(f.name)
    finally:
        os.remove(f.name)


def read_meanings_from(text):
    return read_from(read_meanings, text)


def read_style_from(text):
    return read_from(read_style, text)


class CommittedTexts(unittest.TestCase):
    """Every card has a text that names the formulas its source has: as
    many LaTeX lines as formula items, each item's reading in the plain
    part, in the card's order."""

    def test_every_card_names_its_formulas(self):
        meanings = read_meanings(os.path.join(CARDS_DIR, "text", cardtext.MEANINGS))
        style = read_style(os.path.join(CARDS_DIR, cardtext.STYLE))
        numbers = cardtext.card_numbers(CARDS_DIR)
        self.assertGreater(len(numbers), 300)
        for number in numbers:
            with self.subTest(card=number):
                path = os.path.join(CARDS_DIR, "text", "%d.txt" % number)
                self.assertTrue(os.path.exists(path), "card %d has no text" % number)
                text = open(path, encoding="utf-8").read()
                plain, separator, latex = text.partition("\n" + cardtext.SEPARATOR + "\n")
                self.assertTrue(separator and plain.strip(), "card %d: a text without both parts" % number)
                source = open(os.path.join(CARDS_DIR, "%d.tex" % number), encoding="utf-8").read()
                formulas = CardWalker(number, source, meanings.get(str(number)), style).formulas
                self.assertEqual(len(latex.splitlines()), len(formulas),
                                 "card %d: LaTeX lines against formula items of the source" % number)
                at = 0
                for formula in formulas:
                    found = plain.find(formula.plain.strip(), at)
                    self.assertGreaterEqual(found, 0, "card %d: %r not in the plain text in order"
                                            % (number, formula.plain))
                    at = found + len(formula.plain.strip())
                self.assertNotRegex(plain, r"\\[A-Za-z]|[#$]", "card %d: LaTeX in the plain text" % number)


if __name__ == "__main__":
    CARDS_DIR = sys.argv.pop(1)
    unittest.main()
