#!/bin/bash
# The program on a real X server, driven with the mouse and the keyboard as a
# person would: the window and its first card, the topic menu at every depth,
# the system menu and the About box, the link, closing, two copies at once,
# and a home folder left as it was.
#
#   desktop_test.sh PROGRAM HELPER_DIR SOURCE_DIR INFO_URL OUT_DIR TOPIC_MENU
#
# HELPER_DIR holds the e2e_* helpers built from the sources here. OUT_DIR keeps
# the programs' output and the screen of every failed check. TOPIC_MENU is the
# flat list of the menu that the build writes from the catalogue table.
set -u

quilane=$1 helpers=$2 source_dir=$3 info_url=$4 out=$5 topic_menu=$6
screen_picture=$helpers/e2e_screen_picture
pointer_shape=$helpers/e2e_pointer_shape
menu_windows=$helpers/e2e_menu_windows
here=$source_dir/tests/e2e
cards=$source_dir/res/cards
hand_cursor=$source_dir/res/hand.cur

# shellcheck source=desktop_session.sh
. "$here/desktop_session.sh"
# shellcheck source=link_check.sh
. "$here/link_check.sh"

# ---- the program --------------------------------------------------------

# Stands in for the desktop's opener, which Qt looks up on PATH.
make_recording_opener

# Waits for the copy to end by itself and checks that it ended well.
expect_clean_exit() {
    local pid=$1 what=$2 status
    if ! wait_until 5 has_ended "$pid"; then
        check_failed "$what: the program is still running"
        return 1
    fi
    wait "$pid"
    status=$?
    session_pids=${session_pids/$pid /}
    [ "$status" -eq 0 ] || check_failed "$what: the program ended with status $status"
}

# ---- menus --------------------------------------------------------------

# shellcheck source=menu_choice.sh
. "$here/menu_choice.sh"
menu_class=quilane

# Finds the menu bar's titles on the screen as a person would, by their ink;
# sets bar_x[] and bar_y[], the middle of each title.
find_menu_bar() {
    local left top right bottom
    bar_x=() bar_y=()
    while read -r left top right bottom; do
        bar_x+=($(((left + right) / 2)))
        bar_y+=($(((top + bottom) / 2)))
    done < <("$screen_picture" ink "$work/start.png" "$win_x" "$win_y" "$win_w" $((area_y - win_y)) x 8)
    [ "${#bar_x[@]}" -eq 4 ] || give_up "the menu bar shows ${#bar_x[@]} titles, not 4" "$work/start.png"
}

