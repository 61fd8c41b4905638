#!/usr/bin/python3
"""The program's picture through AT-SPI, as a screen reader meets it: its
role, name and description at start, and after a topic chosen from the menu
with the keyboard, with the change of name announced.

    accessibility_check.py PID CARDS_DIR
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The entry chosen and how: 小学数学公式 > 和差问题, the fourth item of the
# first menu, and its card.
CHOICE_KEYS = ["Alt_L", "Down", "Down", "Down", "Down", "Return"]
CHOSEN_LABEL = "和差问题"
CHOSEN_CARD = 457
INTRODUCTION = ("简介", 472)

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def plain_text(cards_dir, card):
    with open("%s/text/%d.txt" % (cards_dir, card), encoding="utf-8") as text:
        return text.read().split("\n\f\n")[0]


def application(pid, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    return None


def pictures(node):
    found = []
    if node.getRole() == pyatspi.ROLE_IMAGE:
        found.append(node)
    for child in node:
        if child is not None:
            found.extend(pictures(child))
    return found


def expect_picture(picture, label, card, cards_dir, when):
    if picture.name != label:
        fail("%s: the picture is named %r, not %r" % (when, picture.name, label))
    expected = plain_text(cards_dir, card)
    if picture.description != expected:
        fail("%s: the picture's description is %r, not card %d's text %r" % (when, picture.description[:80], card, expected[:80]))


def main():
    pid, cards_dir = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    found = pictures(app)
    if len(found) != 1:
        print("FAIL: the program shows %d graphics, not one" % len(found))
        return 1
    picture = found[0]
    expect_picture(picture, INTRODUCTION[0], INTRODUCTION[1], cards_dir, "at start")

    announced = []

    def on_name(event):
        if event.source == picture:
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    def choose():
        subprocess.run(["xdotool", "key", "--delay", "250"] + CHOICE_KEYS, check=True)
        GLib.timeout_add(2000, pyatspi.Registry.stop)
        return False

    GLib.timeout_add(300, choose)
    pyatspi.Registry.start()
    expect_picture(picture, CHOSEN_LABEL, CHOSEN_CARD, cards_dir, "after choosing " + CHOSEN_LABEL)
    if CHOSEN_LABEL not in announced:
        fail("the change to %s was not announced (names announced: %r)" % (CHOSEN_LABEL, announced))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
