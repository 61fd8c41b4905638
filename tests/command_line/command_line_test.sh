#!/bin/bash
# The program started from a shell: --help and --version answer without a
# display, and without a display the program says so in one line and ends
# with status 1 instead of aborting with a core dump.
#
#   command_line_test.sh PROGRAM VERSION
set -u

quilane=$1 version=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    failures=$((failures + 1))
    echo "FAIL: $*"
}

# Runs the program in an environment without a display, in a scratch folder
# that would catch a core file; sets status, out and err.
run() {
    rm -rf "$work/cwd"
    mkdir "$work/cwd"
    (
        cd "$work/cwd" || exit 99
        ulimit -c unlimited 2>/dev/null
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$quilane" "${args[@]}" \
            >"$work/out" 2>"$work/err"
    )
    status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
    if compgen -G "$work/cwd/core*" >/dev/null; then
        fail "quilane ${args[*]}: left a core file"
    fi
}

# ---- arguments the program answers ---------------------------------------

args=(--version)
run
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "quilane $version" ] || fail "--version printed '$out', not 'quilane $version'"
[ -z "$err" ] || fail "--version wrote to stderr: $err"

# The first of them answers; anything before it is ignored.
for args in "--help" "--help --version" "-x --help"; do
    read -ra args <<<"$args"
    run
    [ "$status" -eq 0 ] || fail "${args[*]}: status $status"
    [ -z "$err" ] || fail "${args[*]}: wrote to stderr: $err"
    head=$(head -n 1 <<<"$out")
    [ "$head" = "Usage: quilane [--help | --version]" ] || fail "${args[*]}: the help starts with '$head'"
    for option in --help --version xvfb-run; do
        grep -q -- "$option" <<<"$out" || fail "${args[*]}: the help does not mention $option"
    done
done

# Output that cannot be written is a failure.
if env -u DISPLAY "$quilane" --version >/dev/full 2>/dev/null; then
    fail "--version into a full disk ended with status 0"
fi

# ---- no display ------------------------------------------------------------

# One line naming what is missing and how to run the program anyway, status
# 1, nothing on stdout. Other arguments change nothing.
while IFS='|' read -r setting arguments expected; do
    read -ra args <<<"$arguments"
    read -ra environment <<<"$setting"
    run "${environment[@]}"
    what="${setting:-no DISPLAY} ${arguments}"
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    [ -z "$out" ] || fail "$what: wrote to stdout: $out"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line on stderr: $err"
    case $err in
    "quilane: $expected; run it on a desktop, or without one under Xvfb: xvfb-run -a quilane") ;;
    *) fail "$what: the message is '$err'" ;;
    esac
done <<'EOF_CASES'
||no display to open the window on (DISPLAY is not set)
|-style fusion --unknown|no display to open the window on (DISPLAY is not set)
DISPLAY=:59071||cannot open the display :59071
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quilane-none||cannot open a window with QT_QPA_PLATFORM=wayland
EOF_CASES

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
