# The start of each desktop test, sourced with $here (this folder) and $out
# (the kept files) set: a fresh $out, a scratch $work, the X session's and
# the main window's helpers, and the end of everything started here however
# the test ends.
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
# shellcheck source=x_session.sh
. "$here/x_session.sh"
# shellcheck source=window_geometry.sh
. "$here/window_geometry.sh"
# shellcheck source=picture_area.sh
. "$here/picture_area.sh"
# shellcheck source=program_window.sh
. "$here/program_window.sh"
trap 'end_x_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
