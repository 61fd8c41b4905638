// The system menu of a dialog: the platform's entries, and those the
// program appends.
#include <QMenu>

#include "platform/qt/dialog_widgets.h"
#include "platform/win_api.h"
#include "platform/window_styles.h"

namespace fw {

std::unique_ptr<QtMenu> makeSystemMenu(QtWindow* w)
{
    auto menu = std::make_unique<QtMenu>();
    menu->qmenu = new QMenu(w->widget);
    struct Item { const char* text; UINT command; bool shown; };
    const Item items[] = {
        {"还原(&R)", SC_RESTORE, true},
        {"移动(&M)", SC_MOVE, true},
        {"大小(&S)", SC_SIZE, (w->style & WS_THICKFRAME) != 0},
        {"最小化(&N)", SC_MINIMIZE, (w->style & WS_MINIMIZEBOX) != 0},
        {"最大化(&X)", SC_MAXIMIZE, (w->style & WS_MAXIMIZEBOX) != 0},
    };
    QMenu* q = menu->qmenu;
    for (const Item& item : items) {
        if (!item.shown)
            continue;
        QAction* a = q->addAction(QString::fromUtf8(item.text));
        a->setData(item.command);
    }
    q->addSeparator();
    QAction* close = q->addAction(QStringLiteral("关闭(&C)\tAlt+F4"));
    close->setData(SC_CLOSE);
    QObject::connect(q, &QMenu::aboutToShow, q, [q, w] {
        const bool normal = !(w->widget->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
        for (QAction* a : q->actions()) {
            UINT command = a->data().toUInt();
            if (command == SC_RESTORE)
                a->setEnabled(!normal);
            else if (command == SC_MOVE || command == SC_SIZE)
                a->setEnabled(normal);
        }
    });
    QObject::connect(q, &QMenu::triggered, q, [w](QAction* a) {
        postMessage(w, WM_SYSCOMMAND, a->data().toUInt(), 0);
    });
    return menu;
}

void showSystemMenu(QtWindow* dialog, QPoint globalPos)
{
    if (dialog->systemMenu)
        static_cast<QtMenu*>(dialog->systemMenu.get())->qmenu->popup(globalPos);
}

BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    QMenu* menu = hMenu ? static_cast<QtMenu*>(hMenu)->qmenu : nullptr;
    if (!menu)
        return FALSE;
    if (uFlags & MF_SEPARATOR) {
        menu->addSeparator();
        return TRUE;
    }
    if (uFlags & MF_POPUP)
        return FALSE;  // not needed by the program
    QAction* action = menu->addAction(QString::fromUtf8(lpNewItem ? lpNewItem : ""));
    action->setData(static_cast<UINT>(uIDNewItem));
    action->setEnabled(!(uFlags & MF_GRAYED));
    return TRUE;
}

}  // namespace fw
