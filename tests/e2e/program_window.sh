# What the desktop tests know of the program's main window, sourced by them
# after x_session.sh.

# The picture control in pixels, from the build (QUILANE_PICTURE_AREA_*);
# cards are centred in it at their own size.
readonly area_width=${QUILANE_PICTURE_AREA_WIDTH:?} area_height=${QUILANE_PICTURE_AREA_HEIGHT:?}
readonly intro_card=472

# The main window of the copy with process id $1, once it shows; any copy's
# without one.
main_window_of() {
    timeout 10 xdotool search --sync --all --onlyvisible ${1:+--pid "$1"} --name '^Quilane2\.0$' 2>/dev/null | head -n 1
}

has_ended() { [ ! -e "/proc/$1" ] || grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null; }
