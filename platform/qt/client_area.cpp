#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/dialog_widgets.h"

namespace fw {

namespace {

UINT keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

LPARAM pointParam(QPoint p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(p.x())), static_cast<WORD>(static_cast<std::int16_t>(p.y())));
}

}  // namespace

ClientArea::ClientArea(QtWindow* w, QWidget* parent) : QWidget(parent), m_window(w)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour(m_window, m_window, WM_CTLCOLORDLG, &painter));
    QtDeviceContext dc(&painter);
    m_window->paintDC = &dc;
    dispatchMessage(m_window, WM_PAINT, 0, 0);
    m_window->paintDC = nullptr;
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) { mouse(WM_MOUSEMOVE, e); }

void ClientArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        mouse(WM_LBUTTONDOWN, e);
    else if (e->button() == Qt::RightButton)
        mouse(WM_RBUTTONDOWN, e);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        mouse(WM_LBUTTONUP, e);
}

void ClientArea::contextMenuEvent(QContextMenuEvent* e)
{
    dispatchMessage(m_window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_window), pointParam(e->globalPos()));
}

void ClientArea::mouse(UINT message, QMouseEvent* e)
{
    beginMouseDispatch(this);
    dispatchMessage(m_window, message, keyFlags(e->buttons(), e->modifiers()), pointParam(e->position().toPoint()));
    endMouseDispatch();
}

}  // namespace fw
