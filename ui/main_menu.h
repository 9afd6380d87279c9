// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

namespace rechenstab::ui {

// A window's main menu whose items are never shown: each is reached only by its shortcut, from
// anywhere in the window and also while a mouse button is held. It is no widget, so nothing of
// it appears on the screen or to screen readers.
class MainMenu : public QObject {
public:
    explicit MainMenu(QWidget* window);

    // A new enabled item; its click handler is connected to its triggered signal.
    QAction* AddItem(const QString& text, const QKeySequence& shortcut);
    const QList<QAction*>& Items() const { return items_; }

private:
    QWidget* window_;
    QList<QAction*> items_;
};

}  // namespace rechenstab::ui
