// The list of cards whose pictures are known to show touching ink, kept
// until their sources are mended: the one place such exceptions live.
// A line "NNN 1x" or "NNN 2x" names a card in one deck; # starts a comment.
// A listed card that touches nowhere any more is an error too, so that
// the list only ever shrinks.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cardraster {

using KnownTouchingInk = std::set<std::pair<int, int>>; // card, scale

// Throws std::runtime_error on a line it cannot read.
KnownTouchingInk readKnownTouchingInk(const std::string& path);

struct TouchingInkVerdict {
    std::vector<std::string> faults; // one message per line, each naming the card
    int known = 0;                   // listed cards that still touch
};

// `touching` holds the messages per card of the deck at `scale`; `deck`
// names it in messages ("" or " (2x)").
TouchingInkVerdict judgeTouchingInk(const std::map<int, std::vector<std::string>>& touching,
                                    const KnownTouchingInk& known, int scale, const std::string& deck);

} // namespace cardraster
