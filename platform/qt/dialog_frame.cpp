#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/qt/dialog_widgets.h"
#include "platform/window_styles.h"

namespace fw {

DialogFrame::DialogFrame(QtWindow* w, QWidget* owner) : QWidget(owner, owner ? Qt::Dialog : Qt::Window), m_window(w)
{
    setFocusPolicy(Qt::StrongFocus);
}

void DialogFrame::setClientSize(QSize size)
{
    QSize total = size;
    if (m_menuBar)
        total.rheight() += m_menuBar->heightForWidth(size.width());
    if (m_window->style & WS_THICKFRAME) {
        resize(total);
        setMinimumSize(total);
    } else {
        setFixedSize(total);
    }
}

void DialogFrame::resizeEvent(QResizeEvent*)
{
    int top = 0;
    if (m_menuBar) {
        top = m_menuBar->heightForWidth(width());
        m_menuBar->setGeometry(0, 0, width(), top);
    }
    // Controls never move: a larger window only shows more white ground.
    m_window->client->setGeometry(0, top, width(), height() - top);
    keepCentred();
}

void DialogFrame::moveEvent(QMoveEvent*) { keepCentred(); }
void DialogFrame::showEvent(QShowEvent*) { keepCentred(); }

void DialogFrame::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        WORD id = IDOK;
        HWND button = nullptr;
        for (auto& c : m_window->controls) {
            if (c->kind == WindowKind::Button && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                id = static_cast<WORD>(c->id);
                button = c.get();
            }
        }
        dispatchMessage(m_window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    } else if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        dispatchMessage(m_window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else if (e->key() == Qt::Key_Space && mods == Qt::AltModifier) {
        showSystemMenu(m_window, m_window->client->mapToGlobal(QPoint(0, 0)));
    } else if (e->key() == Qt::Key_F4 && mods == Qt::AltModifier) {
        dispatchMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        QWidget::keyPressEvent(e);
    }
}

void DialogFrame::closeEvent(QCloseEvent* e)
{
    // The close box asks the dialog, which decides how it ends.
    e->ignore();
    if (!m_window->ended)
        dispatchMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

QMargins DialogFrame::frameMargins() const
{
    const QRect outer = frameGeometry(), inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager adds its decorations after the window is shown; the
// window is centred with them, as the original platform centres the whole window.
void DialogFrame::keepCentred()
{
    if (!m_window->centre.isNull() && frameMargins() != m_window->centredWith)
        centreDialog(m_window, m_window->centre);
}

void centreDialog(QtWindow* dialog, QPoint centre)
{
    QWidget* frame = dialog->widget;
    const QRect outer = frame->frameGeometry(), inner = frame->geometry();
    dialog->centre = centre;
    dialog->centredWith = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    QRect geometry(QPoint(0, 0), outer.size());
    geometry.moveCenter(centre);
    if (geometry.topLeft() != outer.topLeft())
        frame->move(geometry.topLeft());
}

}  // namespace fw
