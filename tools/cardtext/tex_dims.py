"""Skipping TeX's dimensions, glue and register assignments: the cards'
spacing and layout settings, which the text leaves out."""

# Layout and font settings, which have no text, and how many arguments
# each takes.
LAYOUT_COMMANDS = {
    "\\bleed": 0, "\\indentbody": 0, "\\tightmath": 0, "\\tightsigns": 0, "\\smallcardsize": 0,
    "\\uprightmath": 0, "\\bodysize": 0, "\\largesize": 0, "\\hugesize": 0, "\\noindent": 0,
    "\\nointerlineskip": 0, "\\offinterlineskip": 0, "\\relax": 0, "\\begingroup": 0,
    "\\endgroup": 0, "\\bgroup": 0, "\\egroup": 0, "\\hss": 0, "\\hfil": 0, "\\hfill": 0,
    "\\vss": 0, "\\vfil": 0, "\\null": 0, "\\strut": 0, "\\bfseries": 0, "\\selectfont": 0,
    "\\centering": 0, "\\m@th": 0,
    "\\cardfontsize": 2, "\\fontsize": 2, "\\mathversion": 1, "\\xeCJKsetup": 1, "\\special": 1,
    "\\rowat": 1, "\\phantom": 1, "\\hphantom": 1, "\\vphantom": 1, "\\sketchline": 4}

# Commands followed by a dimension or glue.
SKIPS_DIMENSION = {"\\kern", "\\mkern", "\\hskip", "\\mskip", "\\vskip", "\\moveleft",
                   "\\moveright", "\\raise", "\\lower"}
# Parameters set as "\name=dimension" (or glue, or a number).
PARAMETERS = {"\\medmuskip", "\\thickmuskip", "\\thinmuskip", "\\arraycolsep", "\\baselineskip",
              "\\lineskip", "\\lineskiplimit", "\\nulldelimiterspace", "\\hsize", "\\vsize",
              "\\parindent", "\\parfillskip", "\\parskip", "\\cardmargin", "\\cardindent",
              "\\signspace", "\\pairgap", "\\alsogap", "\\legendgap", "\\ecgap", "\\closepitch",
              "\\tabcolsep", "\\jot", "\\delimitershortfall", "\\scriptspace", "\\tolerance",
              "\\emergencystretch", "\\hfuzz", "\\fboxsep", "\\fboxrule", "\\arrayrulewidth"}
# Registers that can stand where a dimension does.
REGISTERS = PARAMETERS | {"\\maxdimen", "\\z@", "\\p@", "\\cardwidth", "\\cardheight"}
NUMBERED_REGISTERS = {"\\dimen", "\\skip", "\\wd", "\\ht", "\\dp", "\\count"}
UNITS = {"bp", "pt", "mu", "em", "ex", "px", "in", "cm", "mm", "sp", "dd", "pc", "cc"}


def _blanks(tokens, i):
    while i < len(tokens) and tokens[i] == " ":
        i += 1
    return i


def _keyword(tokens, i, word):
    """Index after `word` spelt in letter tokens at i (blanks first), or None."""
    j = _blanks(tokens, i)
    if "".join(tokens[j:j + len(word)]).lower() == word:
        return j + len(word)
    return None


def _number(tokens, i):
    j = i
    while j < len(tokens) and (tokens[j].isdigit() or tokens[j] in ".,"):
        j += 1
    return j


def skip_register(tokens, i):
    """Index after a register (\\dimen0, \\wd2, \\cardwidth), or None."""
    j = _blanks(tokens, i)
    if j < len(tokens) and tokens[j] in NUMBERED_REGISTERS:
        return _number(tokens, _blanks(tokens, j + 1))
    if j < len(tokens) and tokens[j] in REGISTERS:
        return j + 1
    return None


def skip_dimension(tokens, i, glue=True):
    """Index after a dimension (or glue, with plus and minus parts)."""
    j = _blanks(tokens, i)
    while j < len(tokens) and tokens[j] in "+-":
        j = _blanks(tokens, j + 1)
    if j < len(tokens) and tokens[j] == "\\dimexpr":
        while j < len(tokens) and tokens[j] != "\\relax":
            j += 1
        j += 1
    else:
        k = _number(tokens, j)
        register = skip_register(tokens, k)
        if register is not None:
            j = register
        elif k > j:
            j = _blanks(tokens, k)
            after_true = _keyword(tokens, j, "true")
            if after_true is not None:
                j = _blanks(tokens, after_true)
            unit = "".join(tokens[j:j + 2]).lower()
            if unit in UNITS:
                j += 2
            elif "".join(tokens[j:j + 3]).lower() == "fil":
                j += 3
                while j < len(tokens) and tokens[j].lower() == "l":
                    j += 1
            else:
                raise ValueError("a dimension without its unit: %r" % "".join(tokens[i:j + 3]))
            # TeX takes one blank after a unit as part of the dimension.
            if j < len(tokens) and tokens[j] == " ":
                j += 1
        else:
            raise ValueError("not a dimension: %r" % "".join(tokens[i:i + 4]))
    if glue:
        for word in ("plus", "minus"):
            after = _keyword(tokens, j, word)
            if after is not None:
                j = skip_dimension(tokens, after, glue=False)
    return j


def skip_assignment(tokens, i):
    """Index after "= value" (the = optional) of a parameter."""
    j = _blanks(tokens, i)
    if j < len(tokens) and tokens[j] == "=":
        j += 1
    return skip_dimension(tokens, j)


def skip_box_spec(tokens, i):
    """Index after the "to dimension" or "spread dimension" of \\hbox."""
    for word in ("to", "spread"):
        after = _keyword(tokens, i, word)
        if after is not None:
            return skip_dimension(tokens, after, glue=False)
    return i


def skip_rule_spec(tokens, i):
    """Index after the width, height and depth of \\hrule or \\vrule."""
    j = i
    while True:
        for word in ("width", "height", "depth"):
            after = _keyword(tokens, j, word)
            if after is not None:
                j = skip_dimension(tokens, after, glue=False)
                break
        else:
            return j
