// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QWidget>

#include <functional>

#include "core/rule_model.h"
#include "core/scale_mode.h"
#include "core/setting_values.h"
#include "ui/paint_box.h"
#include "ui/value_entry.h"

namespace rechenstab::ui {

// A window's field for setting its rule by a typed number: made over the rule's top right when
// a digit is typed on the rule and deleted once it closes, the focus then back on the rule.
class RuleValueEntry {
public:
    // `mode` tells which scales the number is set on; `paint` puts the new setting on screen.
    RuleValueEntry(QWidget& parent, PaintBox& box, RuleModel& model,
                   std::function<ScaleMode()> mode, std::function<void()> paint);
    ~RuleValueEntry();
    RuleValueEntry(const RuleValueEntry&) = delete;
    RuleValueEntry& operator=(const RuleValueEntry&) = delete;

    // Opens the field with `typed` in it; like the rule's keys, not while the mouse drags.
    void Open(QChar typed);

private:
    bool Set(long double value, ValueTarget target);

    QWidget& parent_;
    PaintBox& box_;
    RuleModel& model_;
    std::function<ScaleMode()> mode_;
    std::function<void()> paint_;
    ValueEntry* field_ = nullptr;
};

}  // namespace rechenstab::ui
