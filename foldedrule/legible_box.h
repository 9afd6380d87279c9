// SPDX-License-Identifier: MIT
#pragma once

#include "core/legible_box.h"

namespace rechenstab {

// Pairs of the rule's texts that overlap on a paint box of `box` on `screen`, with the slide and
// the cursor where activation puts them.
int FoldedRuleTextOverlaps(BoxSize box, TextScreen screen);

// The least paint box from which on the rule's texts overlap no more than on the box the window
// starts with.
BoxSize FoldedRuleLegibleBox(TextScreen screen);

}  // namespace rechenstab
