"""TeX source as tokens, the way TeX's eyes see a card source.

A token is a string: a control sequence with its backslash ("\\frac",
"\\,"), a parameter ("#1", or "##" inside a definition), a single space
" " for any run of blanks, "\\par" for a blank line, or one character.
Comments are dropped with their line end and the next line's indent.
"""


def _is_letter(c):
    return c.isascii() and c.isalpha() or c == "@"


def tokenize(source):
    tokens = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if c == "\\":
            j = i + 1
            if j < n and _is_letter(source[j]):
                while j < n and _is_letter(source[j]):
                    j += 1
                tokens.append(source[i:j])
                # Blanks after a control word are not tokens; nor is one line end.
                while j < n and source[j] in " \t":
                    j += 1
                if j < n and source[j] == "\n":
                    j += 1
                    while j < n and source[j] in " \t":
                        j += 1
                i = j
            else:
                # A backslash before a blank or line end is a control space.
                tokens.append("\\ " if j < n and source[j] in " \t\n" else source[i:j + 1])
                i = j + 1
        elif c == "%":
            j = source.find("\n", i)
            i = n if j < 0 else j + 1
            while i < n and source[i] in " \t":
                i += 1
        elif c in " \t\n":
            j = i
            newlines = 0
            while j < n and source[j] in " \t\n":
                newlines += source[j] == "\n"
                j += 1
            tokens.append("\\par" if newlines >= 2 else " ")
            i = j
        elif c == "#":
            following = source[i + 1:i + 2]
            width = 2 if following.isdigit() or following == "#" else 1
            tokens.append(source[i:i + width])
            i += width
        else:
            tokens.append(c)
            i += 1
    return tokens


def is_control_word(token):
    return len(token) > 2 and token[0] == "\\" and _is_letter(token[1])


def join_tokens(tokens):
    """The tokens written back as source: a space after a control word
    only where a letter follows, runs of blanks as one space."""
    out = []
    previous = ""
    for token in tokens:
        if token == " ":
            if out and out[-1] != " ":
                out.append(" ")
            previous = token
            continue
        if token == "\\par":
            token = " "
        if is_control_word(previous) and (_is_letter(token[0])) and out and out[-1] != " ":
            out.append(" ")
        out.append(token)
        previous = token
    return "".join(out).strip()
