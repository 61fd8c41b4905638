// Keystrokes on their way to a dialog's windows: each one is first offered
// as WM_KEYDOWN (and, if it types a character, as WM_CHAR) to the window
// objects' PreTranslateMessage, where accelerators are translated; what
// none of them takes goes on to its widget. Keys for an open menu, or for
// the menu bar while it has the keyboard, go to the menu as they always did.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/qt/key_translation.h"
#include "platform/win_api.h"

namespace fw {

namespace {

// The modifier keys of the keystroke being handled, for GetKeyState.
Qt::KeyboardModifiers g_modifiers;

int virtualKey(const QKeyEvent& e)
{
    const int key = e.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;  // the same codes
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

// The window of `dialog` that `widget` belongs to: a control, or the dialog.
HWND windowOf(QtWindow* dialog, QWidget* widget)
{
    for (; widget && widget != dialog->widget; widget = widget->parentWidget())
        for (auto& c : dialog->controls)
            if (qt(c.get())->widget == widget)
                return c.get();
    return dialog;
}

}  // namespace

KeyTranslation::KeyTranslation(QtWindow* dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
KeyTranslation::~KeyTranslation() { qApp->removeEventFilter(this); }

bool KeyTranslation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_dialog->widget || QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(widget))
        return false;
    // Once, where the keystroke first arrives: a key the focus widget
    // ignores passes its parents on the way up.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == m_dialog->widget && widget != focus)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    g_modifiers = key->modifiers();
    const bool alt = key->modifiers() & Qt::AltModifier;
    MSG msg{windowOf(m_dialog, widget), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, 0, 0};
    if (const int vk = virtualKey(*key)) {
        msg.wParam = static_cast<WPARAM>(vk);
        if (preTranslateMessage(msg))
            return true;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    msg.message = alt ? WM_SYSCHAR : WM_CHAR;
    msg.wParam = text.front().unicode();
    return preTranslateMessage(msg);
}

SHORT GetKeyState(int nVirtKey)
{
    Qt::KeyboardModifier modifier;
    switch (nVirtKey) {
    case VK_SHIFT: modifier = Qt::ShiftModifier; break;
    case VK_CONTROL: modifier = Qt::ControlModifier; break;
    case VK_MENU: modifier = Qt::AltModifier; break;
    default: return 0;
    }
    return g_modifiers.testFlag(modifier) ? static_cast<SHORT>(0x8000) : SHORT{0};
}

HWND SetFocus(HWND hWnd)
{
    QWidget* focused = QApplication::focusWidget();
    HWND previous = nullptr;
    for (Window* dialog : liveDialogs())
        if (focused && focused->window() == qt(dialog)->widget)
            previous = windowOf(qt(dialog), focused);
    if (hWnd && qt(hWnd)->widget)
        qt(hWnd)->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

}  // namespace fw
