#!/bin/sh
# Typesets every card source in CARDS_DIR in one XeLaTeX run and turns the
# pages into CARDS_DIR-style pictures in OUTPUT_DIR, with cards.rc, and
# into pictures at twice the resolution in OUTPUT_DIR/2x, with cards2x.rc;
# glyphs that CARDS_DIR/hand-made-glyphs.txt draws are taken from there.
#
#   typeset-cards.sh [--times] CARDS_DIR OUTPUT_DIR CARDRASTER
#
# With --times it prints how long typesetting and rasterizing took, in
# total and per card. Font loading dominates a XeLaTeX run, so the whole
# deck goes through one run.
set -eu

times=false
if [ "${1:-}" = "--times" ]; then times=true; shift; fi
[ $# -eq 3 ] || { echo "usage: typeset-cards.sh [--times] CARDS_DIR OUTPUT_DIR CARDRASTER" >&2; exit 2; }
cards=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
raster=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$raster" --page-sizes "$cards/cards.tsv" > "$work/page-sizes"
count=0
{
    printf '\\documentclass{article}\n\\usepackage{quilane-card}\n\\begin{document}\n'
    for source in "$cards"/[0-9]*.tex; do
        [ -e "$source" ] || continue
        number=$(basename "$source" .tex)
        size=$(awk -v n="$number" '$1 == n { print $2 "}{" $3 }' "$work/page-sizes")
        [ -n "$size" ] || { echo "card $number is not in cards.tsv" >&2; exit 1; }
        printf '\\quilanecard{%s}{%s}{%s}\n' "$number" "$size" "$source"
        count=$((count + 1))
    done
    printf '\\end{document}\n'
} > "$work/deck.tex"

now() { date +%s%N; }
t0=$(now)
if ! (cd "$work" && TEXINPUTS="$cards:" xelatex -no-pdf -interaction=nonstopmode -halt-on-error deck.tex >/dev/null 2>&1); then
    grep -A8 '^!' "$work/deck.log" >&2 || cat "$work/deck.log" >&2
    exit 1
fi
# Overfull boxes mean something was squeezed or pushed off its place.
grep -A2 '^Overfull' "$work/deck.log" >&2 || true
t1=$(now)
"$raster" "$work/deck.xdv" "$cards/cards.tsv" "$cards/hand-made-glyphs.txt" "$out"
t2=$(now)

if $times; then
    awk -v n="$count" -v t="$((t1 - t0))" -v r="$((t2 - t1))" 'BEGIN {
        printf "cards: %d\n", n
        printf "typesetting: %.3f s in total, %.2f ms per card\n", t / 1e9, t / 1e6 / n
        printf "rasterizing: %.3f s in total, %.2f ms per card\n", r / 1e9, r / 1e6 / n
        printf "whole deck:  %.3f s\n", (t + r) / 1e9
    }'
fi
