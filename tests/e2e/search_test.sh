#!/bin/bash
# The search box on a real X server, driven by the keyboard alone: Ctrl+F
# opens it over the main window, typing filters the topics, the arrows
# choose, Enter shows the card as the menu would and closes the box, Escape
# closes it and leaves the card; with the topic menu open, keys go to the
# menu. The box with a query in it is kept as a screen for a person to see.
#
#   search_test.sh PROGRAM HELPER_DIR SOURCE_DIR OUT_DIR
set -u

quilane=$1 helpers=$2 source_dir=$3 out=$4
screen_picture=$helpers/e2e_screen_picture
here=$source_dir/tests/e2e
cards=$source_dir/res/cards

# shellcheck source=desktop_session.sh
. "$here/desktop_session.sh"

search_box() { xdotool search --onlyvisible --name '^查找公式$' 2>/dev/null | head -n 1; }
search_open() { [ -n "$(search_box)" ]; }

# Opens the box with Ctrl+F; false (and a kept screen) if it does not open.
open_search() {
    xdotool key ctrl+f
    wait_until 5 search_open && return 0
    screen_shot "$work/$1.png"
    check_failed "$1: Ctrl+F opened no search box" "$work/$1.png"
    return 1
}

expect_search_closed() {
    wait_until 5 eval '! search_open' && return 0
    screen_shot "$work/$1.png"
    check_failed "$1: the search box stayed open" "$work/$1.png"
    xdotool key Escape
}

# Each case: what is typed, the keys pressed then, and the card expected
# (the first match is selected as soon as the list fills).
search_cases() {
    cat <<'EOF2'
yxdl|Return|428
yxdl|Down Return|165
泰勒级数|Return|325
sin A|Return|427
ZXDL|Down Down Up Return|427
EOF2
}

start_watchdog 120
start_x_session "$here/openbox_rc.xml"
start_program main
main_window=$(main_window_of "$program_pid")
[ -n "$main_window" ] || give_up "the window did not open: $(cat "$out/main.log")"
read_geometry "$main_window"
find_picture_area

number=0
while IFS='|' read -r typed keys card; do
    number=$((number + 1))
    note "searching for '$typed', then $keys"
    open_search "search-$number" || continue
    xdotool type --delay 40 "$typed"
    [ "$number" -eq 1 ] && { sleep 0.5; screen_shot "$out/search-box.png"; }
    # shellcheck disable=SC2086
    xdotool key --delay 60 $keys
    expect_search_closed "search-$number" || continue
    expect_picture "$(card_picture "$card")" "search-$number"
done < <(search_cases)

note "Escape closes the box and leaves the card"
shown=$(card_picture 427)
if open_search escape; then
    xdotool type --delay 40 "jx"
    xdotool key Escape
    expect_search_closed escape
    expect_picture "$shown" escape
fi

note "Enter with nothing found keeps the box open"
if open_search nothing-found; then
    xdotool type --delay 40 "qqqq"
    xdotool key Return
    sleep 0.5
    search_open || check_failed "Enter with nothing found closed the search box"
    xdotool key Escape
    expect_search_closed nothing-found
    expect_picture "$shown" nothing-found
fi

note "with the topic menu open, Ctrl+F goes to the menu"
xdotool key Alt_L Down
sleep 0.5
xdotool key ctrl+f
sleep 0.7
if search_open; then
    screen_shot "$work/menu-open.png"
    check_failed "Ctrl+F with the menu open opened the search box" "$work/menu-open.png"
    xdotool key Escape
fi
xdotool key Escape Escape
sleep 0.5
expect_picture "$shown" menu-open

note "closing with Escape"
close_with_escape

end_of_checks
