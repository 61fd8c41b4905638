// Runs test steps inside a dialog's modal loop, the way a user would meet it.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog.h"
#include "support/test_access.h"
#include "support/test_support.h"

namespace testing_support {

// Shows `dialog` modally, runs `steps` once it is up, and answers how the
// dialog ended. If the steps leave it open, it is cancelled.
inline fw::INT_PTR runModal(fw::CDialog& dialog, const std::function<void(fw::CDialog&)>& steps)
{
    QTimer::singleShot(0, [&] {
        steps(dialog);
        if (dialog.m_hWnd && !fw::test::isEnding(dialog.m_hWnd))
            dialog.EndDialog(fw::IDCANCEL);
    });
    return dialog.DoModal();
}

// Lets queued events (menu choices, repaints) run.
inline void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Presses a key in the dialog's window, as a user would.
inline void pressKey(fw::HWND dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(fw::test::widgetOf(dialog), &press);
}

// Enter ends a dialog through its default OK action; Escape and Alt+F4 as
// Cancel. Checked on a fresh `Dialog` for each key.
template <class Dialog>
void expectKeysEndTheDialog()
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        fw::INT_PTR expected;
    } const cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, fw::IDOK},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, fw::IDOK},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, fw::IDCANCEL},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier, fw::IDCANCEL},
    };
    for (const auto& c : cases) {
        Dialog dlg;
        fw::INT_PTR result = runModal(dlg, [&](fw::CDialog& d) { pressKey(d.m_hWnd, c.key, c.modifiers); });
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

}  // namespace testing_support
