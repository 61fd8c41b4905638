#!/bin/bash
# The Windows program under Wine, driven with the keyboard and the mouse as
# a person would: its window and the introduction card, entries at every
# depth of the topic menu chosen with Alt and the arrow keys, the link's
# pointer and the page it opens, the About box from the system menu, the
# search box from Ctrl+F, copying with Ctrl+C, Escape, two copies at once
# closed with Enter and Alt+F4, and nothing left behind outside the Wine
# prefix. Every card is compared pixel for pixel with the card at its own
# size where the system's static control centres it. Exits 77 (a skip)
# when Wine or the Windows build is missing.
#
#   program_test.sh SOURCE_DIR PROGRAMS_FILE HELPER_DIR INFO_URL OUT_DIR
#
# PROGRAMS_FILE is the Windows build's list of its programs; HELPER_DIR
# holds the e2e_* helpers of this build. OUT_DIR keeps the program's output
# and the screen of every failed check.
set -u

source_dir=$1 programs=$2 helpers=$3 info_url=$4 out=$5 topic_menu=$6
screen_picture=$helpers/e2e_screen_picture
menu_windows=$helpers/e2e_menu_windows
pointer_shape=$helpers/e2e_pointer_shape
hand_cursor=$source_dir/res/hand.cur
here=$source_dir/tests/e2e
cards=$source_dir/res/cards
intro_card=472

command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }
[ -f "$programs" ] || { echo "SKIP: no Windows build ($programs; make windows)"; exit 77; }
program_path() { sed -n "s/^$1=//p" "$programs"; }
program=$(program_path program) static_picture=$(program_path static_picture)
[ -f "$program" ] && [ -f "$static_picture" ] || { echo "SKIP: the Windows programs are not built"; exit 77; }

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
# shellcheck source=../e2e/x_session.sh
. "$here/x_session.sh"
# shellcheck source=wine_session.sh
. "$source_dir/tests/wine/wine_session.sh"
# shellcheck source=../e2e/picture_area.sh
. "$here/picture_area.sh"
# shellcheck source=../e2e/menu_choice.sh
. "$here/menu_choice.sh"
# shellcheck source=../e2e/link_check.sh
. "$here/link_check.sh"
# shellcheck source=../e2e/window_geometry.sh
. "$here/window_geometry.sh"
menu_class=$(basename "$program")
trap 'end_wine; end_x_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
start_watchdog 170

use_wine_prefix "$(dirname "$programs")" chinese "$source_dir"
start_x_session "$here/openbox_rc.xml"

# ---- the picture area -----------------------------------------------------

# Its size as the system's dialog manager lays out the main template in
# this prefix, with the fonts it resolves there.
(cd "$work" && wine_run "$static_picture" 1 1 "$intro_card") >"$work/layout.txt" 2>&1
read -r area_w area_h < <(tr -d '\r' <"$work/layout.txt" | sed -n 's/^template area \([0-9]*\) \([0-9]*\)$/\1 \2/p')
[ -n "${area_h:-}" ] || give_up "the main template's picture area is unknown: $(cat "$work/layout.txt")"
note "the picture area is $area_w x $area_h"

# The system centres a window by its own idea of the frame, whose caption
# is not as high as the window manager's title bar: across to a pixel, up
# and down to a few.
vertical_centring_slack=6

# ---- start ------------------------------------------------------------------

# Keys of the user's software besides those of a new prefix: the program
# names a settings root there, but must store nothing, not even the key.
# (A key left by an earlier run stays in the shared prefix, so what counts
# is any such key, not one new since the start.)
other_software_keys() {
    wine_env wine reg query 'HKCU\Software' 2>&1 | tr -d '\r' | grep -v -e '^$' -e '\\Microsoft$' -e '\\Wine$'
}

# An empty home and working folder, to find anything the program leaves
# there; Wine's menu builder, which writes desktop entries to the home, is
# off. The system's shell hands web addresses to Wine's browser, which
# starts xdg-open: the recording one.
mkdir -p "$work/home" "$work/cwd"
make_recording_opener

