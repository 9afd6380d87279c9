// SPDX-License-Identifier: MIT
#include "foldedrule/scene.h"

#include "core/rule_scene.h"
#include "foldedrule/description.h"

namespace rechenstab {

// Paints the folded rule by handing its description to the shared scene painter, with logarithmic
// scales throughout.
void PaintFoldedRuleScene(Canvas& canvas, const DragState& drag) {
    PaintRuleScene(canvas, FoldedRuleDescription(), drag, ScaleMode::Logarithmic);
}

}  // namespace rechenstab
