// The pointing hand shown over the information link.
#pragma once

#include "paletted_image.h"

#include <QPoint>

struct Cursor {
    PalettedImage image;
    QPoint hotSpot;
};

Cursor linkHandCursor();
