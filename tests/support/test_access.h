// Test access to the Qt widgets behind a window handle.
#pragma once

#include "platform/win_types.h"

class QMenu;
class QMenuBar;
class QPainter;
class QWidget;

namespace fw::test {

// The top-level frame of a dialog, or a control's widget.
QWidget* widgetOf(HWND hWnd);
// A dialog's client area: the widget its controls live in.
QWidget* clientOf(HWND dialog);
QMenuBar* menuBarOf(HWND dialog);
QMenu* systemMenuOf(HWND dialog);
// Paints a static control as its widget would, on any painter: tests give
// it one on an image of some device pixel ratio.
void paintControl(HWND control, QPainter& painter);

}  // namespace fw::test
