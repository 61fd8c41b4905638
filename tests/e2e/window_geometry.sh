# Where windows are on the screen, for the desktop tests; sourced after
# x_session.sh.

# A window's inside on the screen: "x y width height".
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Sets win_x win_y win_w win_h: the main window's inside (menu bar and client area).
read_geometry() { read -r win_x win_y win_w win_h < <(window_box "$1"); }

# A framed window on the screen, "x y width height", frame included.
frame_box() {
    local left right top bottom x y w h
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    [ -n "${bottom:-}" ] || return 1
    read -r x y w h < <(window_box "$1")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Whether window $1 with its frame sits in the middle of window $2's frame
# (of the screen without $2), to a pixel, or up and down to
# $vertical_centring_slack pixels when set; says how it sits in $centring.
is_centred() {
    local x="" y w h ox oy ow oh left right top bottom
    centring="the window manager gave no frame extents"
    read -r x y w h < <(frame_box "$1")
    if [ -n "${2:-}" ]; then
        read -r ox oy ow oh < <(frame_box "$2")
    else
        read -r ox oy ow oh < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print 0, 0, w, h}')
    fi
    [ -n "$x" ] && [ -n "${oh:-}" ] || return 1
    left=$((x - ox)) right=$((ox + ow - x - w)) top=$((y - oy)) bottom=$((oy + oh - y - h))
    centring="frame margins: left $left, right $right, top $top, bottom $bottom"
    local slack=${vertical_centring_slack:-1}
    [ $((left - right)) -ge -1 ] && [ $((left - right)) -le 1 ] &&
        [ $((top - bottom)) -ge -"$slack" ] && [ $((top - bottom)) -le "$slack" ]
}
