// The application icon: a raised orange pi sign with a drop shadow.
#pragma once

#include <QImage>

// 255 × 255, ARGB32, every pixel fully opaque or fully transparent.
QImage piIcon();
