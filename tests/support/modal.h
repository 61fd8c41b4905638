// Runs test steps inside a dialog's modal loop, the way a user would meet it.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

#include "platform/dialog.h"
#include "platform/test_support.h"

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

}  // namespace testing_support
