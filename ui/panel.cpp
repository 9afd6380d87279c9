// SPDX-License-Identifier: MIT
#include "ui/panel.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>

namespace rechenstab::ui {

// Docks children to the edges of a panel and gives widgets a flat background through their
// palette. AlignChild records a child with its edge and extent; Realign goes through the records
// and cuts each docked child's strip off the free area, so that a Client child gets what is left.
// A resize of the panel and a child's show or hide, seen through an event filter, lead back to
// Realign. The records hold bare pointers, so a child's destroyed signal takes its record out.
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
    // Taken once per call and kept in the record: a child squeezed by a small panel gets its full
    // extent back when the panel grows.
    const int extent =
        align == Align::Left || align == Align::Right ? child->width() : child->height();
    auto it = std::find_if(aligned_.begin(), aligned_.end(),
                           [child](const Aligned& a) { return a.widget == child; });
    if (it != aligned_.end()) {
        *it = {child, align, extent};
    } else {
        // The filter and the connection are made only for a new child; aligning it again replaces
        // just its record.
        aligned_.push_back({child, align, extent});
        child->installEventFilter(this);
        QObject::connect(child, &QObject::destroyed, this, [this, child] {
            std::erase_if(aligned_, [child](const Aligned& a) { return a.widget == child; });
        });
    }
    Realign();
}

void Panel::Realign() {
    // The free area, right and bottom exclusive.
    int left = 0, top = 0, right = width(), bottom = height();
    for (Align edge : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        // In a panel of 400 by 300, a Top child of extent 40 gets (0, 0, 400, 40), a Left one of
        // 100 then gets (0, 40, 100, 260), and a Client child (100, 40, 300, 260).
        for (const Aligned& a : aligned_) {
            // Not isVisible(), which is false for every child while the panel itself is off the
            // screen.
            if (a.align != edge || a.widget->isHidden())
                continue;
            const int freeWidth = std::max(right - left, 0);
            const int freeHeight = std::max(bottom - top, 0);
            // With 30 pixels free, an extent of 40 is cut to 30 and the next child on that axis
            // gets 0, so the free area never turns negative.
            const int across = std::min(
                a.extent, edge == Align::Left || edge == Align::Right ? freeWidth : freeHeight);
            switch (edge) {
                case Align::Top:
                    a.widget->setGeometry(left, top, freeWidth, across);
                    top += across;
                    break;
                case Align::Bottom:
                    a.widget->setGeometry(left, bottom - across, freeWidth, across);
                    bottom -= across;
                    break;
                case Align::Left:
                    a.widget->setGeometry(left, top, across, freeHeight);
                    left += across;
                    break;
                case Align::Right:
                    a.widget->setGeometry(right - across, top, across, freeHeight);
                    right -= across;
                    break;
                case Align::Client:
                    a.widget->setGeometry(left, top, freeWidth, freeHeight);
                    break;
                case Align::None:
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
    // These two follow the child's own hidden state, which Realign tests, and arrive even while
    // the panel is not on the screen.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        Realign();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace rechenstab::ui
