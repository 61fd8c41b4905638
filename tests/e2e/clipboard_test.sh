#!/bin/bash
# Ctrl+C on a real X server: the card shown goes to the clipboard as plain
# text, as the LaTeX of its formulas (text/x-latex) and as its picture,
# read back with xclip while the program owns the clipboard.
#
#   clipboard_test.sh PROGRAM SOURCE_DIR OUT_DIR
set -u

quilane=$1 source_dir=$2 out=$3
here=$source_dir/tests/e2e
cards=$source_dir/res/cards

# shellcheck source=desktop_session.sh
. "$here/desktop_session.sh"

# A card's text in its two parts, either side of the form-feed line.
plain_text() { awk '/^\f$/ {exit} {print}' "$cards/text/$1.txt"; }
latex_text() { awk 'seen {print} /^\f$/ {seen = 1}' "$cards/text/$1.txt"; }

clipboard() { xclip -o -selection clipboard -t "$1" 2>/dev/null; }
clipboard_offers() { clipboard TARGETS | grep -qx "$1"; }

# After Ctrl+C, the clipboard holds card $1 in every form; NAME labels the
# kept files.
expect_copied() {
    local card=$1 name=$2 differing
    xdotool key ctrl+c
    if ! wait_until 5 eval "[ \"\$(clipboard UTF8_STRING)\" = \"\$(plain_text $card)\" ]"; then
        clipboard UTF8_STRING >"$out/$name-text.txt"
        check_failed "$name: the clipboard's text is not card $card's (kept in $out/$name-text.txt)"
    fi
    if [ -n "$(latex_text "$card")" ]; then
        [ "$(clipboard text/x-latex)" = "$(latex_text "$card")" ] ||
            check_failed "$name: the clipboard's text/x-latex is not card $card's LaTeX: $(clipboard text/x-latex | head -c 200)"
    elif clipboard_offers text/x-latex; then
        check_failed "$name: card $card has no formulas, yet the clipboard offers text/x-latex"
    fi
    clipboard image/png >"$out/$name.png"
    differing=$(compare -metric AE "$out/$name.png" "$cards/$card.bmp" null: 2>&1)
    [ "$differing" = 0 ] ||
        check_failed "$name: the clipboard's picture is not card $card's ($differing pixels differ; kept in $out/$name.png)"
}

# Shows a card as the menu would: through the search box, by the keyboard.
show_by_search() {
    xdotool key ctrl+f
    wait_until 5 eval 'xdotool search --onlyvisible --name "^查找公式$" >/dev/null' ||
        give_up "Ctrl+F opened no search box"
    xdotool type --delay 40 "$1"
    xdotool key Return
    sleep 0.5
}

start_watchdog 60
start_x_session "$here/openbox_rc.xml"
start_program main
[ -n "$(main_window_of "$program_pid")" ] || give_up "the window did not open: $(cat "$out/main.log")"

note "the introduction card, which has no formulas"
expect_copied "$intro_card" intro
note "the law of cosines"
show_by_search yxdl
expect_copied 428 cosines
note "a card of a matrix, after another copy"
show_by_search 伴随矩阵
expect_copied "$(awk -F'\t' '$7 ~ / > 伴随矩阵$/ {print $1}' "$cards/cards.tsv")" adjugate

close_with_escape
end_of_checks
