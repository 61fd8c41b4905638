/*
 * Answers test queries straight from the window records behind the handles, with no messages sent.
 * The handle lookups turn a null handle, or a window without the part asked for, into a null or
 * false answer; the conversion to pixels needs a real window.
 */
#include "platform/test_support.h"

#include "platform/dialog_units.h"
#include "platform/qt/backend.h"

namespace fw::test {

HBITMAP staticImage(HWND control)
{
    return control && control->kind == WindowKind::Static ? control->bitmap : nullptr;
}

RECT dialogUnitsToPixels(HWND hWnd, const RECT& units)
{
    const DialogBaseUnits base{hWnd->baseUnitX, hWnd->baseUnitY};
    return {unitsToPixelsX(units.left, base), unitsToPixelsY(units.top, base), unitsToPixelsX(units.right, base),
            unitsToPixelsY(units.bottom, base)};
}

bool isEnding(HWND dialog) { return dialog && dialog->ended; }

int openDialogCount() { return static_cast<int>(liveDialogs().size()); }

// An index outside the list, negative ones included once converted, makes `at` throw rather than
// read past the end.
HWND openDialog(int index) { return liveDialogs().at(static_cast<std::size_t>(index)); }

}  // namespace fw::test

#include <QMenuBar>

#include "platform/qt/test_access.h"

namespace fw::test {

QWidget* widgetOf(HWND hWnd) { return hWnd ? hWnd->widget.data() : nullptr; }
QWidget* clientOf(HWND dialog) { return dialog ? dialog->client : nullptr; }
// Null as well when the dialog's frame holds no menu bar.
QMenuBar* menuBarOf(HWND dialog) { return dialog && dialog->widget ? dialog->widget->findChild<QMenuBar*>() : nullptr; }
QMenu* systemMenuOf(HWND dialog) { return dialog && dialog->systemMenu ? dialog->systemMenu->qmenu : nullptr; }

void paintControl(HWND control, QPainter& painter) { paintStatic(control, painter); }

}  // namespace fw::test
