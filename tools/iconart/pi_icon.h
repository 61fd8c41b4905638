// The application icon: a raised orange pi sign with a drop shadow, drawn
// from its outlines at any size.
#pragma once

#include <QImage>

enum class IconEdges {
    Binary, // every pixel fully opaque or fully transparent, as an icon resource's mask holds them
    Smooth, // edge pixels as opaque as they are covered, on a grid-fitted sign
};

// `size` × `size`, ARGB32, not premultiplied.
QImage piIcon(int size, IconEdges edges);
