// SPDX-License-Identifier: MIT
#pragma once

#include "core/legible_box.h"
#include "core/scale_mode.h"

namespace rechenstab {

// Pairs of the rule's texts that overlap on a paint box of `box` on `screen`, with the slide and
// the cursor where activation puts them.
int SlideRuleTextOverlaps(BoxSize box, ScaleMode mode, TextScreen screen);

// The least paint box, no narrower than `leastWidth`, from which on the rule's texts overlap in
// neither scale kind more than on the box the window starts with.
BoxSize SlideRuleLegibleBox(TextScreen screen, int leastWidth);

}  // namespace rechenstab
