/*
 * Finds menu actions by label, emitting aboutToShow by hand so that popups make their entries
 * without appearing on screen. That signal has to come before a popup's actions are read, at each
 * level on the way down.
 */
#include "menu_navigation.h"

#include <QString>

namespace {

void openTree(QMenu* menu)
{
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
        if (a->menu())
            openTree(a->menu());
}

}  // namespace

QAction* actionLabelled(const QList<QAction*>& actions, const std::u16string& label)
{
    QAction* found = nullptr;
    for (QAction* a : actions) {
        if (a->text().toStdU16String() == label) {
            // A second match answers null, since taking the first could trigger the wrong entry.
            if (found)
                return nullptr;
            found = a;
        }
    }
    return found;
}

QAction* openEntry(QMenuBar* bar, const std::vector<std::u16string>& path, const std::u16string& label,
                   std::string& failure)
{
    QList<QAction*> actions = bar->actions();
    // An empty path skips the loop and looks for the label on the bar itself.
    for (const std::u16string& popup : path) {
        QAction* a = actionLabelled(actions, popup);
        if (!a || !a->menu()) {
            failure = "no single popup " + QString::fromStdU16String(popup).toStdString();
            return nullptr;
        }
        emit a->menu()->aboutToShow();
        actions = a->menu()->actions();
    }
    QAction* entry = actionLabelled(actions, label);
    if (!entry || entry->menu())
        failure = "no single entry " + QString::fromStdU16String(label).toStdString();
    // A popup carrying the wanted label is refused, as it is no entry to trigger.
    return entry && !entry->menu() ? entry : nullptr;
}

void openAllPopups(QMenuBar* bar)
{
    for (QAction* a : bar->actions())
        if (a->menu())
            openTree(a->menu());
}
