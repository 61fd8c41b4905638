"""A card formula as readable Unicode text: "a/sin A = b/sin B", "x₁ + x₂",
"∫_a^b f(x)dx", "lim_(x→0)", "√(b² − 4ac)", matrices row by row as
"(a, b; c, d)", cases as "{ …; … }".

The input is the formula's tokens with the card's own macros already
expanded; text inside the formula (\\text, \\hbox) goes to the caller's
text renderer. A command this module does not know is an error, never
silently dropped."""

from dataclasses import dataclass

import symbols
import tex_dims

SPACES = {"\\,": 1, "\\:": 1, "\\;": 1, "\\ ": 1, "~": 1, "\\quad": 2, "\\qquad": 2,
          "\\enspace": 1, "\\thinspace": 1, "\\medspace": 1, "\\thickspace": 1}
# Commands that change only how the formula looks.
IGNORED = {"\\displaystyle", "\\textstyle", "\\scriptstyle", "\\scriptscriptstyle", "\\limits",
           "\\nolimits", "\\!", "\\negthinspace", "\\cr"}
SIZED_DELIMITERS = {"\\big", "\\Big", "\\bigg", "\\Bigg", "\\bigl", "\\Bigl", "\\biggl", "\\Biggl",
                    "\\bigr", "\\Bigr", "\\biggr", "\\Biggr", "\\bigm", "\\Bigm"}
FRACTIONS = {"\\frac", "\\dfrac", "\\tfrac", "\\cfrac"}
BINOMIALS = {"\\binom", "\\dbinom", "\\tbinom"}
# Letter styles: the letters stay as they are.
STYLED = {"\\mathrm", "\\symup", "\\mathbf", "\\symbf", "\\boldsymbol", "\\mathit", "\\symit",
          "\\mathcal", "\\mathbb", "\\mathsf", "\\mathtt", "\\bm"}
TEXT = {"\\text", "\\mbox", "\\textrm", "\\textbf", "\\textit", "\\textup", "\\songchar"}
# Boxes that hold a formula or a line of text; set apart only in space.
BOXES = {"\\hbox", "\\vbox", "\\vtop"}
TRANSPARENT = {"\\vcenter", "\\smash", "\\rlap", "\\llap", "\\mathrlap", "\\mathllap",
               "\\mathord", "\\mathrel", "\\mathbin", "\\boxed"}
ENVIRONMENT_FENCES = {"matrix": ("", ""), "array": ("", ""), "pmatrix": ("(", ")"),
                      "bmatrix": ("[", "]"), "vmatrix": ("|", "|"), "Vmatrix": ("‖", "‖"),
                      "cases": ("{ ", " }"), "aligned": ("", ""), "gathered": ("", "")}


class UnknownCommand(Exception):
    pass


@dataclass
class Item:
    kind: str            # ord, bin, rel, big, fn, open, close, punct, space
    text: str
    sup: str = None
    sub: str = None
    compound: bool = False   # a group with an operator or relation of its own
    fraction: bool = False
    unary: bool = False
    parts: list = None       # a group's own items


