"""A card source walked as the card shows it: lines in the card's order,
each as plain text, and every formula item with its LaTeX.

Formula items are what the source sets as formulas: each math group
($…$, \\(…\\)), each \\dm{…}, each \\formula{…} and each half of a \\pair.
The card's own macros (\\def, \\newcommand) and the card style's are
expanded, but for the style's commands the walker reads by their meaning;
where a card macro draws something the text cannot follow (a fraction
built from rules, a sketch), the hand-written meanings (hand-written.tex)
stand in for it. A command the
walker does not know stops it, naming card and command."""

import re

import math_text
import tex_dims
from tex_tokens import join_tokens, tokenize

# Boxes and styles whose content reads in line.
CONTAINERS = {"\\cardheading", "\\heading", "\\textbf", "\\textit", "\\textrm", "\\textup",
              "\\mbox", "\\songchar", "\\llap", "\\rlap", "\\smash", "\\fbox", "\\text"}
BOXES = {"\\hbox", "\\vbox", "\\vtop", "\\vcenter"}
SPACES = {"\\ ", "~", "\\enspace", "\\,", "\\;", "\\:", "\\thinspace"}
# White that sets two items of a line apart.
GAPS = {"\\quad", "\\qquad", "\\hspace"}
SIGNS = {"=": "=", "+": "+", "-": "−", "−": "−", "×": "×", "÷": "÷", "<": "<", ">": ">",
         "≈": "≈", "≤": "≤", "≥": "≥"}
SIGN_LATEX = {"×": "\\times", "÷": "\\div", "−": "-", "-": "-", "≈": "\\approx", "≤": "\\le",
              "≥": "\\ge", "%": "\\%"}
# The card style's own commands inside a formula, as standard LaTeX.
STYLE_LATEX = {"\\pr": ["'"], "\\boldsqrt": ["\\sqrt"], "\\symup": ["\\mathrm"],
               "\\upvarphi": ["\\varnothing"], "\\boldpi": ["\\pi"],
               "\\songchar": ["\\text"]}
GAP = "\x00"        # white the card puts between two items of a line
HARD_SPACE = "\x01"  # a space the source asks for explicitly

_CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uff00-\uffef\u2460-\u24ff]")


class CardError(Exception):
    pass


def _is_cjk(c):
    return bool(_CJK.match(c))


def tidy_line(pieces):
    """A line's pieces as one string: blanks run together, and a blank
    beside a Chinese character or full-width sign is no blank (as in
    the typeset line); gaps between items and explicit spaces stay."""
    raw = re.sub(r"[ \t\n]+", " ", "".join(pieces))
    out = []
    for n, c in enumerate(raw):
        if c == " ":
            before = out[-1] if out else ""
            after = raw[n + 1] if n + 1 < len(raw) else ""
            if not before or not after or _is_cjk(before) or _is_cjk(after) or before in (GAP, HARD_SPACE) \
                    or after in (GAP, HARD_SPACE, " "):
                continue
        out.append(c)
    text = "".join(out).strip(" " + GAP + HARD_SPACE)
    text = re.sub("[%s%s]*%s[%s%s]*" % (GAP, HARD_SPACE, GAP, GAP, HARD_SPACE), "  ", text)
    text = re.sub(HARD_SPACE + "+", " ", text)
    return text.strip()


class Macro:
    def __init__(self, params, body):
        self.params = params
        self.body = body

    def expand(self, args):
        out = []
        for t in self.body:
            if len(t) == 2 and t[0] == "#" and t[1].isdigit():
                out.extend(args[int(t[1]) - 1])
            elif t == "##":
                out.append("#")
            else:
                out.append(t)
        return out


# What defines a macro: TeX's own form, and LaTeX's with its count of
# arguments in brackets.
DEFINERS = ("\\def", "\\newcommand", "\\renewcommand")


