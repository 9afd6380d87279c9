// SPDX-License-Identifier: MIT
#include "sliderule/legible_box.h"

#include <cstddef>
#include <iterator>

#include "canvas/text_box_canvas.h"
#include "core/drag.h"
#include "core/rule_metrics.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "sliderule/scene.h"

namespace rechenstab {

namespace {

// A click switches the scale kind, so both must stay legible at any size the window takes.
constexpr ScaleMode kModes[] = {ScaleMode::Logarithmic, ScaleMode::Linear};
constexpr BoxSize kStartBox{SlideRuleModel::kClientWidth, SlideRuleModel::kBoxHeight};

}  // namespace

// The scene writes its readings at each paint, so it gets a grid that is dropped on return; only
// the text boxes the canvas gathered are counted.
int SlideRuleTextOverlaps(BoxSize box, ScaleMode mode, TextScreen screen) {
    TextBoxCanvas canvas(box.Width, box.Height, screen.DeviceScale, screen.PixelsPerInch);
    MemoryReadingsGrid readings;
    PaintSlideRuleScene(canvas, {.SlideOffset = 0, .CursorX = kStartCursorX}, mode, readings);
    return OverlappingPairs(canvas.TextBoxes());
}

BoxSize SlideRuleLegibleBox(TextScreen screen, int leastWidth) {
    // The start box's own overlaps, counted per scale kind on this same screen, are the allowance,
    // so texts that already meet at the start size don't rule out other boxes.
    int atStart[std::size(kModes)];
    for (std::size_t i = 0; i < std::size(kModes); ++i)
        atStart[i] = SlideRuleTextOverlaps(kStartBox, kModes[i], screen);
    return LeastLegibleBox(kStartBox, {leastWidth, 1}, [&](BoxSize box) {
        // One scale kind over its allowance refuses the box: with 3 overlaps at the start, 3 still
        // pass and 4 do not.
        for (std::size_t i = 0; i < std::size(kModes); ++i) {
            if (SlideRuleTextOverlaps(box, kModes[i], screen) > atStart[i])
                return false;
        }
        return true;
    });
}

}  // namespace rechenstab
