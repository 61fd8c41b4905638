#!/bin/bash
# What the install rule put into ROOT, as a desktop reads it: the desktop
# entry and the AppStream metadata pass their validators and name what was
# installed, an icon exists at every size, drawn at that size, the manual
# page reads without warnings, and every file that states the version states
# the project's.
#
#   installed_files_test.sh ROOT APP_ID VERSION
set -u

root=$1 app_id=$2 version=$3
share=$root/usr/share
entry=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
manual=$share/man/man1/quilane.1.gz
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    failures=$((failures + 1))
    echo "FAIL: $*"
}

# A key of the desktop entry's main group.
entry_key() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$entry"; }

# The text of the first element at an ElementTree path in the metadata.
metainfo_text() {
    python3 -c 'import sys, xml.etree.ElementTree as t; e = t.parse(sys.argv[1]).find(sys.argv[2]); print("" if e is None else e.text or "")' \
        "$metainfo" "$1"
}
metainfo_attribute() {
    python3 -c 'import sys, xml.etree.ElementTree as t; e = t.parse(sys.argv[1]).find(sys.argv[2]); print("" if e is None else e.get(sys.argv[3], ""))' \
        "$metainfo" "$1" "$2"
}

for file in "$entry" "$metainfo" "$manual" "$root/usr/bin/quilane"; do
    [ -f "$file" ] || { fail "not installed: ${file#"$root"}"; exit 1; }
done

# ---- the validators ----------------------------------------------------------

# Hints (such as two main categories) are no errors.
if ! report=$(desktop-file-validate "$entry" 2>&1) || grep -q 'error:' <<<"$report"; then
    fail "desktop-file-validate: $report"
fi
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream")"

# ---- what the desktop entry and the metadata name -----------------------------

exec_program=$(entry_key Exec | cut -d ' ' -f 1)
[ -x "$root/usr/bin/$exec_program" ] || fail "the entry runs '$exec_program', which is not in usr/bin"

# Every size of the icon theme, each picture of its directory's size.
icon=$(entry_key Icon)
sizes=""
for file in "$share"/icons/hicolor/*/apps/"$icon".png; do
    [ -f "$file" ] || continue
    directory=$(basename "$(dirname "$(dirname "$file")")")
    pixels=$(identify -format '%wx%h' "$file")
    [ "$pixels" = "$directory" ] || fail "the $directory icon is $pixels pixels"
    sizes="$sizes ${directory%%x*}"
done
sizes=$(tr ' ' '\n' <<<"$sizes" | sort -n | xargs)
[ "$sizes" = "16 22 24 32 48 64 128 256" ] || fail "icon '$icon' comes in the sizes '$sizes'"

[ "$(metainfo_text id)" = "$app_id" ] || fail "the metadata's id is '$(metainfo_text id)'"
launchable=$(metainfo_text "launchable[@type='desktop-id']")
[ -f "$share/applications/$launchable" ] || fail "the metadata launches '$launchable', which is not installed"

# ---- the manual page ---------------------------------------------------------

page=$(MANWIDTH=80 man --warnings -l "$manual" 2>"$work/man-warnings")
[ ! -s "$work/man-warnings" ] || fail "the manual page has warnings: $(cat "$work/man-warnings")"
for option in --help --version; do
    grep -q -- "$option" <<<"$page" || fail "the manual page does not describe $option"
done

# ---- the version -------------------------------------------------------------

while IFS='|' read -r what stated; do
    [ "$stated" = "$version" ] || fail "$what states version '$stated', not $version"
done <<EOF_VERSIONS
the program's --version|$("$root/usr/bin/quilane" --version | sed 's/^quilane //')
the metadata's newest release|$(metainfo_attribute "releases/release" version)
the manual page|$(zcat "$manual" | sed -n 's/^\.TH .*"Quilane \([^"]*\)".*/\1/p')
EOF_VERSIONS

[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
