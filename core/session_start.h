// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "core/rule_description.h"
#include "core/rule_model.h"
#include "core/scale_mode.h"

namespace rechenstab {

// What a front end that has no window of its own asks of a rule's model before the first paint.
struct SessionStart {
    // The paint box; the rule's start box where either is negative.
    int Width = -1;
    int Height = -1;
    ScaleMode Mode = ScaleMode::Logarithmic;
    int PixelsPerInch = 96;
    double DeviceScale = 1;
    int LeastPenPixels = 1;
};

// The rule's model sized, set and activated as `start` asks; nothing painted yet.
std::unique_ptr<RuleModel> StartSession(const RuleDescription& rule, const SessionStart& start);

}  // namespace rechenstab
