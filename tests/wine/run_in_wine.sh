#!/bin/bash
# Runs one Windows program of the Windows build under Wine, in a private X
# session with a window manager and one of the build folder's prefixes, and
# answers its exit status. Exits 77 (a skip) when Wine or the Windows build
# is missing.
#
#   run_in_wine.sh SOURCE_DIR PROGRAMS_FILE PREFIX WORK_DIR NAME [ARGUMENT...]
#
# PREFIX is chinese or bare (see wine_session.sh). PROGRAMS_FILE is the
# Windows build's list of its programs (name=path);
# NAME is one of them. It runs in WORK_DIR; arguments @NAME become the
# Windows path of that program.
set -u

source_dir=$1 programs=$2 prefix=$3 out=$4 name=$5
shift 5
command -v wine >/dev/null || { echo "SKIP: wine is not installed"; exit 77; }
[ -f "$programs" ] || { echo "SKIP: no Windows build ($programs; make windows)"; exit 77; }

program_path() { sed -n "s/^$1=//p" "$programs"; }
program=$(program_path "$name")
[ -n "$program" ] && [ -f "$program" ] || { echo "SKIP: $name is not built"; exit 77; }

mkdir -p "$out"
work=$(mktemp -d)
# shellcheck source=../e2e/x_session.sh
. "$source_dir/tests/e2e/x_session.sh"
# shellcheck source=wine_session.sh
. "$source_dir/tests/wine/wine_session.sh"
trap 'end_wine; end_x_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
start_watchdog 120

use_wine_prefix "$(dirname "$programs")" "$prefix" "$source_dir"
start_x_session "$source_dir/tests/e2e/openbox_rc.xml"

arguments=()
for a in "$@"; do
    case $a in
        @*) arguments+=("$(wine_env winepath -w "$(program_path "${a#@}")")") ;;
        *) arguments+=("$a") ;;
    esac
done
cd "$out" && wine_run "$program" "${arguments[@]}"
