#!/usr/bin/env python3
"""Writes the header that the Windows resource test checks against: the
topic menu as the build writes it from the catalogue table, and every card
that the card script lists with its picture's size and depth, as C++ tables.

    expected_resources.py TOPIC_MENU_TSV CARDS_RC OUT_HEADER
"""
import os
import struct
import sys

MF_POPUP = 0x10
MF_END = 0x80


def wide_literal(text):
    # The menu list spells CR and LF as \r and \n, which C++ reads the same way.
    return 'L"' + text.replace('"', '\\"') + '"'


def menu_rows(path):
    with open(path, encoding="utf-8") as f:
        rows = [line.split("\t") for line in f.read().splitlines()[1:]]  # column names
    for i, (depth, kind, command, _card, label) in enumerate(rows):
        if kind not in ("popup", "entry"):
            raise SystemExit(f"{path}: row of unknown kind: {rows[i]}")
        depth = int(depth)
        # The last of its level: no later sibling before the level closes.
        later = next((int(r[0]) for r in rows[i + 1:] if int(r[0]) <= depth), 0)
        flags = (MF_POPUP if kind == "popup" else 0) | (MF_END if later < depth else 0)
        yield (f"{{{depth}, {'true' if kind == 'popup' else 'false'}, {flags:#x}, "
               f"{int(command) if command else 0}, {wide_literal(label)}}}")


def cards(script):
    # Each line: NNN BITMAP "cards/NNN.bmp", relative to the script's folder's parent.
    base = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    with open(script, encoding="utf-8") as f:
        for line in f:
            if "BITMAP" not in line or line.startswith("//"):
                continue
            number, _, path = line.split(None, 2)
            with open(os.path.join(base, path.strip().strip('"')), "rb") as bmp:
                header = bmp.read(54)
            width, height, _planes, bits = struct.unpack_from("<iiHH", header, 18)
            colours = struct.unpack_from("<I", header, 46)[0]
            yield f"{{{int(number)}, {width}, {height}, {bits}, {colours}}}"


def main():
    menu_tsv, cards_rc, out = sys.argv[1:]
    text = (
        "// Written by expected_resources.py from the topic menu list and the\n"
        "// card script; do not edit.\n"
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
        + ",\n    ".join(cards(cards_rc))
        + "};\n"
    )
    with open(out + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".new", out)


main()
