#!/usr/bin/python3
"""Writes the pinyin initials of the characters in the topic menu's labels,
for finding an entry by them (余弦定理 as yxdl).

Readings come from Unihan's kMandarin (Debian's unicode-data): the first
reading of each character, except where the menu's words read it another
way; a character that the labels read two ways keeps both.

    pinyin_initials.py CATALOGUE_TABLE UNIHAN_READINGS OUTPUT
    pinyin_initials.py --check CATALOGUE_TABLE UNIHAN_READINGS OUTPUT

With --check it writes nothing and fails if OUTPUT is not what it would write.
"""
import bz2
import sys
import unicodedata

# The menu's own readings where kMandarin's first one is not the menu's:
# 长方形, 弧长 cháng; 奇偶性 jī; 重心 zhòng but 重积分, 重复 chóng; 平行 xíng
# but 行列式 háng.
READINGS = {
    "长": ["cháng"],
    "奇": ["jī"],
    "重": ["zhòng", "chóng"],
    "行": ["xíng", "háng"],
}


def labels(catalogue_table):
    """The entries' labels: the last part of each menu path."""
    with open(catalogue_table, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(fields) < 7 or fields[6] == "-":
                continue
            yield fields[6].split(" > ")[-1]


def is_han(character):
    return unicodedata.name(character, "").startswith("CJK UNIFIED IDEOGRAPH")


def first_readings(unihan_readings, characters):
    opener = bz2.open if unihan_readings.endswith(".bz2") else open
    readings = {}
    with opener(unihan_readings, "rt", encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or "\tkMandarin\t" not in line:
                continue
            code, _, values = line.rstrip("\n").split("\t")
            character = chr(int(code[2:], 16))
            if character in characters:
                readings[character] = [values.split()[0]]
    return readings


def initial(reading):
    return unicodedata.normalize("NFD", reading)[0].lower()


def table_text(catalogue_table, unihan_readings):
    characters = {c for label in labels(catalogue_table) for c in label if is_han(c)}
    readings = first_readings(unihan_readings, characters)
    readings.update({c: r for c, r in READINGS.items() if c in characters})
    unread = sorted(characters - readings.keys())
    if unread:
        sys.exit("no Mandarin reading for " + " ".join(unread))
    lines = [
        "// The pinyin initials of every character in the topic menu's labels,",
        "// written by tools/pinyin/pinyin_initials.py from Unihan's kMandarin.",
        "// Do not edit: run the tool. Ordered by character.",
    ]
    for c in sorted(characters):
        initials = "".join(dict.fromkeys(initial(r) for r in readings[c]))
        lines.append('{0x%04X, "%s"},  // %s %s' % (ord(c), initials, c, " ".join(readings[c])))
    return "\n".join(lines) + "\n"


def main(argv):
    check = argv[1:2] == ["--check"]
    args = argv[2:] if check else argv[1:]
    if len(args) != 3:
        sys.exit(__doc__)
    catalogue_table, unihan_readings, output = args
    text = table_text(catalogue_table, unihan_readings)
    if check:
        with open(output, encoding="utf-8") as committed:
            if committed.read() != text:
                sys.exit(output + " is not what the tool writes from the catalogue table: run it")
        return
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv)
