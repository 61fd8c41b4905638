#include <QScreen>

#include "platform/qt/backend.h"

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
    frame->setFocus();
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
