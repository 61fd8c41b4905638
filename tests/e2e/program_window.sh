# What the desktop tests know of the program's main window, sourced by them
# after x_session.sh, window_geometry.sh and picture_area.sh. They set
# $quilane (the program), $out, $work, $cards (the card pictures) and
# $screen_picture (the helper that finds and compares them).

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

# Finds the picture area by the introduction card in it, at the build's
# size times $scale; sets area_x area_y area_w area_h.
find_picture_area() {
    area_w=$((area_width * scale)) area_h=$((area_height * scale))
    locate_picture_area "$(card_picture "$intro_card")"
}
