// SPDX-License-Identifier: MIT
#include "foldedrule/model.h"

#include "foldedrule/description.h"
#include "foldedrule/hairline_words.h"
#include "foldedrule/scene.h"

namespace rechenstab {

// Binds the shared rule model to the folded rule: the constructor passes on its description, and
// the overrides hand the current drag state to the painter and to the hairline texts.
FoldedRuleModel::FoldedRuleModel() : RuleModel(FoldedRuleDescription()) {}

void FoldedRuleModel::PB1Paintwmf(Canvas& canvas) {
    PaintFoldedRuleScene(canvas, Drag());
}

std::string FoldedRuleModel::DescribeSetting() const {
    return HairlineInWords(Drag(), Metrics());
}

std::string FoldedRuleModel::ReadingOnDText() const {
    return HairlineOnD(Drag(), Metrics());
}

}  // namespace rechenstab
