// The information label works as a link to the maker's home page.
#pragma once

#include "platform/win_types.h"

// True only strictly inside the rectangle: its edges are not on the link.
bool IsOnLink(const fw::RECT& rcLink, fw::POINT point);

// The maker's home page, fixed when the program is built.
extern const char kInfoAddress[];
