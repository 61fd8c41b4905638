# Driving a program's menus from the keyboard, for the desktop tests;
# sourced after x_session.sh. Expects $menu_windows (the e2e_menu_windows
# helper) and $menu_class (the program's X window class).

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
