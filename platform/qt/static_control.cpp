#include <QPainter>

#include "platform/qt/dialog_widgets.h"
#include "platform/win_api.h"
#include "platform/window_styles.h"

namespace fw {

StaticControl::StaticControl(QtWindow* w, QWidget* parent) : QWidget(parent), m_window(w)
{
    // Without the notify style, mouse input goes to the dialog beneath.
    if (!(w->style & SS_NOTIFY))
        setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installStaticAccessibility();
}

void StaticControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintStatic(m_window, painter);
}

void paintStatic(QtWindow* control, QPainter& painter)
{
    QWidget* widget = control->widget;
    const QRect area = widget->rect();
    painter.fillRect(area, backgroundColour(control->parent, control, WM_CTLCOLORSTATIC, &painter));
    const DWORD type = control->style & SS_TYPEMASK;
    if (type == SS_BITMAP) {
        if (control->bitmap)
            paintBitmap(painter, area, *static_cast<QtBitmap*>(control->bitmap), control->style & SS_CENTERIMAGE);
    } else if (type == SS_ICON) {
        if (control->icon) {
            QtDeviceContext dc(&painter);
            DrawIcon(&dc, 0, 0, control->icon);
        }
    } else {
        painter.setPen(Qt::black);
        painter.setFont(qt(control->parent)->font);
        int align = Qt::AlignTop | Qt::TextWordWrap;
        align |= type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(area, align, control->text);
    }
}

}  // namespace fw
