// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

#include "core/drag.h"
#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/support/offscreen_window.h"

namespace rechenstab {

// The picture `model`, sized already, shows for `drag` after its activation.
inline QImage PictureAfterActivation(RuleModel& model, const DragState& drag, int dpi,
                                     double scale) {
    model.SetPixelsPerInch(dpi);
    model.SetDeviceScale(scale);
    model.FormActivate();
    model.Place({drag.SlideOffset, drag.CursorX});
    model.PB1Paint();
    return ToQImage(model.Shown());
}

// What a sliderule window with a paint box of `box` logical pixels should show for `drag` at
// `scale`, painted by a model of its own after its activation; `readings` ends up as the
// window's table should.
inline QImage SlideRulePicture(const DragState& drag, ScaleMode mode, QSize box, int dpi = 96,
                               MemoryReadingsGrid* readings = nullptr, double scale = 1.0) {
    MemoryReadingsGrid own;
    SlideRuleModel model(readings ? *readings : own);
    model.SetClientSize(box.width(), box.height() + SlideRuleModel::kPanelHeight);
    model.SetScaleMode(mode);
    return PictureAfterActivation(model, drag, dpi, scale);
}

// Likewise for foldedrule.
inline QImage FoldedRulePicture(const DragState& drag, QSize box, int dpi = 96,
                                double scale = 1.0) {
    FoldedRuleModel model;
    model.SetPaintBoxSize(box.width(), box.height());
    return PictureAfterActivation(model, drag, dpi, scale);
}

}  // namespace rechenstab
