// SPDX-License-Identifier: MIT
#include "ui/panel.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>

namespace rechenstab::ui {

// Docks children inside a panel by computing their geometry directly, without a Qt layout.
// AlignChild records each child and its height in aligned_ and makes the panel its event filter.
// Resizing the panel and showing or hiding a child both end in Realign, which works out the places
// afresh from that list.
void SetBackground(QWidget* widget, Color color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

Panel::Panel(QWidget* parent) : QWidget(parent) {}

// QWidget deletes the children only after this destructor has run, when aligned_ is gone, so
// their destroyed() must not reach the lambda that edits it.
Panel::~Panel() {
    for (const Aligned& a : aligned_)
        a.widget->disconnect(this);
}

void Panel::SetColor(Color color) {
    SetBackground(this, color);
}

void Panel::AlignChild(QWidget* child, Align align) {
    auto it = std::find_if(aligned_.begin(), aligned_.end(),
                           [child](const Aligned& a) { return a.widget == child; });
    // A child aligned again keeps its turn in the order but has its present height recorded; its
    // filter and connection are already there.
    if (it != aligned_.end()) {
        *it = {child, align, child->height()};
    } else {
        aligned_.push_back({child, align, child->height()});
        child->installEventFilter(this);
        QObject::connect(child, &QObject::destroyed, this, [this, child] {
            std::erase_if(aligned_, [child](const Aligned& a) { return a.widget == child; });
        });
    }
    Realign();
}

void Panel::Realign() {
    // The free rows, bottom exclusive.
    int top = 0, bottom = height();
    for (Align edge : {Align::Top, Align::Bottom, Align::Client}) {
        for (const Aligned& a : aligned_) {
            // isHidden asks about the child's own state, so children get their places even before
            // the panel is on the screen.
            if (a.align != edge || a.widget->isHidden())
                continue;
            const int freeHeight = std::max(bottom - top, 0);
            // The recorded height lets a squeezed child grow back: in 40 rows a top child of 30
            // leaves 10 for a bottom child of 20, and in 100 rows that child has its 20 again.
            const int across = std::min(a.height, freeHeight);
            switch (edge) {
                case Align::Top:
                    a.widget->setGeometry(0, top, width(), across);
                    top += across;
                    break;
                case Align::Bottom:
                    a.widget->setGeometry(0, bottom - across, width(), across);
                    bottom -= across;
                    break;
                case Align::Client:
                    a.widget->setGeometry(0, top, width(), freeHeight);
                    break;
            }
        }
    }
}

void Panel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Realign();
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
    // These two come even while the panel itself is not visible, when plain Show and Hide do not.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        Realign();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace rechenstab::ui
