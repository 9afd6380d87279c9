// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/canvas.h"
#include "core/drag.h"
#include "core/rule_description.h"
#include "core/scale_band.h"
#include "core/scale_mode.h"

namespace rechenstab {

// Draws `rule`'s bands and cursor onto `canvas`, whose image has the size of the paint box; the
// slide's back instead of its front where `slideTurned`. `ticks`, where given, is told of every
// tick the bands draw.
void PaintRuleScene(Canvas& canvas, const RuleDescription& rule, const DragState& drag,
                    ScaleMode mode, bool slideTurned = false, const TickListener* ticks = nullptr);

}  // namespace rechenstab
