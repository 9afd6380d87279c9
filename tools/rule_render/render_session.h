// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "canvas/image.h"
#include "core/rule_model.h"
#include "tools/rule_render/option_error.h"
#include "tools/rule_render/options.h"

namespace rechenstab {

// One rule's model driven without a window: activation, the requested start state, a first
// paint, then the mouse events in order.
class RenderSession {
public:
    explicit RenderSession(const RenderOptions& options);

    // Why the picture asked for is not drawn, or none: more device pixels on a side than
    // kMaxSide or none at all, a --width-mm that needs a scale out of range, or a task on a
    // rule too short to have a scale.
    std::optional<OptionError> Refusal() const;

    void Run();

    // The resolution the PNG records: --width-mm's --dpi, else the screen's dpi times the scale.
    double PrintDpi() const;
    // "WxH" of the picture in device pixels.
    std::string DeviceSize() const;

    const Image& Shown() const { return model_->Shown(); }
    const DragState& Drag() const { return model_->Drag(); }
    RuleMetrics Metrics() const { return model_->Metrics(); }
    // "slide N cursor N", then for a rule with readings the table row by row (cells separated
    // by a tab) and the task line, where it has one.
    std::string Report() const;
    // Every tick the picture shows (TickListing).
    std::string Ticks() const;

private:
    RenderOptions options_;
    std::unique_ptr<RuleModel> model_;
};

}  // namespace rechenstab