# Starts a copy, its output in $out/NAME.log; sets program_pid.
start_program() {
    (cd "$work/cwd" && HOME="$work/home" PATH="$opener_dir:$PATH" wine_env env \
        WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d" DISPLAY="$DISPLAY" wine "$program") >"$out/$1.log" 2>&1 &
    program_pid=$!
    remember_pid "$program_pid"
}

# Waits for copy $1 to end by itself, closed by $2, with status 0.
expect_clean_exit() {
    local status
    if ! wait_until 10 eval '! kill -0 "$1" 2>/dev/null'; then
        check_failed "$2 did not end the program"
        return
    fi
    wait "$1"
    status=$?
    [ "$status" -eq 0 ] && note "$2 closed the window and the program ended" ||
        check_failed "after $2 the program ended with status $status"
}

main_windows() { xdotool search --all --onlyvisible --name '^Quilane2\.0$' 2>/dev/null; }

start_program first

main_window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quilane2\.0$' 2>/dev/null | head -n 1)
[ -n "$main_window" ] || { screen_shot "$work/start.png"; give_up "no window titled Quilane2.0 opened" "$work/start.png"; }
note "the window Quilane2.0 is open"
wait_until 3 is_centred "$main_window" || check_failed "the window is not centred on the screen: $centring"
read_geometry "$main_window"

# The introduction card, without any choice: found on the screen, inside the window.
locate_picture_area "$cards/$intro_card.bmp"
note "the introduction card shows at $area_x,$area_y"

note "the link"
check_link

# Only white around the label's text: the pixels two beyond its ink below
# and at either side, where a box of another colour behind the text would show.
only_white() {
    [ "$(convert "$work/start.png" -crop "$1" +repage -format %c histogram:info:- | grep -cv '#FFFFFF')" -eq 0 ]
}
read -r left top right bottom <<<"$label_box"
for strip in "$((right - left + 5))x1+$((left - 2))+$((bottom + 2))" "1x$((bottom - top + 1))+$((left - 2))+$top" \
    "1x$((bottom - top + 1))+$((right + 2))+$top"; do
    only_white "$strip" || check_failed "the label's text is not on white (at $strip)" "$work/start.png"
done

# ---- the topic menu -----------------------------------------------------------

# One entry per line, chosen with the keys: its menu path and its card. At
# every depth, the deepest ones, the first and last item of a menu, and the
# entries of the same label under two levels. No two neighbours share a card, so a choice
# that did nothing would show.
topic_cases() {
    cat <<'EOF'
keys|小学数学公式 > 和差问题|457
keys|小学数学公式 > 单位换算 > 距离换算|432
keys|小学数学公式 > 植树问题 > 非封闭线路植树 > 两端都种树|461
keys|初中数学公式 > 三角形 > 正弦定理|427
keys|高中数学公式 > 三角 > 正弦定理|164
keys|高中数学公式 > 函数 > 周期性 > 周期性3|147
keys|大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 泰勒级数|325
keys|大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 麦克劳林公式|326
keys|大学数学公式 > 线性代数 > 特征值特征向量 > 特征值|177
keys|大学数学公式 > 概率论与数理统计 > 随机变量的数字特征 > 相关系数|410
EOF
}

shown=$cards/$intro_card.bmp
choose_topics topic < <(topic_cases)

# ---- the About box ------------------------------------------------------------

about_open() { xdotool search --onlyvisible --name '^关于 Quilane1\.0$' >/dev/null 2>&1; }

# Alt+Space opens the system menu, whose last item is the About entry.
before=$(open_menus)
xdotool key alt+space
if wait_new_popup "$before"; then
    xdotool key Up Return
    if wait_until 5 about_open; then
        note "the About box is open"
        about=$(xdotool search --onlyvisible --name '^关于 Quilane1\.0$' | head -n 1)
        wait_until 3 is_centred "$about" "$main_window" ||
            check_failed "the About box is not centred over the main window: $centring"
        xdotool key Return
        wait_until 5 eval '! about_open' || check_failed "Enter did not close the About box"
        expect_picture "$shown" "after-about"
    else
        screen_shot "$work/about.png"
        check_failed "the About box did not open from the system menu" "$work/about.png"
        close_menus
    fi
else
    screen_shot "$work/system-menu.png"
    check_failed "Alt+Space opened no system menu" "$work/system-menu.png"
fi

# ---- the search box -----------------------------------------------------------

# Ctrl+F opens it from the main window's accelerators; typing fills the
# list box through the edit control's notifications, Enter shows the first
# match and closes it, Escape closes it and leaves the card.
search_open() { xdotool search --onlyvisible --name '^查找公式$' >/dev/null 2>&1; }
search() {
    xdotool key ctrl+f
    if ! wait_until 5 search_open; then
        screen_shot "$work/$1.png"
        check_failed "$1: Ctrl+F opened no search box" "$work/$1.png"
        return
    fi
    xdotool type --delay 40 "$2"
    xdotool key "$3"
    wait_until 5 eval '! search_open' || { check_failed "$1: $3 did not close the search box"; xdotool key Escape; }
    expect_picture "$shown" "$1"
}
note "the search box"
shown=$cards/428.bmp
search search yxdl Return
search search-escape zxdl Escape

# ---- copying ------------------------------------------------------------------

# Ctrl+C puts the card shown on the system's clipboard, which Wine offers
# the X desktop as text.
clipboard() { xclip -o -selection clipboard -t "$1" 2>/dev/null | tr -d '\r'; }
plain_text() { awk '/^\f$/ {exit} {print}' "$cards/text/$1.txt"; }
note "copying"
xdotool key ctrl+c
wait_until 5 eval '[ "$(clipboard UTF8_STRING)" = "$(plain_text 428)" ]' ||
    check_failed "Ctrl+C: the clipboard's text is not card 428's: $(clipboard UTF8_STRING | head -c 200)"

# ---- the end ------------------------------------------------------------------

xdotool key Escape
expect_clean_exit "$program_pid" Escape

# Two copies side by side, each with its own window; Enter closes one and
# Alt+F4 (the window manager's close) the other.
start_program second
second_pid=$program_pid
start_program third
third_pid=$program_pid
if wait_until 30 eval '[ "$(main_windows | wc -l)" -eq 2 ]'; then
    note "two copies run side by side"
    read -r -d '' first_window second_window < <(main_windows)
    xdotool windowactivate --sync "$first_window" key Return
    wait_until 10 eval '[ "$(main_windows | wc -l)" -eq 1 ]' || check_failed "Enter did not close a window"
    xdotool windowactivate --sync "$second_window" key alt+F4
    expect_clean_exit "$second_pid" "Enter or Alt+F4"
    expect_clean_exit "$third_pid" "Enter or Alt+F4"
else
    screen_shot "$work/copies.png"
    check_failed "two copies did not open two windows" "$work/copies.png"
fi

left=$(cd "$work" && find home cwd -mindepth 1)
[ -z "$left" ] && note "nothing was left in the home or the working folder" ||
    check_failed "the program left files outside the Wine prefix: $left"
added=$(other_software_keys)
[ -z "$added" ] && note "no registry key was added" || check_failed "the user's software has keys of a program: $added"

[ "$failures" -eq 0 ] || { note "$failures checks failed"; exit 1; }
note "all checks passed"
