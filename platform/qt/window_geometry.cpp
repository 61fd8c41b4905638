// Window rectangles and states, in the screen's and the client area's coordinates.
#include "platform/qt/backend.h"

namespace fw {

namespace {

// The widget whose origin is the window's client origin.
QWidget* clientWidget(HWND hWnd)
{
    return hWnd->kind == WindowKind::Dialog ? qt(hWnd)->client : qt(hWnd)->widget.data();
}

}  // namespace

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd || !qt(hWnd)->widget || !lpRect)
        return FALSE;
    QWidget* w = qt(hWnd)->widget;
    QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *lpRect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd || !qt(hWnd)->widget || !lpRect)
        return FALSE;
    QWidget* w = clientWidget(hWnd);
    *lpRect = {0, 0, w->width(), w->height()};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint)
{
    if (!hWnd || !qt(hWnd)->widget || !lpPoint)
        return FALSE;
    QPoint p = clientWidget(hWnd)->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = {p.x(), p.y()};
    return TRUE;
}

BOOL IsIconic(HWND hWnd)
{
    return hWnd && qt(hWnd)->widget && qt(hWnd)->widget->isMinimized() ? TRUE : FALSE;
}

}  // namespace fw
