# The program's picture area on the screen, for the desktop tests; sourced
# after x_session.sh. Expects $screen_picture (the e2e_screen_picture
# helper), $cards (the card pictures), the window's inside in win_x win_y
# win_w win_h and the area's size in area_w area_h.

picture_tool() { "$screen_picture" "$@"; }

# Screen pixels per pixel of the program's layout: 2 on a 200% screen,
# where the cards at twice the resolution (res/cards/2x) are expected and
# the picture area is twice as wide and high.
scale=1

# The picture file of card $1 in $cards at $scale, or blank for a card
# that has none.
card_picture() {
    local deck=$cards
    [ "$scale" -eq 1 ] || deck=$cards/${scale}x
    if [ -f "$deck/$1.bmp" ]; then echo "$deck/$1.bmp"; else echo blank; fi
}

# Finds the picture area by the introduction card $1 in it (polling while
# the window draws); sets area_x area_y, and keeps the screen in $work/start.png.
locate_picture_area() {
    local card=$1 shot="$work/start.png" found=""
    wait_until 10 eval 'screen_shot "$shot"; found=$(picture_tool locate "$shot" "$card" "$area_w" "$area_h")' ||
        give_up "the introduction card is nowhere on the screen" "$shot"
    read -r area_x area_y <<<"$found"
    if [ "$area_x" -lt "$win_x" ] || [ "$area_y" -lt "$win_y" ] ||
        [ $((area_x + area_w)) -gt $((win_x + win_w)) ] || [ $((area_y + area_h)) -gt $((win_y + win_h)) ]; then
        give_up "the introduction card is outside the window" "$shot"
    fi
}

area_shows() {
    screen_shot "$work/shot.png"
    picture_tool shows "$work/shot.png" "$area_x" "$area_y" "$area_w" "$area_h" "$1" "$work/area" >"$work/differences"
}

# Polls the screen until the picture area shows the picture (a card file, or
# blank for an empty area); NAME labels the kept screen if it never does.
expect_picture() {
    local picture=$1 name=$2
    wait_until 5 area_shows "$picture" && return 0
    [ -f "$work/area-seen.png" ] && cp "$work/area-seen.png" "$out/$name-area-seen.png"
    [ -f "$work/area-expected.png" ] && cp "$work/area-expected.png" "$out/$name-area-expected.png"
    mv "$work/shot.png" "$work/$name.png"
    check_failed "$name: the picture area does not show $(basename "$picture"): $(cat "$work/differences")" "$work/$name.png"
}