# Each way of choosing takes the entry's place at every level, as
# "position count" lines from the menu bar down (menu_path.awk);
# choose_with_keys is in menu_keys.sh.
choose_with_mouse() {
    local levels=("$@") level index count before
    for ((level = 0; level < ${#levels[@]}; level++)); do
        read -r index count <<<"${levels[level]}"
        before=$(open_menus)
        if [ "$level" -eq 0 ]; then
            xdotool mousemove "${bar_x[index]}" "${bar_y[index]}" click 1
        else
            # Items are of equal height: no separators in the topic menu.
            xdotool mousemove $((pop_x + pop_w / 2)) $((pop_y + (2 * index + 1) * pop_h / (2 * count))) click 1
        fi
        if [ $((level + 1)) -lt ${#levels[@]} ]; then
            wait_new_popup "$before" || return 1
        fi
    done
}

# One topic per line: how it is chosen, its menu path, and its card. No two
# neighbours share a card, so a choice that did nothing would show.
topic_cases() {
    cat <<'EOF'
mouse|初中数学公式 > 比例 > 基本性质|420
keys|大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 泰勒级数|325
keys|初中数学公式 > 比例 > 等比性质|421
mouse|大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 泰勒级数|325
mouse|小学数学公式 > 植树问题 > 非封闭线路植树 > 两端都种树|461
keys|高中数学公式 > 三角 > 正弦定理|164
keys|大学数学公式 > 线性代数 > 行列式 > 行列式代数余子式公式|344
mouse|大学数学公式 > 线性代数 > 特征值特征向量 > 特征值|177
mouse|大学数学公式 > 高等数学 > 级数 > 幂级数 > 常见幂级数公式|327
keys|小学数学公式 > 和差问题|457
EOF
}

# The picture expected on the screen; starts with the introduction card.
shown=""

# ---- the system menu and the About box -------------------------------------

about_open() { xdotool search --onlyvisible --name '^关于 Quilane1\.0$' >/dev/null 2>&1; }

# With the About box asked for, checks that it opens centred over the main
# window and that Enter closes it with the main window as it was. NAME labels
# the kept screens.
expect_about_box() {
    local how=$1 name=$2 about
    about=$(timeout 5 xdotool search --sync --onlyvisible --name '^关于 Quilane1\.0$' 2>/dev/null | head -n 1)
    if [ -z "$about" ]; then
        screen_shot "$work/$name.png"
        check_failed "the About box did not open from the system menu ($how)" "$work/$name.png"
        close_menus
        return
    fi
    if ! wait_until 3 is_centred "$about" "$main_window"; then
        screen_shot "$work/$name-placed.png"
        check_failed "the About box is not centred over the main window ($how): $centring" "$work/$name-placed.png"
    fi
    xdotool key Return
    wait_until 5 eval '! about_open' || check_failed "Enter did not close the About box ($how)"
    expect_picture "$shown" "$name"
}

open_about_by_keys() {
    local before
    before=$(open_menus)
    xdotool key alt+space
    if ! wait_new_popup "$before"; then
        screen_shot "$work/system-menu.png"
        check_failed "Alt+Space opened no system menu" "$work/system-menu.png"
        return
    fi
    # The About item's access key.
    xdotool key a
    expect_about_box "Alt+Space, A" about-by-keys
}

open_about_by_right_click() {
    local before x y left top right bottom
    x=$((area_x + area_w / 2)) y=$((area_y + area_h / 2))
    before=$(open_menus)
    xdotool mousemove "$x" "$y" click 3
    if ! wait_new_popup "$before"; then
        screen_shot "$work/system-menu.png"
        check_failed "a right click in the window opened no system menu" "$work/system-menu.png"
        return
    fi
    # The About item is the menu's last line of text.
    screen_shot "$work/system-menu.png"
    read -r left top right bottom < <("$screen_picture" ink "$work/system-menu.png" "$pop_x" "$pop_y" "$pop_w" "$pop_h" y 6 | tail -n 1)
    if [ -z "${bottom:-}" ]; then
        check_failed "the system menu shows no text" "$work/system-menu.png"
        close_menus
        return
    fi
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
    expect_about_box "right click, last item" about-by-right-click
}

# ---- the runs -------------------------------------------------------------

# One person's session, start to end, in a fresh home folder.
main_run() {
    local home_before home_after opened
    mkdir -p "$work/home-main"
    home_before=$(cd "$work/home-main" && find . | sort)
    start_program main
    main_window=$(main_window_of "$program_pid")
    [ -n "$main_window" ] || give_up "the window did not open: $(cat "$out/main.log")"
    if ! wait_until 3 is_centred "$main_window"; then
        screen_shot "$work/not-centred.png"
        check_failed "the window is not centred on the screen: $centring" "$work/not-centred.png"
    fi

    read_geometry "$main_window"
    find_picture_area
    find_menu_bar
    shown="$cards/$intro_card.bmp"

    choose_topics topic < <(topic_cases)
    note "the About box from the system menu, with Alt+Space and with a right click"
    open_about_by_keys
    open_about_by_right_click
    note "the link"
    check_link

    note "closing with Escape"
    xdotool key Escape
    expect_clean_exit "$program_pid" "Escape"
    opened=$( (wc -l <"$work/opened") 2>/dev/null || echo 0)
    [ "$opened" -le 1 ] || check_failed "the link was opened $opened times, not once"

    home_after=$(cd "$work/home-main" && find . | sort)
    [ "$home_after" = "$home_before" ] ||
        check_failed "the home folder changed; now it holds: $(tr '\n' ' ' <<<"$home_after")"
}

# On a 200% screen every card is the one drawn at twice the resolution,
# placed pixel for pixel as a card is at 100%: 12 px cards, dense cards, a
# card wider than the picture area and a small one (after the introduction
# card, which is taller).
dense_topic_cases() {
    cat <<'EOF'
keys|大学数学公式 > 高等数学 > 导数|265
keys|大学数学公式 > 线性代数 > 线性方程组的解 > 解的性质 > AX=的解的性质|376
keys|大学数学公式 > 高等数学 > 多元函数 > 多元函数求导|283
keys|大学数学公式 > 高等数学 > 积分 > 定积分 > 定积分的近似计算|281
keys|大学数学公式 > 高等数学 > 微分方程 > 一阶微分方程及变形式 > 齐次方程|335
keys|小学数学公式 > 和差问题|457
EOF
}

dense_run() {
    note "a copy on a 200% screen (QT_SCALE_FACTOR=2)"
    scale=2
    start_program dense QT_SCALE_FACTOR=2
    main_window=$(main_window_of "$program_pid")
    [ -n "$main_window" ] || give_up "the window did not open at 200%: $(cat "$out/dense.log")"
    read_geometry "$main_window"
    find_picture_area
    shown=$(card_picture "$intro_card")
    choose_topics dense < <(dense_topic_cases)
    xdotool key Escape
    expect_clean_exit "$program_pid" "Escape at 200%"
    scale=1
}

# Two copies at once: each opens a window of its own and ends by itself.
two_copies() {
    local first second first_window second_window window
    note "two copies at once"
    start_program first
    first=$program_pid
    start_program second
    second=$program_pid
    first_window=$(main_window_of "$first")
    second_window=$(main_window_of "$second")
    if [ -z "$first_window" ] || [ -z "$second_window" ] || [ "$first_window" = "$second_window" ]; then
        screen_shot "$work/two-copies.png"
        check_failed "two copies did not open two windows" "$work/two-copies.png"
        return
    fi
    for window in "$first_window" "$second_window"; do
        xdotool windowactivate --sync "$window" key Escape
    done
    expect_clean_exit "$first" "first of two copies"
    expect_clean_exit "$second" "second of two copies"
}

start_watchdog 150
# Room for the window on a 200% screen as well.
x_screen_size=2048x1536
start_x_session "$here/openbox_rc.xml"
main_run
dense_run
two_copies

end_of_checks