def read_definition(tokens, i, where, definer="\\def"):
    """(name, Macro, index after) for the definition whose name is at
    tokens[i], made by `definer`."""
    if definer != "\\def":
        return read_latex_definition(tokens, i, where)
    name = tokens[i]
    j = i + 1
    params = 0
    while j < len(tokens) and tokens[j] != "{":
        if tokens[j] == "#%d" % (params + 1):
            params += 1
        elif tokens[j] != " ":
            raise CardError("%s: \\def%s has delimited parameters, which the text converter does not read"
                            % (where, name))
        j += 1
    end = math_text.group_end(tokens, j)
    return name, Macro(params, tokens[j + 1:end - 1]), end


def read_latex_definition(tokens, i, where):
    """\\newcommand\\name[n]{body} or \\newcommand{\\name}[n]{body}."""
    while tokens[i] == " ":
        i += 1
    if tokens[i] == "{":
        end = math_text.group_end(tokens, i)
        name = "".join(t for t in tokens[i + 1:end - 1] if t != " ")
        i = end
    else:
        name = tokens[i]
        i += 1
    while tokens[i] == " ":
        i += 1
    params = 0
    if tokens[i] == "[":
        close = tokens.index("]", i)
        params = int("".join(tokens[i + 1:close]))
        i = close + 1
    while tokens[i] == " ":
        i += 1
    if tokens[i] != "{":
        raise CardError("%s: \\newcommand%s without its body in braces" % (where, name))
    end = math_text.group_end(tokens, i)
    return name, Macro(params, tokens[i + 1:end - 1]), end


# The card style's commands that the walker reads by what they mean, not
# by their definitions: placement, items of a line, layout and font
# settings, and the styles whose LaTeX is the standard one.
STYLE_STRUCTURE = {"\\at", "\\dm", "\\formula", "\\pair", "\\also", "\\legend", "\\sub",
                   "\\boldpi"}
READ_BY_MEANING = STYLE_STRUCTURE | CONTAINERS | set(tex_dims.LAYOUT_COMMANDS) | set(STYLE_LATEX)

# TeX's \mathpalette\cmd{x} runs \cmd in each math style; one reads them
# all, and the style given is no style: the formula's own.
MATHPALETTE = Macro(2, ["#1", "{", "}", "{", "#2", "}"])


def read_style(path):
    """The card style's own macros that the walker expands from their
    definitions ({name: Macro}): every definition at the style's top level
    that takes undelimited arguments and is not read by meaning. Others
    (delimited arguments, the expl3 commands) stay unknown, so that a card
    using one stops the converter."""
    with open(path, encoding="utf-8") as source:
        tokens = tokenize(source.read())
    macros = {"\\mathpalette": MATHPALETTE}
    depth = 0
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if depth == 0 and t in DEFINERS:
            try:
                name, macro, i = read_definition(tokens, i + 1, path, t)
            except (CardError, ValueError, IndexError):
                i += 1
                continue
            if name not in READ_BY_MEANING:
                macros[name] = macro
            continue
        depth += (t == "{") - (t == "}")
        i += 1
    return macros


def read_meanings(path):
    """The hand-written meanings: {card number: {macro name: Macro}}."""
    with open(path, encoding="utf-8") as source:
        tokens = tokenize(source.read())
    meanings = {}
    card = None
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "\\card":
            arg, i = math_text.take_argument(tokens, i + 1)
            card = "".join(arg).strip()
            meanings.setdefault(card, {})
        elif t == "\\def":
            if card is None:
                raise CardError("%s: a meaning before the first \\card" % path)
            name, macro, i = read_definition(tokens, i + 1, path)
            meanings[card][name] = macro
        elif t in (" ", "\\par"):
            i += 1
        else:
            raise CardError("%s: %s outside a \\def" % (path, t))
    return meanings


class Formula:
    def __init__(self, plain, latex):
        self.plain = plain
        self.latex = latex


