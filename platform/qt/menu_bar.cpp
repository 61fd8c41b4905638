#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/dialog_widgets.h"

namespace fw {

namespace {

void addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<res::MenuItem>& items, QtWindow* w);

// Submenus are filled when they first open, so start-up builds only the bar.
void addPopup(QMenu* menu, QMenuBar* bar, const res::MenuItem& item, QtWindow* w)
{
    QString text = QString::fromStdU16String(item.text);
    QMenu* sub = bar ? bar->addMenu(text) : menu->addMenu(text);
    const std::vector<res::MenuItem>* children = &item.children;
    QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, children, w] {
        if (sub->actions().isEmpty())
            addMenuItems(sub, nullptr, *children, w);
    });
}

void addMenuItems(QMenu* menu, QMenuBar* bar, const std::vector<res::MenuItem>& items, QtWindow* w)
{
    for (const res::MenuItem& item : items) {
        if (item.isPopup()) {
            addPopup(menu, bar, item, w);
            continue;
        }
        QString text = QString::fromStdU16String(item.text);
        QAction* action = bar ? bar->addAction(text) : menu->addAction(text);
        WORD id = item.id;
        QObject::connect(action, &QAction::triggered, action, [w, id] {
            postMessage(w, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
    }
}

}  // namespace

QMenuBar* makeMenuBar(QtWindow* dialog, QWidget* frame)
{
    auto* bar = new QMenuBar(frame);
    bar->setNativeMenuBar(false);
    bar->setFont(QApplication::font());  // menus keep the desktop's face, not the template's
    addMenuItems(nullptr, bar, dialog->menuItems, dialog);
    return bar;
}

}  // namespace fw