def group_end(tokens, start):
    """Index just past the group that opens at tokens[start] == "{"."""
    depth = 0
    for i in range(start, len(tokens)):
        if tokens[i] == "{":
            depth += 1
        elif tokens[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    raise UnknownCommand("unbalanced braces in a formula")


def skip_blanks(tokens, i):
    while i < len(tokens) and tokens[i] == " ":
        i += 1
    return i


def take_argument(tokens, i):
    """(argument tokens, index after it): a braced group or one token."""
    i = skip_blanks(tokens, i)
    if i >= len(tokens):
        raise UnknownCommand("a command at the end of a formula lacks its argument")
    if tokens[i] == "{":
        end = group_end(tokens, i)
        return tokens[i + 1:end - 1], end
    return [tokens[i]], i + 1


def take_optional(tokens, i):
    j = skip_blanks(tokens, i)
    if j < len(tokens) and tokens[j] == "[":
        depth = 0
        for k in range(j, len(tokens)):
            depth += tokens[k] == "{"
            depth -= tokens[k] == "}"
            if tokens[k] == "]" and depth == 0:
                return tokens[j + 1:k], k + 1
    return None, i


def split_cells(tokens):
    """Rows of cells of an alignment body: rows end at \\\\ or \\cr, cells at &."""
    rows, row, cell = [], [], []
    depth = 0
    i = 0
    while i < len(tokens):
        t = tokens[i]
        # Braces, inner environments and \left…\right keep their rows.
        if t in ("{", "\\begin", "\\left"):
            depth += 1
        elif t in ("}", "\\end", "\\right"):
            depth -= 1
        if depth == 0 and t in ("\\\\", "\\cr", "\\crcr"):
            row.append(cell)
            rows.append(row)
            row, cell = [], []
            _, i = take_optional(tokens, i + 1)
            continue
        if depth == 0 and t == "\\noalign":
            _, i = take_argument(tokens, i + 1)
            continue
        if depth == 0 and t == "\\hline":
            i += 1
            continue
        if depth == 0 and t == "&":
            row.append(cell)
            cell = []
        else:
            cell.append(t)
        i += 1
    row.append(cell)
    rows.append(row)
    return [r for r in rows if any(any(t != " " for t in c) for c in r)]


# Glue that only places a box's content.
BOX_GLUE = {" ", "\\hss", "\\hfil", "\\hfill", "\\null"}
# Math styles a box's formula may start in: the style of a script, which
# the box only moves.
SCRIPT_STYLES = {"\\scriptstyle", "\\scriptscriptstyle"}


def math_inside(tokens):
    """The formula that makes up the whole of a box's content ($…$ or
    \\(…\\), glue around it), without a script style it starts in; None
    where the box holds text."""
    start, end = 0, len(tokens)
    while start < end and tokens[start] in BOX_GLUE:
        start += 1
    while end > start and tokens[end - 1] in BOX_GLUE:
        end -= 1
    if end - start < 2 or tokens[start] not in ("$", "\\("):
        return None
    closing = "$" if tokens[start] == "$" else "\\)"
    depth = 0
    for n in range(start + 1, end):
        depth += (tokens[n] == "{") - (tokens[n] == "}")
        if tokens[n] == closing and depth == 0:
            if n != end - 1:
                return None
            inner = tokens[start + 1:n]
            first = skip_blanks(inner, 0)
            if first < len(inner) and inner[first] in SCRIPT_STYLES:
                inner = inner[first + 1:]
            return inner
    return None


def take_rule(tokens, i):
    """Index after \\rule[raise]{width}{height}, whose name is before i.
    A rule of no width is a strut, which reads as nothing; one that shows
    is a drawing the text cannot say."""
    _, j = take_optional(tokens, i)
    width, j = take_argument(tokens, j)
    _, j = take_argument(tokens, j)
    number = "".join(t for t in width if t.isdigit() or t == ".")
    if not number or float(number) != 0:
        raise UnknownCommand("\\rule{%s}, a rule that shows" % "".join(width))
    return j


def take_register(tokens, i):
    """(register number, index after it) of \\setbox, \\copy or \\box."""
    j = tex_dims._blanks(tokens, i)
    end = tex_dims._number(tokens, j)
    if end == j:
        raise UnknownCommand("a box register that is not a number")
    return "".join(tokens[j:end]), end


def environment_end(tokens, i, name):
    """Index of the \\end{name} matching a \\begin{name} whose body starts at i."""
    depth = 1
    while i < len(tokens):
        if tokens[i] in ("\\begin", "\\end"):
            arg, after = take_argument(tokens, i + 1)
            if "".join(arg) == name:
                depth += 1 if tokens[i] == "\\begin" else -1
                if depth == 0:
                    return i, after
        i += 1
    raise UnknownCommand("\\begin{%s} without its \\end" % name)


def script_text(text, mark, limits):
    """A script in Unicode super- or subscript letters where each has one,
    else after ^ or _, in parentheses unless it is a single character."""
    table = symbols.SUPERSCRIPTS if mark == "^" else symbols.SUBSCRIPTS
    if not limits and text and all(c in table for c in text):
        return "".join(table[c] for c in text)
    if len(text) == 1:
        return mark + text
    return mark + "(" + text + ")"


class MathText:
    """Renders formulas; `text` renders text-mode tokens inside them."""

    def __init__(self, text):
        self.text = text
        # Boxes a formula sets aside (\setbox) for \copy and \box.
        self.boxes = {}
        # How deep in scripts the renderer is: groups there are set tight.
        self.script_depth = 0

    def render(self, tokens, tight=False):
        return self.join(self.parse(tokens), tight)

    def parse(self, tokens):
        items = []
        i = 0
        while i < len(tokens):
            i = self.parse_one(tokens, i, items)
        # Bars of a list open and close in turn: |x − 1|.
        bars = 0
        for item in items:
            if item.kind == "ord" and item.text in ("|", "‖") and item.sub is None:
                item.kind = "open" if bars % 2 == 0 else "close"
                bars += 1
        return items

    def attach(self, items, where, text):
        if not items or items[-1].kind in ("bin", "rel", "open", "punct", "space"):
            items.append(Item("ord", ""))
        base = items[-1]
        if getattr(base, where) is not None:
            # A second script of the same kind, as in a double prime.
            setattr(base, where, getattr(base, where) + text)
        else:
            setattr(base, where, text)

    def parse_one(self, tokens, i, items):
        t = tokens[i]
        if t in (" ", "\\par"):
            return i + 1
        if t == "{":
            end = group_end(tokens, i)
            inner = self.parse(tokens[i + 1:end - 1])
            items.append(self.group_item(inner))
            return end
        if t in ("^", "_"):
            j = skip_blanks(tokens, i + 1)
            self.script_depth += 1
            if j < len(tokens) and tokens[j] != "{":
                # A command with arguments of its own, as in A^\mathrm{T}.
                script = []
                end = self.parse_one(tokens, j, script)
                text = self.join(script, True)
            else:
                arg, end = take_argument(tokens, j)
                text = self.render(arg, tight=True)
            self.script_depth -= 1
            self.attach(items, "sup" if t == "^" else "sub", text)
            return end
        if t == "\\pr":
            t = "'"
        if t == "'":
            if items and items[-1].sup is None and items[-1].sub is None:
                items[-1].text += "′"
            else:
                self.attach(items, "sup", "′")
            return i + 1
        if t in SPACES:
            items.append(Item("space", " "))
            return i + 1
        if t in IGNORED or t == "$":
            return i + 1
        if t in tex_dims.SKIPS_DIMENSION:
            return tex_dims.skip_dimension(tokens, i + 1)
        if t in tex_dims.PARAMETERS:
            return tex_dims.skip_assignment(tokens, i + 1)
        if t in tex_dims.LAYOUT_COMMANDS:
            end = i + 1
            for _ in range(tex_dims.LAYOUT_COMMANDS[t]):
                _, end = take_argument(tokens, end)
            return end
        if t in ("\\hspace", "\\vspace"):
            end = skip_blanks(tokens, i + 1)
            _, end = take_argument(tokens, end + (tokens[end] == "*"))
            items.append(Item("space", " "))
            return end
        if t in ("\\hrule", "\\vrule"):
            return tex_dims.skip_rule_spec(tokens, i + 1)
        if t == "\\rule":
            return take_rule(tokens, i + 1)
        if t == "\\raisebox":
            _, end = take_argument(tokens, i + 1)
            _, end = take_optional(tokens, end)
            _, end = take_optional(tokens, end)
            arg, end = take_argument(tokens, end)
            items.append(self.box_item(arg, text_mode=True))
            return end
        if t in BOXES:
            arg, end = take_argument(tokens, tex_dims.skip_box_spec(tokens, i + 1))
            items.append(self.box_item(arg, text_mode=t == "\\hbox"))
            return end
        if t == "\\setbox":
            register, end = take_register(tokens, i + 1)
            end = skip_blanks(tokens, end)
            end = skip_blanks(tokens, end + (tokens[end] == "="))
            if tokens[end] not in BOXES:
                raise UnknownCommand("\\setbox%s to %s" % (register, tokens[end]))
            _, after = take_argument(tokens, tex_dims.skip_box_spec(tokens, end + 1))
            self.boxes[register] = tokens[end:after]
            return after
        if t in ("\\copy", "\\box"):
            register, end = take_register(tokens, i + 1)
            if register not in self.boxes:
                raise UnknownCommand("%s%s of an empty box" % (t, register))
            items.append(self.group_item(self.parse(self.boxes[register])))
            return end
        if t == "\\right":
            raise UnknownCommand("\\right without its \\left")
        for kind, table in (("big", symbols.BIG), ("fn", symbols.FN)):
            if t in table:
                items.append(Item(kind, table[t]))
                return i + 1
        if t == "\\operatorname":
            arg, end = take_argument(tokens, i + 1)
            items.append(Item("fn", self.render(arg, tight=True)))
            return end
        if t == "\\mathop":
            arg, end = take_argument(tokens, i + 1)
            limits = tokens[skip_blanks(tokens, end):skip_blanks(tokens, end) + 1] == ["\\limits"]
            items.append(Item("big" if limits else "fn", self.render(arg, tight=True)))
            return end
        if t in FRACTIONS:
            num, end = take_argument(tokens, i + 1)
            den, end = take_argument(tokens, end)
            items.append(Item("ord", self.operand(num) + "/" + self.operand(den, True), fraction=True))
            return end
        if t in BINOMIALS:
            n, end = take_argument(tokens, i + 1)
            k, end = take_argument(tokens, end)
            items.append(Item("ord", "C(%s, %s)" % (self.render(n, True), self.render(k, True))))
            return end
        if t in ("\\sqrt", "\\boldsqrt"):
            index, end = take_optional(tokens, i + 1)
            radicand, end = take_argument(tokens, end)
            items.append(Item("ord", self.radical(index, radicand)))
            return end
        if t in symbols.ACCENTS:
            arg, end = take_argument(tokens, i + 1)
            items.append(Item("ord", self.accented(arg, symbols.ACCENTS[t])))
            return end
        if t in STYLED or t in TRANSPARENT:
            _, end = take_optional(tokens, i + 1)
            arg, end = take_argument(tokens, end)
            items.append(self.group_item(self.parse(arg)))
            return end
        if t in TEXT:
            arg, end = take_argument(tokens, i + 1)
            items.append(Item("ord", self.text(arg)))
            return end
        if t == "\\hdotsfor":
            _, end = take_argument(tokens, i + 1)
            items.append(Item("ord", "⋯"))
            return end
        if t == "\\begin":
            return self.environment(tokens, i, items)
        if t == "\\halign":
            return self.alignment(tokens, i, items)
        if t == "\\multicolumn":
            _, end = take_argument(tokens, i + 1)
            _, end = take_argument(tokens, end)
            arg, end = take_argument(tokens, end)
            items.append(self.group_item(self.parse(arg)))
            return end
        if t == "\\left":
            return self.fenced(tokens, i, items)
        if t in SIZED_DELIMITERS:
            j = skip_blanks(tokens, i + 1)
            d = tokens[j]
            if t.endswith("l") and d in symbols.OPEN:
                items.append(Item("open", symbols.OPEN[d]))
            elif t.endswith("r") and d in symbols.CLOSE:
                items.append(Item("close", symbols.CLOSE[d]))
            else:
                items.append(Item("ord", symbols.OPEN.get(d, symbols.CLOSE.get(d, d))))
            return j + 1
        if t in symbols.OPEN and t not in ("|", "\\|"):
            items.append(Item("open", symbols.OPEN[t]))
            return i + 1
        if t in symbols.CLOSE and t not in ("|", "\\|"):
            items.append(Item("close", symbols.CLOSE[t]))
            return i + 1
        for kind, table in (("ord", symbols.ORD), ("bin", symbols.BIN), ("rel", symbols.REL)):
            if t in table:
                items.append(Item(kind, table[t]))
                return i + 1
        if t in ("+", "-", "*"):
            items.append(Item("bin", {"-": "−", "*": "∗"}.get(t, t)))
            return i + 1
        if t in ("=", "<", ">", ":"):
            items.append(Item("rel", t))
            return i + 1
        if t in (",", ";"):
            items.append(Item("punct", t))
            return i + 1
        if t.startswith("\\"):
            raise UnknownCommand(t)
        if t.isdigit():
            # A number is one factor: 180 in nπR/180.
            end = i + 1
            while end < len(tokens) and (tokens[end].isdigit() or tokens[end] == "." and
                                         end + 1 < len(tokens) and tokens[end + 1].isdigit()):
                end += 1
            items.append(Item("ord", "".join(tokens[i:end])))
            return end
        items.append(Item("ord", {"−": "−"}.get(t, t)))
        if t in ("−", "×", "÷", "±", "·"):
            items[-1].kind = "bin"
        elif t in ("≤", "≥", "≠", "≈", "→", "∈"):
            items[-1].kind = "rel"
        return i + 1

    def box_item(self, content, text_mode):
        """A box inside a formula: the formula it holds, else its text (a
        horizontal box) or its rows (a vertical one, kerns and rules left
        out)."""
        inner = math_inside(content)
        if inner is not None:
            return self.group_item(self.parse(inner))
        if text_mode:
            return Item("ord", self.text(content))
        return self.group_item(self.parse(content))

    def group_item(self, inner):
        if len(inner) == 1 and inner[0].kind in ("big", "fn", "bin", "rel") and inner[0].sup is None and inner[0].sub is None:
            return inner[0]
        item = Item("ord", self.join(inner, self.script_depth > 0), parts=inner)
        item.compound = any(x.kind in ("bin", "rel", "punct") for x in inner) or (
            len(inner) > 1 and any(x.fraction for x in inner))
        item.fraction = len(inner) == 1 and inner[0].fraction
        return item

    def operand(self, tokens, denominator=False):
        """A fraction's numerator or denominator, in parentheses when it
        has an operator of its own outside brackets, is itself a fraction,
        or (a denominator) is a product such as 2a, which a/2a would
        leave unclear. A differential (dx, ∂x, Δx) stays as it is. An
        operator name would take the slash into its argument: a numerator
        with one is bracketed, (sin x)/x, and a denominator unless it is
        the name and its argument, a/sin A; a name whose argument is in
        brackets, cov(X, Y), keeps the slash out itself."""
        inner = self.parse(tokens)
        text = self.join(inner, False)
        # A group that is all of it ({2a}, a box) says what it holds.
        while len(inner) == 1 and inner[0].parts and inner[0].sub is None and inner[0].sup is None:
            inner = inner[0].parts
        depth = 0
        outside = []
        for x in inner:
            if x.kind == "close":
                depth -= 1
            if depth == 0:
                outside.append(x)
            if x.kind == "open":
                depth += 1
        if any(x.kind in ("bin", "rel", "punct", "space", "big") for x in outside) or any(x.fraction for x in inner):
            return "(" + text + ")"
        names = [x for x in outside if x.kind == "fn"]
        bracketed_argument = [x.kind for x in outside] == ["fn", "open", "close"]
        if names and not bracketed_argument and (not denominator or len(names) > 1 or outside[0] is not names[0]):
            return "(" + text + ")"
        factors = [x for x in outside if x.kind == "open" or x.kind == "ord" and x.text not in ("!", "′")]
        if denominator and len(factors) > 1 and not names and not text.startswith(("d", "∂", "Δ", "δ", "∇")):
            return "(" + text + ")"
        return text

    def radical(self, index, radicand):
        inner = self.parse(radicand)
        text = self.join(inner, False)
        if len(inner) != 1 or inner[0].compound or inner[0].fraction or " " in text:
            text = "(" + text + ")"
        if index is None:
            return "√" + text
        degree = self.render(index, tight=True)
        roots = {"3": "∛", "4": "∜"}
        if degree in roots:
            return roots[degree] + text
        return script_text(degree, "^", False).lstrip("^") + "√" + text

    def accented(self, tokens, mark):
        """A letter or a run of letters (a segment AB) with the mark over
        each, its scripts left bare; anything longer with the mark after
        it in parentheses, so that it is clear what the bar covers."""
        text = self.render(tokens, tight=True)
        if mark != "\u0305":
            return text + mark
        scripts = set(symbols.SUBSCRIPTS.values()) | set(symbols.SUPERSCRIPTS.values())
        if all(c.isalnum() or c in scripts for c in text):
            return "".join(c if c in scripts else c + mark for c in text)
        return "(" + self.render(tokens) + ")" + mark

    def fenced(self, tokens, i, items):
        opening = tokens[skip_blanks(tokens, i + 1)]
        j = skip_blanks(tokens, i + 1) + 1
        depth = 1
        k = j
        while k < len(tokens):
            if tokens[k] == "\\left":
                depth += 1
            elif tokens[k] == "\\right":
                depth -= 1
                if depth == 0:
                    break
            k += 1
        if k >= len(tokens):
            raise UnknownCommand("\\left without \\right")
        closing_at = skip_blanks(tokens, k + 1)
        closing = tokens[closing_at]
        inner = self.render(tokens[j:k])
        left = "" if opening == "." else symbols.OPEN.get(opening, symbols.CLOSE.get(opening))
        right = "" if closing == "." else symbols.CLOSE.get(closing, symbols.OPEN.get(closing))
        if left is None or right is None:
            raise UnknownCommand("delimiter %s%s" % (opening, closing))
        if (left == "{" and not right) or (right == "}" and not left):
            # Cases: the brace closes in the text too, so that it is clear
            # where they end.
            text = "{ " + inner + " }"
        else:
            text = left + inner + right
        items.append(Item("ord", text))
        return closing_at + 1

    def environment(self, tokens, i, items):
        name_tokens, j = take_argument(tokens, i + 1)
        name = "".join(name_tokens)
        if name not in ENVIRONMENT_FENCES:
            raise UnknownCommand("\\begin{%s}" % name)
        if name == "array":
            _, j = take_argument(tokens, j)
        end, after = environment_end(tokens, j, name)
        rows = []
        for row in split_cells(tokens[j:end]):
            cells = [self.render(cell) for cell in row]
            line = ""
            for cell in cells:
                if not cell:
                    continue
                if line:
                    line += " " if line.endswith((",", "，", "：", ":")) else ", "
                line += cell
            if line:
                rows.append(line)
        left, right = ENVIRONMENT_FENCES[name]
        items.append(Item("ord", left + "; ".join(rows) + right))
        return after

    def alignment(self, tokens, i, items):
        """An \\halign inside a formula: two rows with a rule between them
        are a fraction built by hand, other rows read one after another."""
        end = tex_dims.skip_box_spec(tokens, i + 1)
        body, end = take_argument(tokens, end)
        rows = split_cells(body)
        ruled = any(t == "\\hrule" for t in body)
        templates = rows[0]
        texts = []
        for row in rows[1:]:
            cells = []
            for n, cell in enumerate(row):
                filled = []
                for t in templates[min(n, len(templates) - 1)]:
                    filled.extend(cell if t == "#" else [t])
                cells.append(filled)
            texts.append([t for cell in cells for t in cell])
        if ruled and len(texts) == 2:
            items.append(Item("ord", self.operand(texts[0]) + "/" + self.operand(texts[1], True), fraction=True))
        else:
            items.append(Item("ord", "; ".join(self.render(row) for row in texts)))
        return end

    def join(self, items, tight):
        out = []
        previous = None
        for n, item in enumerate(items):
            following = items[n + 1] if n + 1 < len(items) else None
            text = item.text
            if item.fraction and (item.sup or item.sub or self.touches(items[:n][::-1])
                                  or self.touches(items[n + 1:], after=True)):
                text = "(" + text + ")"
            limits = item.kind == "big"
            if item.sub is not None:
                text += script_text(item.sub, "_", limits)
            if item.sup is not None:
                text += script_text(item.sup, "^", limits)
            kind = item.kind
            if kind == "bin" and (previous is None or previous.kind in ("bin", "rel", "open", "punct", "big")):
                kind = "unary"
            if kind == "space":
                if not tight and out and out[-1] != " " and following is not None:
                    out.append(" ")
            elif kind in ("bin", "rel") and not tight:
                if out and out[-1] != " ":
                    out.append(" ")
                out.append(text)
                if following is not None:
                    out.append(" ")
            elif kind == "punct":
                out.append(text)
                if not tight and following is not None and following.kind != "space":
                    out.append(" ")
            else:
                if previous is not None and previous.kind in ("fn", "big") and kind not in ("open", "close", "punct") \
                        and not (previous.kind == "fn" and text.startswith("(")) \
                        and not (previous.kind == "fn" and previous.sup is not None) and out and out[-1] != " " \
                        and not tight:
                    out.append(" ")
                elif kind in ("fn", "big") and previous is not None and previous.kind in ("ord", "close", "fn") \
                        and out and out[-1] != " " and not tight:
                    out.append(" ")
                out.append(text)
            previous = item
        text = "".join(out).strip()
        # A sign set between empty groups ({}\Leftrightarrow{}) keeps its white.
        if not tight and len(items) > 1 and items[0].kind == "ord" and not items[0].text \
                and items[1].kind in ("bin", "rel"):
            text = " " + text
        if not tight and len(items) > 1 and items[-1].kind == "ord" and not items[-1].text \
                and items[-2].kind in ("bin", "rel"):
            text += " "
        return text

    @staticmethod
    def touches(neighbours, after=False):
        """Whether a fraction would run into the nearest of `neighbours`
        that is not white: a factor, or an operator name it is the
        argument of."""
        neighbour = next((x for x in neighbours if x.kind != "space" and (x.text or x.sub or x.sup)), None)
        if neighbour is None:
            return False
        if after:
            # Punctuation set in a box of its own, as after \fracpunct.
            if neighbour.kind == "ord" and neighbour.text in (",", ";", ".", "，", "；", "。"):
                return False
            return neighbour.kind in ("ord", "fn", "big", "open")
        return neighbour.kind in ("ord", "close", "fn")
