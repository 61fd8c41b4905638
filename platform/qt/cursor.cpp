// The pointer: before each mouse message the window's own arrow, unless the
// handler sets another with SetCursor.
#include <QPointer>

#include "platform/qt/backend.h"

namespace fw {

namespace {

QPointer<QWidget> g_target;
HCURSOR g_shown = nullptr;
bool g_setByHandler = false;

void apply(HCURSOR hCursor)
{
    if (!g_target)
        return;
    if (hCursor)
        g_target->setCursor(hCursor->cursor);
    else
        g_target->unsetCursor();
    g_shown = hCursor;
}

}  // namespace

void beginMouseDispatch(QWidget* target)
{
    if (g_target != target) {
        g_target = target;
        g_shown = nullptr;
    }
    g_setByHandler = false;
}

void endMouseDispatch()
{
    // Only a change reaches the screen, so the pointer does not flicker.
    if (!g_setByHandler && g_shown != nullptr)
        apply(nullptr);
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = g_shown;
    g_setByHandler = true;
    if (hCursor != g_shown)
        apply(hCursor);
    return previous;
}

HCURSOR shownCursor() { return g_shown; }

}  // namespace fw
