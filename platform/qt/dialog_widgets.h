// The widgets a dialog is made of: its frame with the menu bar, the client
// area that takes the mouse, and the static controls.
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

#include "platform/qt/backend.h"

class QMenuBar;

namespace fw {

// The top-level window of a dialog: its size, centring, keys and close box.
class DialogFrame final : public QWidget {
public:
    DialogFrame(QtWindow* w, QWidget* owner);
    void setClientSize(QSize size);
    void setMenuBar(QMenuBar* bar) { m_menuBar = bar; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QMargins frameMargins() const;
    void keepCentred();

    QtWindow* m_window;
    QMenuBar* m_menuBar = nullptr;
};

// The dialog's client area: it paints the ground and hands mouse input to the dialog.
class ClientArea final : public QWidget {
public:
    ClientArea(QtWindow* w, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void mouse(UINT message, QMouseEvent* e);
    QtWindow* m_window;
};

class StaticControl final : public QWidget {
public:
    StaticControl(QtWindow* w, QWidget* parent);
    QtWindow* control() const { return m_window; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QtWindow* m_window;
};

// Edit controls and list boxes (text_controls.cpp): their widgets, with
// their notifications wired, and their default processing.
QWidget* makeEditWidget(QtWindow* control, const QString& text, QWidget* parent);
QWidget* makeListBoxWidget(QtWindow* control, QWidget* parent);
LRESULT textWindowProc(QtWindow* control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT listBoxWindowProc(QtWindow* control, UINT message, WPARAM wParam, LPARAM lParam);
// A window's text into a WM_GETTEXT buffer of `capacity` bytes, as UTF-8
// cut at a whole character; answers the bytes copied.
LRESULT copyWindowText(const QString& text, WPARAM capacity, LPARAM buffer);

// Makes the static controls known to assistive technology (accessibility.cpp).
void installStaticAccessibility();

// The menu bar of `dialog`'s menu items; submenus fill when they first open.
QMenuBar* makeMenuBar(QtWindow* dialog, QWidget* frame);
std::unique_ptr<QtMenu> makeSystemMenu(QtWindow* dialog);

// Menu choices arrive after the menu has closed, as on the original platform.
inline void postMessage(QtWindow* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    QTimer::singleShot(0, w->widget.data(), [w, message, wParam, lParam] { dispatchMessage(w, message, wParam, lParam); });
}

}  // namespace fw
