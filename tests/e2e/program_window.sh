# What the desktop tests know of the program's main window, sourced by them
# after x_session.sh. They set $quilane (the program), $out, $work, $cards
# (the card pictures) and $screen_picture (the helper that finds and
# compares them).

# The picture control in pixels, from the build (QUILANE_PICTURE_AREA_*);
# cards are centred in it at their own size.
readonly area_width=${QUILANE_PICTURE_AREA_WIDTH:?} area_height=${QUILANE_PICTURE_AREA_HEIGHT:?}
readonly intro_card=472

# Starts a copy as a desktop session would, in an environment of its own:
# an empty HOME, no XDG_* variables, no QT_QPA_PLATFORM (make test sets it
# for the headless suites), $opener_dir (if set) first on PATH; a sanitizer
# build's options pass through, and any VAR=VALUE after the name.
# Sets program_pid; the copy's HOME is $work/home-NAME.
start_program() {
    mkdir -p "$work/home-$1"
    env -i PATH="${opener_dir:+$opener_dir:}$PATH" DISPLAY="$DISPLAY" HOME="$work/home-$1" LANG=C.UTF-8 \
        ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} \
        "${@:2}" "$quilane" >"$out/$1.log" 2>&1 &
    program_pid=$!
    remember_pid "$program_pid"
}

# The main window of the copy with process id $1, once it shows; any copy's
# without one.
main_window_of() {
    timeout 10 xdotool search --sync --all --onlyvisible ${1:+--pid "$1"} --name '^Quilane2\.0$' 2>/dev/null | head -n 1
}

# Escape closes the main window of the copy $program_pid, which then ends.
close_with_escape() {
    xdotool key Escape
    wait_until 5 has_ended "$program_pid" || check_failed "Escape did not close the main window"
}

has_ended() { [ ! -e "/proc/$1" ] || grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null; }

# A window's inside on the screen: "x y width height".
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Sets win_x win_y win_w win_h: the main window's inside (menu bar and client area).
read_geometry() { read -r win_x win_y win_w win_h < <(window_box "$1"); }

# ---- the picture area -----------------------------------------------------

# Screen pixels per pixel of the program's layout: 2 on a 200% screen,
# where the cards at twice the resolution (res/cards/2x) are expected and
# the picture area is twice as wide and high.
scale=1

card_picture() {
    local deck=$cards
    [ "$scale" -eq 1 ] || deck=$cards/${scale}x
    if [ -f "$deck/$1.bmp" ]; then echo "$deck/$1.bmp"; else echo blank; fi
}

# Finds the picture area by the introduction card in it; sets area_x area_y
# area_w area_h.
find_picture_area() {
    local shot="$work/start.png" found=""
    area_w=$((area_width * scale)) area_h=$((area_height * scale))
    screen_shot "$shot"
    found=$("$screen_picture" locate "$shot" "$(card_picture "$intro_card")" $area_w $area_h) ||
        give_up "the introduction card is nowhere on the screen" "$shot"
    read -r area_x area_y <<<"$found"
    if [ "$area_x" -lt "$win_x" ] || [ "$area_y" -lt "$win_y" ] ||
        [ $((area_x + area_w)) -gt $((win_x + win_w)) ] || [ $((area_y + area_h)) -gt $((win_y + win_h)) ]; then
        give_up "the introduction card is outside the window" "$shot"
    fi
}

area_shows() {
    screen_shot "$work/shot.png"
    "$screen_picture" shows "$work/shot.png" "$area_x" "$area_y" $area_w $area_h "$1" "$work/area" >"$work/differences"
}

# Polls the screen until the picture area shows the picture (a card file, or
# blank for an empty area); NAME labels the kept screen if it never does.
expect_picture() {
    local picture=$1 name=$2
    wait_until 5 area_shows "$picture" && return 0
    [ -f "$work/area-seen.png" ] && cp "$work/area-seen.png" "$out/$name-area-seen.png"
    [ -f "$work/area-expected.png" ] && cp "$work/area-expected.png" "$out/$name-area-expected.png"
    mv "$work/shot.png" "$work/$name.png"
    check_failed "$name: the picture area does not show $(basename "$picture"): $(cat "$work/differences")" "$work/$name.png"
}
