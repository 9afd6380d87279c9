// SPDX-License-Identifier: MIT
#include "core/session_start.h"

namespace rechenstab {

// Makes a rule's model and hands it the start settings one by one, with FormActivate last, when
// mode, box and screen measures are already in place.
std::unique_ptr<RuleModel> StartSession(const RuleDescription& rule, const SessionStart& start) {
    std::unique_ptr<RuleModel> model = rule.MakeModel();
    model->SetScaleMode(start.Mode);
    // Zero counts as a given size.
    if (start.Width >= 0 && start.Height >= 0)
        model->SetPaintBoxSize(start.Width, start.Height);
    model->SetPixelsPerInch(start.PixelsPerInch);
    model->SetLeastPenPixels(start.LeastPenPixels);
    model->SetDeviceScale(start.DeviceScale);
    model->FormActivate();
    return model;
}

}  // namespace rechenstab
