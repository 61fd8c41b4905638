// The default processing of dialogs and static controls.
#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QWindow>

#include "platform/qt/dialog_widgets.h"
#include "platform/window_styles.h"

namespace fw {

Brush* systemFaceBrush()
{
    static QtBrush brush(QApplication::palette().color(QPalette::Window));
    return &brush;
}

QColor backgroundColour(Window* dialog, Window* target, UINT ctlColorMessage, QPainter* painter)
{
    QtDeviceContext dc(painter);
    auto brush = reinterpret_cast<Brush*>(dispatchMessage(dialog, ctlColorMessage, reinterpret_cast<WPARAM>(&dc),
                                                          reinterpret_cast<LPARAM>(target)));
    if (auto* solid = dynamic_cast<QtBrush*>(brush))
        return solid->color;
    return static_cast<QtBrush*>(systemFaceBrush())->color;
}

LRESULT defaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    if (hWnd->kind == WindowKind::Edit)
        return textWindowProc(qt(hWnd), message, wParam, lParam);
    if (hWnd->kind == WindowKind::ListBox)
        return listBoxWindowProc(qt(hWnd), message, wParam, lParam);
    if (hWnd->kind == WindowKind::Static) {
        if (message == STM_SETIMAGE && wParam == IMAGE_BITMAP) {
            HBITMAP previous = hWnd->bitmap;
            hWnd->bitmap = reinterpret_cast<HBITMAP>(lParam);
            qt(hWnd)->widget->update();
            return reinterpret_cast<LRESULT>(previous);
        }
        if (message == STM_GETIMAGE && wParam == IMAGE_BITMAP)
            return reinterpret_cast<LRESULT>(hWnd->bitmap);
        if (message == WM_SETTEXT) {
            qt(hWnd)->text = QString::fromUtf8(reinterpret_cast<LPCSTR>(lParam));
            qt(hWnd)->widget->update();
            QAccessibleEvent event(qt(hWnd)->widget.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
            return TRUE;
        }
        if (message == WM_GETTEXT)
            return copyWindowText(qt(hWnd)->text, wParam, lParam);
        if (message == WM_GETTEXTLENGTH)
            return qt(hWnd)->text.toUtf8().size();
        return 0;
    }
    if (hWnd->kind != WindowKind::Dialog)
        return 0;

    QWidget* frame = qt(hWnd)->widget;
    switch (message) {
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            dispatchMessage(hWnd, WM_CLOSE, 0, 0);
            break;
        case SC_MOVE:
            if (frame->windowHandle())
                frame->windowHandle()->startSystemMove();
            break;
        case SC_SIZE:
            if (frame->windowHandle() && (hWnd->style & WS_THICKFRAME))
                frame->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        case SC_MINIMIZE:
            frame->showMinimized();
            break;
        case SC_MAXIMIZE:
            frame->showMaximized();
            break;
        case SC_RESTORE:
            frame->showNormal();
            break;
        default:
            break;
        }
        return 0;
    case WM_CLOSE:
        // A dialog closes as if cancelled.
        dispatchMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        return 0;
    case WM_CONTEXTMENU:
        showSystemMenu(qt(hWnd), QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
    case WM_CTLCOLORMSGBOX + CTLCOLOR_BTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        if (QPainter* p = painterOf(reinterpret_cast<HDC>(wParam)))
            p->setPen(Qt::black);
        return reinterpret_cast<LRESULT>(systemFaceBrush());
    case WM_ICONERASEBKGND:
        if (QPainter* p = painterOf(reinterpret_cast<HDC>(wParam)))
            p->fillRect(qt(hWnd)->client->rect(), backgroundColour(hWnd, hWnd, WM_CTLCOLORDLG, p));
        return 1;
    case WM_SETICON: {
        HICON& slot = wParam == 1 ? hWnd->bigIcon : hWnd->smallIcon;
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        QIcon icon;
        for (HICON h : {hWnd->bigIcon, hWnd->smallIcon})
            if (h)
                for (const QSize& size : h->qicon.availableSizes())
                    icon.addPixmap(h->qicon.pixmap(size));
        frame->setWindowIcon(icon);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_INITDIALOG:
        return TRUE;
    default:
        return 0;
    }
}

}  // namespace fw
