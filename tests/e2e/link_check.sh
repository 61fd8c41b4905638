# The information link as a person finds it, for the desktop tests; sourced
# after x_session.sh. Expects $pointer_shape and $screen_picture (the e2e_*
# helpers), $hand_cursor (res/hand.cur), $info_url, the screen at start in
# $work/start.png, the window's inside in win_x win_y win_w win_h and the
# picture area in area_x area_y area_w area_h. check_link leaves the
# label's ink as "left top right bottom" in label_box.

# Stands in for the desktop's opener, xdg-open, which the program's opener
# looks up on PATH and starts with the address: $opener_dir ($work/opener)
# goes first on the program's PATH, and $work/opened records what it was
# asked to open.
make_recording_opener() {
    opener_dir=$work/opener
    mkdir -p "$opener_dir"
    cat >"$opener_dir/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
EOF
    chmod +x "$opener_dir/xdg-open"
}

shows_hand() { "$pointer_shape" "$hand_cursor" >"$work/pointer"; }

check_link() {
    local left top right bottom picture_x picture_y link_x link_y
    # The label is the first line of text under the picture, within its
    # width: its rows first, then its extent along them (the window's own
    # edges, where it draws them, are further out).
    read -r left top right bottom < <("$screen_picture" ink "$work/start.png" "$area_x" $((area_y + area_h)) \
        "$area_w" $((win_y + win_h - area_y - area_h)) y 8)
    [ -n "${bottom:-}" ] || give_up "there is no text under the picture" "$work/start.png"
    read -r left top right bottom < <("$screen_picture" ink "$work/start.png" "$area_x" "$top" \
        "$area_w" $((bottom - top + 1)) x 12)
    label_box="$left $top $right $bottom"
    link_x=$(((left + right) / 2)) link_y=$(((top + bottom) / 2))
    picture_x=$((area_x + area_w / 2)) picture_y=$((area_y + area_h / 2))

    xdotool mousemove "$link_x" "$link_y"
    wait_until 3 shows_hand || check_failed "over the link the pointer is not the hand: $(cat "$work/pointer")"
    xdotool mousemove "$picture_x" "$picture_y"
    wait_until 3 eval '! shows_hand' || check_failed "over the picture the pointer stays the hand"
    xdotool mousemove "$link_x" "$link_y"
    wait_until 3 shows_hand || check_failed "back over the link the pointer is not the hand: $(cat "$work/pointer")"

    xdotool click 1
    if ! wait_until 5 test -s "$work/opened"; then
        check_failed "a click on the link opened nothing"
        return
    fi
    [ "$(cat "$work/opened")" = "$info_url" ] ||
        check_failed "the link opened '$(cat "$work/opened")', not '$info_url'"
}
