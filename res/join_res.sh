#!/bin/sh
# Writes OUT: the entries of FIRST.res, then those of SECOND.res. Every
# .res file opens with the same empty 32-byte entry, which only the first
# keeps.
#   join_res.sh FIRST SECOND OUT
set -eu
[ $# -eq 3 ] || { echo "usage: join_res.sh FIRST SECOND OUT" >&2; exit 2; }
{ cat "$1" && tail -c +33 "$2"; } >"$3.new"
mv "$3.new" "$3"
