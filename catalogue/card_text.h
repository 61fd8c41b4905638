// A card's content as text, for copying, searching and screen readers:
// RCDATA resource N for card N, UTF-8, its plain text and then, after a
// line holding only a form feed, the LaTeX of each formula, one a line.
#pragma once

#include <string>

#include "platform/win_types.h"

struct CardText {
    std::string plain;  // without the line end after its last line
    std::string latex;  // each formula's line, ended
};

// The text of card `card` in the program's resources; empty parts when it
// has none or its text has no form-feed line.
CardText LoadCardText(fw::WORD card);
