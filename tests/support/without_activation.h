// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>

#include <optional>

#include "core/drag.h"

namespace rechenstab {

// Keeps a window from hearing that it was activated, as when it opens without the focus, and
// notes the drag state its paint box is first painted with.
template <typename Form>
class WithoutActivation : public QObject {
public:
    explicit WithoutActivation(Form& form) : form_(form) {
        form.installEventFilter(this);
        form.PB1->installEventFilter(this);
    }
    std::optional<DragState> firstPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::WindowActivate)
            return true;
        if (watched == form_.PB1 && event->type() == QEvent::Paint && !firstPainted) {
            firstPainted = form_.Model.Drag();
        }
        return false;
    }

private:
    Form& form_;
};

}  // namespace rechenstab
