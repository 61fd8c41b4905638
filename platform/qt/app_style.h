// The widget style of our windows: the desktop's own, with one picture
// fetched late.
#pragma once

class QStyle;

namespace fw {

// The menu bar asks the style for its overflow arrow as it is built;
// fetching that picture loads every image-format plug-in before the first
// frame, for a button only a window narrower than its menu shows. This
// style hands over the arrow as an icon that fetches the picture when it
// is first drawn.
QStyle* makeAppStyle();

}  // namespace fw
