// Reaching topic-menu entries through the Qt widgets, as a user would:
// popups are opened (their entries are made on first opening) and the
// entry's action triggered.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

// The action labelled `label` among `actions`; null unless exactly one.
QAction* actionLabelled(const QList<QAction*>& actions, const std::u16string& label);

// Opens the popups along `path` from the menu bar and answers the action
// `label` in the last one; null, with `failure` saying where, if the way is lost.
QAction* openEntry(QMenuBar* bar, const std::vector<std::u16string>& path, const std::u16string& label,
                   std::string& failure);

// Opens every popup of the bar, depth first, so all actions exist.
void openAllPopups(QMenuBar* bar);
