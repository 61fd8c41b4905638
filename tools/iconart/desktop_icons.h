// The icons a Linux desktop shows for the program: the pi sign drawn anew
// at each of the icon theme's usual sizes, written as <size>.png.
#pragma once

#include <QImage>

#include <vector>

struct DesktopIcon {
    int size;
    QImage image;
};

std::vector<DesktopIcon> generateDesktopIcons();
