# Choosing topics from the program's menu, for the desktop tests; sourced
# after x_session.sh and picture_area.sh. Expects $menu_windows (the
# e2e_menu_windows helper), $menu_class (the program's X window class),
# $here (tests/e2e) and $topic_menu (the flat menu list the build writes).

# The program's open menus, as "id x y width height" lines. They are found
# as windows that bypass the window manager: their window type is no guide,
# as a menu opened with the keyboard may call itself a normal window.
open_menus() { "$menu_windows" "$menu_class"; }

# Whether a menu is open besides those in $1 (as open_menus lists them);
# sets pop_x pop_y pop_w pop_h to the new one.
popup_opened() {
    local id x y w h
    while read -r id x y w h; do
        case $'\n'"$1" in
        *$'\n'"$id "*) ;;
        *) pop_x=$x pop_y=$y pop_w=$w pop_h=$h; return 0 ;;
        esac
    done < <(open_menus)
    return 1
}

wait_new_popup() { wait_until 5 popup_opened "$1"; }

no_popups() { [ -z "$(open_menus)" ]; }

# After a failed choice: Escape only while a menu is open, since Escape on
# the window itself would close it.
close_menus() {
    local tries=10
    until no_popups || [ "$tries" -eq 0 ]; do
        xdotool key Escape
        sleep 0.2
        tries=$((tries - 1))
    done
}

press() {
    local key=$1 times=$2 keys=()
    [ "$times" -gt 0 ] || return 0
    while [ "${#keys[@]}" -lt "$times" ]; do keys+=("$key"); done
    xdotool key --delay 20 "${keys[@]}"
}

# Chooses an entry given its place at every level, as "position count"
# lines from the menu bar down (menu_path.awk).
choose_with_keys() {
    local levels=("$@") level index count before
    # Away from the menus, so that no item is marked by the pointer.
    xdotool mousemove 0 0
    for ((level = 0; level < ${#levels[@]}; level++)); do
        read -r index count <<<"${levels[level]}"
        before=$(open_menus)
        if [ "$level" -eq 0 ]; then
            # Alt alone gives the bar the keyboard, its first title marked.
            xdotool key Alt_L
            press Right "$index"
            xdotool key Down
        else
            # A menu opens with its first item marked.
            press Down "$index"
            if [ $((level + 1)) -lt ${#levels[@]} ]; then
                xdotool key Right
            else
                xdotool key Return
            fi
        fi
        if [ $((level + 1)) -lt ${#levels[@]} ]; then
            wait_new_popup "$before" || return 1
        fi
    done
}

# Chooses each topic of "how|path|card" lines on stdin, how being keys or
# another choose_with_ function, and checks the card it shows in $shown;
# NAME-N labels the kept screens.
choose_topics() {
    local how path card levels number=0 name
    while IFS='|' read -r how path card; do
        number=$((number + 1))
        name="$1-$number"
        mapfile -t levels < <(awk -F'\t' -v path="$path" -f "$here/menu_path.awk" "$topic_menu")
        if [ "${#levels[@]}" -lt 2 ] || [ "${levels[-1]}" != "card $card" ]; then
            check_failed "$name: $path is not an entry with card $card in the topic menu"
            continue
        fi
        unset 'levels[-1]'
        note "choosing with the $how: $path"
        if ! "choose_with_$how" "${levels[@]}"; then
            screen_shot "$work/$name.png"
            check_failed "$name: a menu on the way to $path did not open" "$work/$name.png"
            close_menus
            continue
        fi
        if ! wait_until 5 no_popups; then
            screen_shot "$work/$name.png"
            check_failed "$name: the menu stayed open after choosing $path" "$work/$name.png"
            continue
        fi
        shown=$(card_picture "$card")
        expect_picture "$shown" "$name"
    done
}
