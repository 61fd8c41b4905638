#!/bin/bash
# A program whose main window cannot be made says why in one line on
# stderr and ends with a non-zero status, without opening a window.
#
#   startup_failure_test.sh PROGRAM EXPECTED_LINE
set -u

program=$1 expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -m 700 "$work/runtime"
HOME=$work XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen timeout 20 "$program" >"$work/out" 2>"$work/err"
status=$?

failures=0
fail() {
    failures=$((failures + 1))
    echo "FAIL: $*"
}
[ "$status" -ne 0 ] || fail "ended with status 0"
[ "$status" -ne 124 ] || fail "did not end within 20 s"
[ "$(cat "$work/err")" = "$expected" ] || fail "stderr was: $(cat "$work/err"), not: $expected"
[ ! -s "$work/out" ] || fail "printed on stdout: $(cat "$work/out")"
exit $((failures > 0))
