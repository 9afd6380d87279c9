#pragma once

#include <QImage>
#include <QSize>

#include "core/drag.h"
#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/support/offscreen_window.h"

namespace rechenstab {

// What a sliderule window with a paint box of `box` should show for `drag`, painted by a model
// of its own after its activation; `readings` ends up as the window's table should.
inline QImage SlideRulePicture(const DragState& drag, ScaleMode mode, QSize box, int dpi = 96,
                               MemoryReadingsGrid* readings = nullptr) {
    MemoryReadingsGrid own;
    SlideRuleModel model(readings ? *readings : own);
    model.SetClientSize(box.width(), box.height() + SlideRuleModel::kPanelHeight);
    model.SetScaleMode(mode);
    model.SetPixelsPerInch(dpi);
    model.FormActivate();
    model.Drag = drag;
    model.PB1Paint();
    return ToQImage(model.Shown());
}

// Likewise for foldedrule.
inline QImage FoldedRulePicture(const DragState& drag, QSize box, int dpi = 96) {
    FoldedRuleModel model;
    model.SetPaintBoxSize(box.width(), box.height());
    model.SetPixelsPerInch(dpi);
    model.FormActivate();
    model.Drag = drag;
    model.PB1Paint();
    return ToQImage(model.Shown());
}

}  // namespace rechenstab
