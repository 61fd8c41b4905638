#!/usr/bin/python3
"""Writes every card's content as text, from its source, for the program
to embed: CARDS_DIR/text/NNN.txt for card NNN and CARDS_DIR/cardtext.rc,
the resource script that lists them.

    cardtext.py CARDS_DIR            write the texts
    cardtext.py --check CARDS_DIR    fail, naming the cards, where the
                                     committed texts differ from a new run

A card's text is UTF-8: its lines as plain text in the card's order, a
line holding only a form feed, then the LaTeX of each formula item of
the card, one a line, in the same order (see README.md in CARDS_DIR/text).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from card_walker import CardError, CardWalker, read_meanings, read_style  # noqa: E402

SEPARATOR = "\f"
MEANINGS = "hand-written.tex"
STYLE = "quilane-card.sty"
RC_HEADER = ("// Card texts, written by tools/cardtext/cardtext.py (make cards); do not edit.\n"
             "// RCDATA N is card N's text: UTF-8, plain lines, a form-feed line, LaTeX lines.\n")


def card_numbers(cards_dir):
    return sorted(int(name[:-4]) for name in os.listdir(cards_dir)
                  if name.endswith(".tex") and name[:-4].isdigit())


def card_text(walker):
    return "\n".join(walker.lines + [SEPARATOR] + [f.latex for f in walker.formulas]) + "\n"


def resource_script(numbers):
    return RC_HEADER + "".join('%d RCDATA "cards/text/%d.txt"\n' % (n, n) for n in numbers)


def convert_deck(cards_dir):
    """{file path relative to cards_dir: content} for the whole deck;
    every card that fails is named before the run stops."""
    meanings = read_meanings(os.path.join(cards_dir, "text", MEANINGS))
    style = read_style(os.path.join(cards_dir, STYLE))
    numbers = card_numbers(cards_dir)
    stale = sorted(set(meanings) - {str(n) for n in numbers})
    errors = ["hand-written meanings for card %s, which has no source" % n for n in stale]
    files = {}
    for number in numbers:
        with open(os.path.join(cards_dir, "%d.tex" % number), encoding="utf-8") as source:
            text = source.read()
        try:
            walker = CardWalker(number, text, meanings.get(str(number)), style)
        except CardError as error:
            errors.append(str(error))
            continue
        files[os.path.join("text", "%d.txt" % number)] = card_text(walker)
    if errors:
        raise CardError("\n".join(errors))
    files["cardtext.rc"] = resource_script(numbers)
    return files


def main(argv):
    check = argv[1:2] == ["--check"]
    args = argv[2:] if check else argv[1:]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    cards_dir = args[0]
    try:
        files = convert_deck(cards_dir)
    except CardError as error:
        print(error, file=sys.stderr)
        return 1
    text_dir = os.path.join(cards_dir, "text")
    written = {os.path.join("text", name) for name in os.listdir(text_dir) if name.endswith(".txt")}
    leftover = sorted(written - set(files))
    if check:
        differing = []
        for name, content in sorted(files.items()):
            path = os.path.join(cards_dir, name)
            if not os.path.exists(path) or open(path, encoding="utf-8", newline="").read() != content:
                differing.append(name)
        for name in differing + leftover:
            print("%s differs from a new conversion of the card sources (run make cards)" % name,
                  file=sys.stderr)
        return 1 if differing or leftover else 0
    for name, content in files.items():
        path = os.path.join(cards_dir, name)
        if not os.path.exists(path) or open(path, encoding="utf-8", newline="").read() != content:
            with open(path, "w", encoding="utf-8", newline="") as out:
                out.write(content)
    for name in leftover:
        os.remove(os.path.join(cards_dir, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
