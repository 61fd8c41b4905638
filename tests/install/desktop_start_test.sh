#!/bin/bash
# The installed program started as a desktop starts it, from its desktop
# entry (by dex), on a private X server with a window manager: the window
# opens showing the introduction card, it is the installed program's, the
# window manager can match it to the entry, and Escape closes it.
#
#   desktop_start_test.sh ROOT APP_ID HELPER_DIR SOURCE_DIR OUT_DIR
#
# ROOT holds the install; HELPER_DIR the desktop test's e2e_* helpers. OUT_DIR
# keeps the program's output and a screen of the window.
set -u

root=$1 app_id=$2 helpers=$3 source_dir=$4 out=$5
entry=$root/usr/share/applications/$app_id.desktop
program=$(readlink -f "$root/usr/bin/quilane")
here=$source_dir/tests/e2e
cards=$source_dir/res/cards

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
# shellcheck source=../e2e/x_session.sh
. "$here/x_session.sh"
# shellcheck source=../e2e/program_window.sh
. "$here/program_window.sh"
trap 'end_x_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

entry_key() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$entry"; }

start_watchdog 50
start_x_session "$here/openbox_rc.xml"

# As a session would: an empty home, the installed programs first on PATH; a
# sanitizer build's options pass through.
note "starting $app_id.desktop"
mkdir -p "$work/home"
env -i PATH="$root/usr/bin:$PATH" DISPLAY="$DISPLAY" HOME="$work/home" LANG=C.UTF-8 \
    ${LSAN_OPTIONS:+"LSAN_OPTIONS=$LSAN_OPTIONS"} ${UBSAN_OPTIONS:+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} \
    dex --wait "$entry" >"$out/program.log" 2>&1 &
launcher=$!
remember_pid "$launcher"

window=$(main_window_of)
[ -n "$window" ] || give_up "no window opened: $(cat "$out/program.log")"
pid=$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')
[ "$(readlink -f "/proc/$pid/exe")" = "$program" ] ||
    give_up "the window belongs to $(readlink -f "/proc/$pid/exe"), not to $program"

# Desktops on X find a window's entry by its class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[ "$class" = "$(entry_key StartupWMClass)" ] ||
    check_failed "the window's class is '$class', the entry expects '$(entry_key StartupWMClass)'"

screen_shot "$out/window.png"
"$helpers/e2e_screen_picture" locate "$out/window.png" "$cards/$intro_card.bmp" $area_width $area_height >/dev/null ||
    check_failed "the window does not show the introduction card" "$out/window.png"

note "closing with Escape"
xdotool windowactivate --sync "$window" key Escape
wait_until 5 has_ended "$pid" || check_failed "Escape did not close the window"
wait_until 5 has_ended "$launcher" || check_failed "dex is still waiting for the program"

if [ "$failures" -ne 0 ]; then
    note "$failures checks failed; the screen and the log are in $out"
    exit 1
fi
note "all checks passed"