class CardWalker:
    def __init__(self, number, source, meanings=None, style=None):
        self.number = number
        self.where = "card %s" % number
        self.meanings = dict(meanings or {})
        self.unused_meanings = set(self.meanings)
        self.macros = dict(style or {"\\mathpalette": MATHPALETTE})
        self.boxes = {}
        self.latex_boxes = {}   # \setbox inside formulas, as LaTeX
        self.lines = []
        self.formulas = []
        self.pieces = []
        # The baseline of the line an \at left open for an item beside it.
        self.open_baseline = None
        self.math = math_text.MathText(self.math_text_part)
        try:
            self.walk(tokenize(source))
        except (math_text.UnknownCommand, ValueError) as error:
            raise CardError("%s: %s" % (self.where, error)) from None
        self.end_line()
        if self.unused_meanings:
            raise CardError("%s: hand-written meaning of %s, a macro the card does not define"
                            % (self.where, " ".join(sorted(self.unused_meanings))))

    # ---- lines ---------------------------------------------------------
    def end_line(self):
        line = tidy_line(self.pieces)
        if line:
            self.lines.append(line)
        self.pieces = []
        self.open_baseline = None

    def emit(self, text):
        self.pieces.append(text)

    # ---- macros --------------------------------------------------------
    def define(self, tokens, i):
        name, macro, end = read_definition(tokens, i, self.where, tokens[i - 1])
        if name in self.meanings:
            macro = self.meanings[name]
            self.unused_meanings.discard(name)
        self.macros[name] = macro
        return end

    def expand_head(self, tokens, i):
        """tokens with the macro at i replaced by its expansion."""
        macro = self.macros[tokens[i]]
        args = []
        j = i + 1
        for _ in range(macro.params):
            arg, j = math_text.take_argument(tokens, j)
            args.append(arg)
        return tokens[:i] + macro.expand(args) + tokens[j:]

    def expand_all(self, tokens):
        """tokens with every macro of the card expanded."""
        i = 0
        while i < len(tokens):
            if tokens[i] in DEFINERS:
                tokens = tokens[:i] + tokens[self.define(tokens, i + 1):]
                continue
            if tokens[i] in self.macros:
                tokens = self.expand_head(tokens, i)
            else:
                i += 1
        return tokens

    # ---- text ----------------------------------------------------------
    def walk(self, tokens):
        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t in self.macros:
                tokens = self.expand_head(tokens, i)
                continue
            if t in ("$", "\\("):
                tokens, i = self.inline_math(tokens, i)
                continue
            i = self.step(tokens, i)

    def walk_apart(self, tokens):
        """The pieces and formulas of `tokens`, kept out of the card."""
        saved = self.pieces, self.formulas
        self.pieces, self.formulas = [], []
        self.walk(tokens)
        result = self.pieces, self.formulas
        self.pieces, self.formulas = saved
        return result

    def math_text_part(self, tokens):
        """Text inside a formula (\\text{…}); a formula in it is part of
        the outer formula, not an item of its own."""
        pieces, _ = self.walk_apart(tokens)
        return tidy_line(pieces)

    def step(self, tokens, i):
        t = tokens[i]
        take = math_text.take_argument
        if t in DEFINERS:
            return self.define(tokens, i + 1)
        if t in ("{", "}", " ", "\\par") or tex_dims.LAYOUT_COMMANDS.get(t) == 0:
            if t == " ":
                self.emit(" ")
            elif t == "\\par":
                self.end_line()
            return i + 1
        if t in tex_dims.LAYOUT_COMMANDS:
            j = i + 1
            for _ in range(tex_dims.LAYOUT_COMMANDS[t]):
                _, j = take(tokens, j)
            return j
        if t == "\\CJKfontspec":
            _, j = take(tokens, i + 1)
            _, j = math_text.take_optional(tokens, j)
            return j
        if t == "\\at":
            _, j = take(tokens, i + 1)
            baseline, j = take(tokens, j)
            content, j = take(tokens, j)
            baseline = "".join(baseline).strip()
            if baseline == self.open_baseline:
                # An item beside the one the last \at put on this baseline.
                self.emit(GAP)
            else:
                self.end_line()
            lines_before = len(self.lines)
            self.walk(content)
            if len(self.lines) == lines_before:
                self.open_baseline = baseline
            else:
                self.end_line()
            return j
        if t == "\\begin":
            name, j = take(tokens, i + 1)
            name = "".join(name)
            if name == "lines":
                for _ in range(3):
                    _, j = take(tokens, j)
            elif name == "spread":
                _, j = math_text.take_optional(tokens, j)
            else:
                raise CardError("%s: \\begin{%s} outside a formula" % (self.where, name))
            self.end_line()
            return j
        if t == "\\end":
            _, j = take(tokens, i + 1)
            self.end_line()
            return j
        if t in ("\\\\", "\\cr", "\\crcr"):
            self.end_line()
            return i + 1
        if t == "&":
            self.emit(GAP)
            return i + 1
        if t in SPACES:
            self.emit(HARD_SPACE)
            return i + 1
        if t in ("\\kern", "\\hskip", "\\vskip", "\\mkern"):
            j = tex_dims.skip_dimension(tokens, i + 1)
            if t == "\\hskip":
                self.emit(" ")
            return j
        if t in GAPS:
            self.emit(GAP)
            if t != "\\hspace":
                return i + 1
        if t in ("\\hspace", "\\vspace"):
            j = tex_dims._blanks(tokens, i + 1)
            _, j = take(tokens, j + (tokens[j] == "*"))
            return j
        if t in tex_dims.PARAMETERS:
            return tex_dims.skip_assignment(tokens, i + 1)
        if t == "\\dimen":
            return tex_dims.skip_assignment(tokens, tex_dims.skip_register(tokens, i))
        if t == "\\advance":
            j = tex_dims.skip_register(tokens, i + 1)
            if j is None:
                raise CardError("%s: \\advance of something not a register" % self.where)
            by = tex_dims._keyword(tokens, j, "by")
            return tex_dims.skip_dimension(tokens, by if by is not None else j)
        if t in ("\\hrule", "\\vrule"):
            return tex_dims.skip_rule_spec(tokens, i + 1)
        if t == "\\rule":
            return math_text.take_rule(tokens, i + 1)
        if t in ("\\lower", "\\raise", "\\moveleft", "\\moveright"):
            return tex_dims.skip_dimension(tokens, i + 1)
        if t == "\\raisebox":
            _, j = take(tokens, i + 1)
            _, j = math_text.take_optional(tokens, j)
            _, j = math_text.take_optional(tokens, j)
            content, j = take(tokens, j)
            self.walk(content)
            return j
        if t == "\\makebox":
            _, j = math_text.take_optional(tokens, i + 1)
            _, j = math_text.take_optional(tokens, j)
            content, j = take(tokens, j)
            self.walk(content)
            return j
        if t in CONTAINERS:
            content, j = take(tokens, i + 1)
            self.walk(content)
            return j
        if t in BOXES:
            j = tex_dims.skip_box_spec(tokens, i + 1)
            content, j = take(tokens, j)
            self.walk(content)
            return j
        if t == "\\setbox":
            j = tex_dims._number(tokens, tex_dims._blanks(tokens, i + 1))
            register = "".join(tokens[i + 1:j]).strip()
            j = tex_dims._blanks(tokens, j)
            if tokens[j] == "=":
                j += 1
            j = tex_dims._blanks(tokens, j)
            if tokens[j] not in BOXES:
                raise CardError("%s: \\setbox%s to %s" % (self.where, register, tokens[j]))
            j = tex_dims.skip_box_spec(tokens, j + 1)
            content, j = take(tokens, j)
            self.boxes[register] = self.walk_apart(content)
            return j
        if t in ("\\copy", "\\box", "\\usebox"):
            j = tex_dims._number(tokens, tex_dims._blanks(tokens, i + 1))
            register = "".join(tokens[i + 1:j]).strip()
            if register not in self.boxes:
                raise CardError("%s: %s%s of an empty box" % (self.where, t, register))
            pieces, formulas = self.boxes[register]
            self.pieces.extend(pieces)
            self.formulas.extend(formulas)
            return j
        if t == "\\halign":
            j = tex_dims.skip_box_spec(tokens, i + 1)
            body, j = take(tokens, j)
            self.alignment(body)
            return j
        if t == "\\noalign":
            content, j = take(tokens, i + 1)
            self.walk(content)
            return j
        if t == "\\dm":
            content, j = take(tokens, i + 1)
            self.add_math(self.expand_all(content))
            return j
        if t == "\\formula":
            content, j = take(tokens, i + 1)
            self.add_formula(self.expand_all(content))
            return j
        if t == "\\pair":
            word, j = take(tokens, i + 1)
            letters, j = take(tokens, j)
            self.add_formula(self.expand_all(word))
            self.emit(GAP)
            self.add_formula(self.expand_all(letters))
            return j
        if t == "\\also":
            self.emit(GAP)
            return i + 1
        if t == "\\legend":
            content, j = take(tokens, i + 1)
            self.legend(self.expand_all(content))
            return j
        if t == "\\sub":
            content, j = take(tokens, i + 1)
            self.emit("_")
            self.walk(content)
            return j
        if t == "\\boldpi":
            self.emit("π")
            return i + 1
        if t in math_text.symbols.ORD and t.startswith("\\") and len(t) == 2:
            self.emit(math_text.symbols.ORD[t])
            return i + 1
        if t.startswith("\\"):
            raise CardError("%s: the text converter does not know %s" % (self.where, t))
        if t in ("^", "_", "#"):
            raise CardError("%s: %s outside a formula" % (self.where, t))
        self.emit(t)
        return i + 1

    def alignment(self, body):
        """An \\halign: each row a line, its cells set by the preamble's
        templates (the # of a template stands for the cell)."""
        rows = math_text.split_cells(body)
        templates = rows[0]
        for row in rows[1:]:
            for n, cell in enumerate(row):
                template = templates[min(n, len(templates) - 1)]
                filled = []
                for t in template:
                    filled.extend(cell if t == "#" else [t])
                if n:
                    self.emit(GAP)
                self.walk(filled)
            self.end_line()

    # ---- formulas ------------------------------------------------------
    def inline_math(self, tokens, i):
        """(tokens, index after the formula that opens at i): the card's
        macros in the formula expanded in place, as TeX reads them."""
        closing = "$" if tokens[i] == "$" else "\\)"
        j = i + 1
        depth = 0
        while True:
            if j >= len(tokens):
                raise CardError("%s: a formula without its end" % self.where)
            t = tokens[j]
            if t in self.macros:
                tokens = self.expand_head(tokens, j)
                continue
            if t in DEFINERS:
                tokens = tokens[:j] + tokens[self.define(tokens, j + 1):]
                continue
            if t == "{":
                depth += 1
            elif t == "}":
                depth -= 1
            elif t == closing and depth == 0:
                break
            j += 1
        self.add_math(tokens[i + 1:j])
        return tokens, j + 1

    def add_math(self, tokens):
        if self.only_text(tokens):
            # A formula that only centres lines of text, as \vcenter{\hbox…}.
            self.walk(tokens)
            return
        index = len(self.formulas)
        self.formulas.append(None)
        plain = self.math.render(tokens)
        self.formulas[index] = Formula(plain.strip(), self.latex(tokens))
        # A formula's own white stays, even beside Chinese in it.
        self.emit(plain.replace(" ", HARD_SPACE))

    @staticmethod
    def only_text(tokens):
        """Whether a formula holds nothing but boxes of text."""
        i = 0
        seen_box = False
        while i < len(tokens):
            t = tokens[i]
            if t in ("\\vcenter", "{", "}", " "):
                i += 1
            elif t in ("\\hbox", "\\mbox", "\\text"):
                _, i = math_text.take_argument(tokens, tex_dims.skip_box_spec(tokens, i + 1))
                seen_box = True
            elif t in tex_dims.PARAMETERS:
                i = tex_dims.skip_assignment(tokens, i + 1)
            else:
                return False
        return seen_box

    def latex(self, tokens):
        return re.sub(r"\s+", " ", join_tokens(_single_braces(self.latex_tokens(tokens))))

    def latex_tokens(self, tokens):
        out = []
        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t in ("\\hbox", "\\vbox", "\\vtop", "\\raisebox"):
                i = self.latex_box(tokens, i, out)
                continue
            if t == "\\setbox":
                register, j = math_text.take_register(tokens, i + 1)
                j = tex_dims._blanks(tokens, j)
                j = tex_dims._blanks(tokens, j + (tokens[j] == "="))
                box = []
                i = self.latex_box(tokens, j, box)
                self.latex_boxes[register] = box
                continue
            if t in ("\\copy", "\\box"):
                register, i = math_text.take_register(tokens, i + 1)
                if register not in self.latex_boxes:
                    raise CardError("%s: %s%s of an empty box" % (self.where, t, register))
                out.extend(self.latex_boxes[register])
                continue
            if t == "\\rule":
                i = math_text.take_rule(tokens, i + 1)
                continue
            if t in tex_dims.SKIPS_DIMENSION:
                i = tex_dims.skip_dimension(tokens, i + 1)
                continue
            if t in tex_dims.PARAMETERS:
                i = tex_dims.skip_assignment(tokens, i + 1)
                continue
            if t in tex_dims.LAYOUT_COMMANDS and t not in ("\\phantom", "\\hphantom"):
                j = i + 1
                for _ in range(tex_dims.LAYOUT_COMMANDS[t]):
                    _, j = math_text.take_argument(tokens, j)
                i = j
                continue
            if t == "\\halign":
                i = self.latex_alignment(tokens, i, out)
                continue
            if t in ("\\vcenter", "\\smash"):
                # Only place what they hold; the braces stay.
                _, i = math_text.take_optional(tokens, i + 1)
                continue
            if t == "\\\\":
                # A row's end keeps no extra white of the card's.
                out.append(t)
                _, i = math_text.take_optional(tokens, i + 1)
                continue
            if t == "\\sub":
                arg, i = math_text.take_argument(tokens, i + 1)
                out.extend(["_", "{", "\\text", "{"] + arg + ["}", "}"])
                continue
            out.extend(STYLE_LATEX.get(t, [t]))
            i += 1
        return out

    def latex_box(self, tokens, i, out):
        """A box at tokens[i] in LaTeX: the formula it holds as a group,
        else its text in \\text (a horizontal box) or its rows (a vertical
        one); index after it."""
        if tokens[i] == "\\raisebox":
            _, j = math_text.take_argument(tokens, i + 1)
            _, j = math_text.take_optional(tokens, j)
            _, j = math_text.take_optional(tokens, j)
        elif tokens[i] in ("\\hbox", "\\vbox", "\\vtop"):
            j = tex_dims.skip_box_spec(tokens, i + 1)
        else:
            raise CardError("%s: \\setbox to %s" % (self.where, tokens[i]))
        content, j = math_text.take_argument(tokens, j)
        inner = math_text.math_inside(content)
        if inner is not None:
            out.extend(["{"] + self.latex_tokens(inner) + ["}"])
        elif tokens[i] in ("\\hbox", "\\raisebox"):
            out.extend(["\\text", "{"] + self.latex_tokens(content) + ["}"])
        else:
            out.extend(["{"] + self.latex_tokens(content) + ["}"])
        return j

    def latex_alignment(self, tokens, i, out):
        """An \\halign inside a formula in LaTeX: a fraction where two rows
        have a rule between them, else the rows as an array."""
        end = tex_dims.skip_box_spec(tokens, i + 1)
        body, end = math_text.take_argument(tokens, end)
        rows = math_text.split_cells(body)
        filled_rows = []
        for row in rows[1:]:
            cells = []
            for n, cell in enumerate(row):
                filled = []
                for t in rows[0][min(n, len(rows[0]) - 1)]:
                    filled.extend(cell if t == "#" else [t])
                cells.append(self.latex([t for t in filled if t != "$" and t not in math_text.SCRIPT_STYLES]))
            filled_rows.append(" & ".join(cells))
        if "\\hrule" in body and len(filled_rows) == 2:
            out.append("\\frac{%s}{%s}" % tuple(filled_rows))
        else:
            out.append("\\begin{matrix}%s\\end{matrix}" % " \\\\ ".join(filled_rows))
        return end

    def formula_parts(self, tokens):
        """A word equation as (plain text, LaTeX): signs with a space on
        each side, Chinese in \\text in the LaTeX."""
        plain, latex = [], []
        chinese = []

        def flush():
            if chinese:
                latex.append("\\text{%s}" % "".join(chinese))
                chinese.clear()

        i = 0
        while i < len(tokens):
            t = tokens[i]
            if t == " ":
                i += 1
                continue
            if t in SIGNS:
                flush()
                plain.append(" %s " % SIGNS[t])
                latex.append(" %s " % SIGN_LATEX.get(t, t))
                i += 1
                continue
            if t == "{":
                end = math_text.group_end(tokens, i)
                pieces, formulas = self.walk_apart(tokens[i + 1:end - 1])
                if formulas:
                    raise CardError("%s: a formula inside \\formula" % self.where)
                text = tidy_line(pieces)
                if not text:
                    # White between two characters of a term, {\kern1bp}.
                    i = end
                    continue
                plain.append(text)
                flush()
                latex.append(self.latex(tokens[i + 1:end - 1]) if not _has_cjk(text) else
                             "_{\\text{%s}}" % text.lstrip("_") if text.startswith("_") else "\\text{%s}" % text)
                i = end
                continue
            if t.startswith("\\"):
                pieces, _ = self.walk_apart([t])
                text = tidy_line(pieces)
                plain.append(text)
                flush()
                latex.append(SIGN_LATEX.get(text, STYLE_LATEX.get(t, [t])[0]))
                i += 1
                continue
            plain.append(t)
            if _is_cjk(t):
                chinese.append(t)
            else:
                flush()
                latex.append(t)
            i += 1
        flush()
        return re.sub(" +", " ", "".join(plain)).strip(), re.sub(" +", " ", "".join(latex)).strip()

    def add_formula(self, tokens):
        plain, latex = self.formula_parts(tokens)
        self.formulas.append(Formula(plain, latex))
        self.emit(plain.replace(" ", HARD_SPACE))

    def legend(self, tokens):
        items = [[]]
        depth = 0
        for t in tokens:
            depth += (t == "{") - (t == "}")
            if t == "," and depth == 0:
                items.append([])
            else:
                items[-1].append(t)
        for n, item in enumerate(items):
            if n:
                self.emit(GAP)
            if "=" in item:
                k = item.index("=")
                self.emit(self.formula_parts(item[:k])[0].replace(" ", HARD_SPACE) + "：")
                self.walk(item[k + 1:])
            else:
                self.emit(self.formula_parts(item)[0])


def _single_braces(tokens):
    """Tokens with a group that is all of its enclosing group, {{x}}, as
    one group {x}: what unwrapping boxes in boxes leaves."""
    ends = {}
    stack = []
    for n, t in enumerate(tokens):
        if t == "{":
            stack.append(n)
        elif t == "}" and stack:
            ends[stack.pop()] = n
    dropped = set()
    for start, end in ends.items():
        if tokens[start + 1:start + 2] == ["{"] and ends.get(start + 1) == end - 1:
            dropped.update((start, end))
    return [t for n, t in enumerate(tokens) if n not in dropped]


def _has_cjk(text):
    return any(_is_cjk(c) for c in text)
