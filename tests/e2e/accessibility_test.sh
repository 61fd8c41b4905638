#!/bin/bash
# The picture control through the desktop's accessibility bus (AT-SPI), on a
# real X server in a D-Bus session of its own: a screen reader's view of it
# at start and after a topic chosen from the menu with the keyboard.
#
#   accessibility_test.sh PROGRAM SOURCE_DIR OUT_DIR
# Runs itself again inside dbus-run-session.
set -u

if [ -z "${QUILANE_A11Y_SESSION:-}" ]; then
    QUILANE_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

quilane=$1 source_dir=$2 out=$3
here=$source_dir/tests/e2e
cards=$source_dir/res/cards

# shellcheck source=desktop_session.sh
. "$here/desktop_session.sh"

start_watchdog 60
start_x_session "$here/openbox_rc.xml"
start_program main DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
main_window=$(main_window_of "$program_pid")
[ -n "$main_window" ] || give_up "the window did not open: $(cat "$out/main.log")"
xdotool windowactivate --sync "$main_window" >/dev/null 2>&1

/usr/bin/python3 "$here/accessibility_check.py" "$program_pid" "$cards" || check_failed "the picture as AT-SPI shows it"
screen_shot "$work/after.png"

close_with_escape
[ "$failures" -eq 0 ] || cp "$work/after.png" "$out/"
end_of_checks
