/*
 * Pairs each listed size with a smooth-edged piIcon of that size, smallest first.
 */
#include "desktop_icons.h"

#include "pi_icon.h"

std::vector<DesktopIcon> generateDesktopIcons()
{
    std::vector<DesktopIcon> icons;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icons.push_back({size, piIcon(size, IconEdges::Smooth)});
    return icons;
}
