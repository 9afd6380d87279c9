// SPDX-License-Identifier: MIT
#include "ui/rule_value_entry.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace rechenstab::ui {
namespace {

// Sets the rule from a typed number: Open makes the field on first need and hands it the typed
// character, Set turns the entered value into places for the model, and closing drops the field so
// that the next Open makes a new one.
constexpr int kFieldWidth = 160;

}  // namespace

RuleValueEntry::RuleValueEntry(QWidget& parent, PaintBox& box, RuleModel& model,
                               std::function<ScaleMode()> mode, std::function<void()> paint)
    : parent_(parent), box_(box), model_(model), mode_(std::move(mode)), paint_(std::move(paint)) {}

// The field is the parent's child and may outlive this, as the window tears down: it must not
// call back.
RuleValueEntry::~RuleValueEntry() {
    if (field_) {
        field_->OnSet = nullptr;
        field_->OnClose = nullptr;
    }
}

void RuleValueEntry::Open(QChar typed) {
    if (model_.Dragging())
        return;
    if (!field_) {
        field_ = new ValueEntry(&parent_);
        field_->OnSet = [this](long double value, ValueTarget target) {
            return Set(value, target);
        };
        field_->OnClose = [this](bool backToRule) {
            // Deleted later, as this runs inside the field's own callback.
            field_->deleteLater();
            field_ = nullptr;
            if (backToRule)
                box_.setFocus(Qt::ShortcutFocusReason);
        };
    }
    // A box 400 wide puts the field at 240 from its left; one 120 wide is covered across.
    const int width = std::min(kFieldWidth, box_.width());
    field_->setGeometry(box_.x() + box_.width() - width, box_.y(), width,
                        field_->sizeHint().height());
    field_->Open(typed);
}

bool RuleValueEntry::Set(long double value, ValueTarget target) {
    // Open's check holds only for the moment of opening.
    if (model_.Dragging())
        return false;
    const std::optional<RulePlaces> places =
        PlacesForValue(model_.Metrics(), mode_(), model_.Places(), value, target);
    // Without places for the value, the model and picture stay as they were.
    if (!places)
        return false;
    model_.Place(*places);
    paint_();
    return true;
}

}  // namespace rechenstab::ui
