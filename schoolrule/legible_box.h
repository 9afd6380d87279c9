// SPDX-License-Identifier: MIT
#pragma once

#include "core/legible_box.h"
#include "core/rule_description.h"

namespace rechenstab {

// Pairs of the rule's texts that overlap on a paint box of `box` on `screen`, with the slide
// and the cursor where activation puts them and the slide's back up where `slideTurned`.
int SchoolRuleTextOverlaps(const RuleDescription& rule, BoxSize box, TextScreen screen,
                           bool slideTurned);

// The least paint box from which on the texts of neither system, on either side of the slide,
// overlap more than on the box the window starts with: a window may switch system and side at
// any size it takes.
BoxSize SchoolRuleLegibleBox(TextScreen screen);

}  // namespace rechenstab
