#include "foldedrule/model.h"

#include "foldedrule/scene.h"

namespace rechenstab {

void FoldedRuleModel::PB1Paintwmf(Canvas& canvas) {
    PaintFoldedRuleScene(canvas, Drag);
}

}  // namespace rechenstab
