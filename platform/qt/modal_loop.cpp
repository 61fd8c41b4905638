#include <QScreen>

#include "platform/qt/key_translation.h"
#include "platform/window_styles.h"

namespace fw {

void runModalLoop(Window* dialog, Window* owner)
{
    QtWindow* window = qt(dialog);
    QWidget* frame = window->widget;
    // Centred over the owner, or over the screen for a window of its own.
    const QRect area = owner ? qt(owner)->widget->frameGeometry()
                             : (frame->screen() ? frame->screen()->availableGeometry() : QRect());
    centreDialog(window, area.center());
    if (window->ended)
        return;
    frame->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    frame->show();
    centreDialog(window, area.center());  // with the frame Qt knows by now
    frame->activateWindow();
    // The keyboard goes to the first control that takes it, else the dialog.
    QWidget* focus = frame;
    for (auto& c : window->controls) {
        if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE)) {
            focus = qt(c.get())->widget;
            break;
        }
    }
    focus->setFocus();
    const KeyTranslation keys(window);
    QEventLoop loop;
    window->modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    window->modalLoop = nullptr;
    frame->hide();
}

void endModalLoop(Window* dialog)
{
    if (QEventLoop* loop = qt(dialog)->modalLoop)
        loop->quit();
}

}  // namespace fw
