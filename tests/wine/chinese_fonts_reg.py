#!/usr/bin/env python3
"""Writes a registry file that gives a Wine prefix the fonts a Simplified
Chinese Windows resolves dialog fonts to, with Debian's CJK faces in the
roles of its own: AR PL UMing (a Ming face) for SimSun, the face of
Chinese dialog text, and Noto Sans CJK SC for Microsoft YaHei.

    chinese_fonts_reg.py OUT.reg

Wine finds both faces through fontconfig, at their Debian paths on its Z:
drive; the links name them by file and face, as Windows names its own.
"""
import sys

SONG = ("uming.ttc", "AR PL UMing CN")
SANS = ("NotoSansCJK-Regular.ttc", "Noto Sans CJK SC")

# Names a Chinese Windows maps to its own faces.
SUBSTITUTES = {
    "SimSun": SONG[1], "宋体": SONG[1], "NSimSun": SONG[1], "新宋体": SONG[1],
    # The shell dialog font is SimSun on a Chinese Windows.
    "MS Shell Dlg": SONG[1],
    "Microsoft YaHei": SANS[1], "微软雅黑": SANS[1],
}

# The UI faces, whose Chinese glyphs come from the linked faces in order.
LINKS = {
    "Microsoft Sans Serif": [SONG, SANS],
    "MS Sans Serif": [SONG, SANS],
    "Tahoma": [SONG, SANS],
    "MS Shell Dlg": [SONG, SANS],
    "MS Shell Dlg 2": [SONG, SANS],
    "Segoe UI": [SANS, SONG],
}

KEY = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion"


def multi_string(values):
    data = "".join(v + "\0" for v in values) + "\0"
    return "hex(7):" + ",".join(f"{b:02x}" for b in data.encode("utf-16-le"))


def main():
    lines = ["Windows Registry Editor Version 5.00", "", f"[{KEY}\\FontSubstitutes]"]
    lines += [f'"{name}"="{face}"' for name, face in SUBSTITUTES.items()]
    lines += ["", f"[{KEY}\\FontLink\\SystemLink]"]
    lines += [f'"{name}"={multi_string(f"{file},{face}" for file, face in faces)}' for name, faces in LINKS.items()]
    # regedit reads UTF-16 with a byte-order mark.
    with open(sys.argv[1], "w", encoding="utf-16") as f:
        f.write("\r\n".join(lines) + "\r\n")


main()
