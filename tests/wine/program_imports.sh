#!/bin/bash
# The Windows program as it is shipped: a program of the graphical
# subsystem that imports only DLLs every Windows has, so that it runs from
# the zip without a runtime of its own. Exits 77 (a skip) without the
# Windows build or the mingw-w64 tools.
#
#   program_imports.sh PROGRAMS_FILE
set -u

programs=$1
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "SKIP: $objdump is not installed"; exit 77; }
[ -f "$programs" ] || { echo "SKIP: no Windows build ($programs; make windows)"; exit 77; }
program=$(sed -n 's/^program=//p' "$programs")
[ -f "$program" ] || { echo "SKIP: the program is not built"; exit 77; }

headers=$("$objdump" -p "$program") || { echo "FAIL: $program cannot be read"; exit 1; }
failures=0

grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || {
    echo "FAIL: $(basename "$program") is not a program of the graphical subsystem: $(grep '^Subsystem' <<<"$headers")"
    failures=$((failures + 1))
}

# The system's own DLLs; the C runtime in msvcrt, which every Windows has.
system_dlls='^(kernel32|user32|gdi32|comctl32|shell32|ole32|advapi32|msvcrt)\.dll$'
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "FAIL: no imports found in $program"; exit 1; }
while read -r dll; do
    if [[ $dll =~ $system_dlls ]]; then
        echo "imports $dll"
    else
        echo "FAIL: imports $dll, which is not a system DLL"
        failures=$((failures + 1))
    fi
done <<<"$imports"

[ "$failures" -eq 0 ]
