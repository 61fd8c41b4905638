#include "support/test_access.h"

#include <QMenuBar>

#include "platform/qt/backend.h"

namespace fw::test {

QWidget* widgetOf(HWND hWnd) { return hWnd ? qt(hWnd)->widget.data() : nullptr; }
QWidget* clientOf(HWND dialog) { return dialog ? qt(dialog)->client : nullptr; }
QMenuBar* menuBarOf(HWND dialog) { return dialog && qt(dialog)->widget ? qt(dialog)->widget->findChild<QMenuBar*>() : nullptr; }
QMenu* systemMenuOf(HWND dialog)
{
    return dialog && dialog->systemMenu ? static_cast<QtMenu*>(dialog->systemMenu.get())->qmenu : nullptr;
}

void paintControl(HWND control, QPainter& painter) { paintStatic(qt(control), painter); }

}  // namespace fw::test
