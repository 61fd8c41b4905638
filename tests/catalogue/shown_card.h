// What the main window's picture area shows, taken from the screen.
#pragma once

#include <QImage>

#include <optional>

#include "platform/win_types.h"

// The picture control as drawn now, in 0xFFRRGGBB pixels.
QImage grabPicture(fw::HWND picture);

// The number a stand-in's bar code spells along the shot's middle row; none
// if no whole code is there.
std::optional<int> readStandInNumber(const QImage& shot);

// True if every pixel of the shot is pure white.
bool isAllWhite(const QImage& shot);
