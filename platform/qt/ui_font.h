// The faces our windows draw their text in.
#pragma once

#include <QFont>

namespace fw {

// The desktop face at `pixelSize`: a sans-serif face covering Chinese,
// standing in for the Windows faces that templates and menus name.
QFont uiFont(int pixelSize);

// Before the application object exists: makes fontconfig hold just the
// faces `uiFont` names (and its stock rendering settings) instead of every
// font on the system, which Qt would otherwise list before its first
// letter. Leaves fontconfig alone when the user has pointed it at a
// configuration of their own, or when those faces are not where this
// system keeps them. Returns whether the own set is in use.
bool useOwnFontSet();

}  // namespace fw
