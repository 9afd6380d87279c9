// SPDX-License-Identifier: MIT
#include "ui/main_menu.h"

namespace rechenstab::ui {

MainMenu::MainMenu(QWidget* window) : QObject(window), window_(window) {}

// The item belongs to the window's own actions: hidden actions lose their shortcut, but one
// that no visible widget shows keeps it and stays out of sight.
QAction* MainMenu::AddItem(const QString& text, const QKeySequence& shortcut) {
    auto* item = new QAction(text, this);
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    item->setEnabled(true);
    window_->addAction(item);
    items_.append(item);
    return item;
}

}  // namespace rechenstab::ui
