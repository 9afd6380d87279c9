#pragma once

#include <string>

#include "canvas/image.h"
#include "core/drag.h"
#include "sliderule/memory_grid.h"
#include "tools/rule_render/options.h"

namespace rechenstab {

// One program's window without a screen: the same activation, scene, paint and mouse rules,
// with the picture kept where the window would show it.
class RenderSession {
public:
    explicit RenderSession(const RenderOptions& options);

    // Activation, the requested start state, a first paint, then the mouse events in order.
    void Run();

    const Image& Shown() const { return shown_; }
    const DragState& Drag() const { return drag_; }
    // "slide N cursor N", then for sliderule the readings grid row by row (cells separated by a
    // tab) and the task line.
    std::string Report() const;

private:
    void PB1Paint();
    RuleKind Rule() const;

    RenderOptions options_;
    DragState drag_;
    MemoryReadingsGrid readings_;
    Image shown_;
};

}  // namespace rechenstab
