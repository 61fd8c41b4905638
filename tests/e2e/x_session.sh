# A private X session for the desktop test, sourced by desktop_test.sh:
# Xvfb on a free display, openbox on it, and the end of everything started
# here however the test ends. Expects $work (scratch) and $out (kept) folders.

session_pids=""
failures=0

note() { printf '%3ds  %s\n' "$SECONDS" "$*"; }

# A broken check: say why, keep the screen for a person to look at, go on.
check_failed() {
    failures=$((failures + 1))
    if [ -n "${2:-}" ] && [ -f "$2" ]; then
        cp "$2" "$out/"
        note "FAIL: $1 (screen kept in $out/$(basename "$2"))"
    else
        note "FAIL: $1"
    fi
}

# What the rest cannot do without.
give_up() {
    check_failed "$@"
    exit 1
}

remember_pid() { session_pids="$1 $session_pids"; }

# A step that hangs must not leave the servers behind: after `seconds` the
# test stops itself, which runs its exit trap.
start_watchdog() {
    local seconds=$1 test_shell=$$
    (
        deadline=$((SECONDS + seconds))
        while [ "$SECONDS" -lt "$deadline" ]; do
            kill -0 "$test_shell" 2>/dev/null || exit 0
            sleep 0.5
        done
        echo "the test ran out of its ${seconds}s" >&2
        kill -TERM "$test_shell"
    ) &
    remember_pid $!
}

end_x_session() {
    for pid in $session_pids; do
        kill "$pid" 2>/dev/null
    done
    for pid in $session_pids; do
        wait "$pid" 2>/dev/null
    done
    session_pids=""
}

# Runs the command every tenth of a second until it succeeds or the time is up.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

screen_shot() { import -window root "$1"; }

start_x_session() {
    local config=$1 display_file="$work/display"
    : >"$display_file"
    # Xvfb picks a free display itself and writes its number when it is ready.
    # The screen's size in pixels may be set in $x_screen_size.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${x_screen_size:-1024x768}x24" 3>"$display_file" >"$work/xvfb.log" 2>&1 &
    remember_pid $!
    wait_until 10 grep -q '[0-9]' "$display_file" || give_up "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(tr -dc 0-9 <"$display_file")"
    export DISPLAY
    note "X server on $DISPLAY"

    # Without a window manager nothing gets the keyboard focus.
    mkdir -p "$work/wm-home"
    HOME="$work/wm-home" openbox --sm-disable --config-file "$config" >"$work/openbox.log" 2>&1 &
    remember_pid $!
    wait_until 10 window_manager_running || give_up "openbox did not start: $(cat "$work/openbox.log")"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The test's end: its status from the checks, and where to look after a failure.
end_of_checks() {
    if [ "$failures" -ne 0 ]; then
        note "$failures checks failed; screens and logs are in $out"
        exit 1
    fi
    note "all checks passed"
}
