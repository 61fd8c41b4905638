#!/usr/bin/env python3
"""Writes the header that the Windows resource test checks against: the
transcribed topic menu and the card list, as C++ tables.

    expected_resources.py TOPIC_MENU_TSV CARD_LIST_TSV OUT_HEADER
"""
import os
import sys


def wide_literal(text):
    # The menu file spells CR and LF as \r and \n, which C++ reads the same way.
    return 'L"' + text.replace('"', '\\"') + '"'


def menu_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()[1:]  # column names
    for line in lines:
        depth, kind, flags, command, _card, label = line.split("\t")
        if kind not in ("popup", "entry"):
            raise SystemExit(f"{path}: row of unknown kind: {line}")
        yield (f"{{{int(depth)}, {'true' if kind == 'popup' else 'false'}, {flags}, "
               f"{int(command) if command else 0}, {wide_literal(label)}}}")


def cards(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            number, width, height, bits, colours = line.split("\t")[:5]
            yield f"{{{int(number)}, {int(width)}, {int(height)}, {int(bits)}, {int(colours)}}}"


def main():
    menu_tsv, card_tsv, out = sys.argv[1:]
    text = (
        "// Written by expected_resources.py from the transcribed topic menu and\n"
        "// the card list; do not edit.\n"
        "#pragma once\n\n"
        "struct ExpectedMenuItem {\n"
        "    int depth;  // 1: on the menu bar\n"
        "    bool popup;\n"
        "    unsigned flags;  // as in a menu template: 0x10 popup, 0x80 last of its level\n"
        "    unsigned command;  // entries only\n"
        "    const wchar_t* label;\n"
        "};\n\n"
        "struct ExpectedCard {\n"
        "    unsigned number;\n"
        "    int width, height, bits;\n"
        "    unsigned coloursUsed;\n"
        "};\n\n"
        "inline constexpr ExpectedMenuItem kExpectedMenu[] = {\n    "
        + ",\n    ".join(menu_rows(menu_tsv))
        + "};\n\n"
        "inline constexpr ExpectedCard kExpectedCards[] = {\n    "
        + ",\n    ".join(cards(card_tsv))
        + "};\n"
    )
    with open(out + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".new", out)


main()
