// SPDX-License-Identifier: MIT
#include "ui/form.h"

#include <QEvent>
#include <QShowEvent>

namespace rechenstab::ui {

// Both event handlers go through ActivateOnce before QWidget gets the event, and its flag lets
// only the first of them reach the hook.
Form::Form(QWidget* parent) : QWidget(parent) {}

void Form::ActivateOnce() {
    if (activated_)
        return;
    // Set before the call, so that an event arriving while FirstActivate runs does not start it
    // again.
    activated_ = true;
    FirstActivate();
}

void Form::showEvent(QShowEvent* event) {
    ActivateOnce();
    QWidget::showEvent(event);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        ActivateOnce();
    return QWidget::event(event);
}

}  // namespace rechenstab::ui
