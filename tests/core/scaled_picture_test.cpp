// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/device_scale.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"
#include "foldedrule/description.h"
#include "foldedrule/model.h"
#include "foldedrule/scene.h"
#include "sliderule/description.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "sliderule/scene.h"
#include "tests/support/band_tops.h"

namespace rechenstab {
namespace {

struct RuleState {
    const char* name;
    bool folded;
    int width, height;
    std::int32_t slide, cursor;
    ScaleMode mode = ScaleMode::Logarithmic;
};

DragState DragOf(const RuleState& state) {
    DragState drag;
    drag.SlideOffset = state.slide;
    drag.CursorX = state.cursor;
    return drag;
}

Image CopyOf(const Image& image) {
    Image copy(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(copy.Row(y), image.Row(y), std::size_t(image.Width()) * sizeof(std::uint32_t));
    return copy;
}

// The picture the program's model shows for `state` at `scale`.
Image ModelPicture(const RuleState& state, double scale) {
    const auto paint = [&](RuleModel& model) {
        model.SetDeviceScale(scale);
        model.FormActivate();
        model.Place({state.slide, state.cursor});
        model.PB1Paint();
        return CopyOf(model.Shown());
    };
    if (state.folded) {
        FoldedRuleModel model;
        model.SetPaintBoxSize(state.width, state.height);
        return paint(model);
    }
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.SetClientSize(state.width, state.height + SlideRuleModel::kPanelHeight);
    model.SetScaleMode(state.mode);
    return paint(model);
}

struct LogicalRect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Notes the four corner boxes of every rounded rectangle: a corner is an ellipse drawn afresh at
// each scale, not the logical one enlarged. A pixel more each way takes in the outline's
// reach into the row and column next to a corner.
class CornerRecordingCanvas : public Canvas {
public:
    using Canvas::Canvas;

    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) override {
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        const int w = std::min(cornerWidth, right - left) / 2 + 1;
        const int h = std::min(cornerHeight, bottom - top) / 2 + 1;
        if (cornerWidth > 0 && cornerHeight > 0) {
            corners.push_back({left, top, left + w, top + h});
            corners.push_back({right - w, top, right, top + h});
            corners.push_back({left, bottom - h, left + w, bottom});
            corners.push_back({right - w, bottom - h, right, bottom});
        }
        Canvas::RoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight);
    }

    std::vector<LogicalRect> corners;
};

// The same scene the model paints, drawn once more to learn where its corners lie.
std::vector<LogicalRect> CornersOf(const RuleState& state) {
    Image image(state.width, state.height);
    CornerRecordingCanvas canvas(image);
    MemoryReadingsGrid readings;
    if (state.folded)
        PaintFoldedRuleScene(canvas, DragOf(state));
    else
        PaintSlideRuleScene(canvas, DragOf(state), state.mode, readings);
    return canvas.corners;
}

// Texts are the only anti-aliased drawing: every other pixel has one of the rule's colours.
bool IsTextInk(std::uint32_t pixel) {
    const Color color = pixel & 0xFFFFFFu;
    for (const Color flat :
         {kWhite, SlideColor, StatorColor, CursorColor, CursorLineColor, TickColor, OutlineColor})
        if (color == flat)
            return false;
    return true;
}

// Logical pixels left out of the comparison: those in a corner box, and those with text ink in
// or next to them in either picture, since glyphs are rendered afresh at each size.
std::vector<bool> Exclusions(const RuleState& state, const Image& logical, const Image& device,
                             int scale) {
    const int width = logical.Width();
    const int height = logical.Height();
    std::vector<bool> inked(std::size_t(width) * std::size_t(height), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            inked[std::size_t(y) * width + x] = IsTextInk(logical.Row(y)[x]);
    for (int y = 0; y < device.Height(); ++y)
        for (int x = 0; x < device.Width(); ++x)
            if (IsTextInk(device.Row(y)[x]))
                inked[std::size_t(y / scale) * width + x / scale] = true;

    const std::vector<LogicalRect> corners = CornersOf(state);
    std::vector<bool> excluded(inked.size(), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool near = std::any_of(corners.begin(), corners.end(),
                                    [&](const LogicalRect& r) { return r.Contains(x, y); });
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height &&
                           inked[std::size_t(y + dy) * width + x + dx];
            excluded[std::size_t(y) * width + x] = near;
        }
    }
    return excluded;
}

const RuleState kEnlargedStates[] = {
    {"sliderule at rest", false, 1164, 539, 0, 150},
    {"sliderule moved", false, 1164, 539, 326, 959},
    {"sliderule linear", false, 1164, 539, 325, 739, ScaleMode::Linear},
    {"sliderule small, cursor off the left", false, 600, 300, -77, -20},
    {"sliderule small linear, slide far right", false, 601, 301, 500, 480, ScaleMode::Linear},
    {"sliderule too low for bands", false, 81, 63, 5, 150},
    {"foldedrule at rest", true, 911, 428, 0, 150},
    {"foldedrule moved", true, 911, 428, 100, 700},
    {"foldedrule narrow", true, 80, 428, -30, 150},
    {"foldedrule wide, cursor off the right", true, 1500, 397, 413, 1450},
};

// At a whole-number scale the picture is the logical one with every pixel enlarged to a square,
// except where texts and rounded corners are drawn afresh at the finer size.
TEST(ScaledPicture, WholeNumberScalesEnlargeEveryPixelOutsideTextsAndCorners) {
    std::int64_t comparedInAll = 0;
    std::int64_t pixelsInAll = 0;
    for (const RuleState& state : kEnlargedStates) {
        const Image logical = ModelPicture(state, 1);
        for (const int scale : {2, 3}) {
            SCOPED_TRACE(testing::Message() << state.name << " at " << scale);
            const Image device = ModelPicture(state, scale);
            ASSERT_EQ(device.Width(), state.width * scale);
            ASSERT_EQ(device.Height(), state.height * scale);
            const std::vector<bool> excluded = Exclusions(state, logical, device, scale);
            std::int64_t compared = 0;
            std::int64_t wrong = 0;
            for (int y = 0; y < device.Height(); ++y) {
                for (int x = 0; x < device.Width(); ++x) {
                    const int lx = x / scale, ly = y / scale;
                    if (excluded[std::size_t(ly) * state.width + lx])
                        continue;
                    ++compared;
                    if (device.Row(y)[x] != logical.Row(ly)[lx] && wrong++ == 0)
                        ADD_FAILURE() << "first difference at device " << x << "," << y;
                }
            }
            EXPECT_EQ(wrong, 0);
            const std::int64_t pixels = std::int64_t(device.Width()) * device.Height();
            // Labels fill much of the smallest box, yet most of it is still compared.
            EXPECT_GT(double(compared) / double(pixels), 0.6);
            comparedInAll += compared;
            pixelsInAll += pixels;
        }
    }
    EXPECT_GT(double(comparedInAll) / double(pixelsInAll), 0.95);
}

// How many pixels of a device rectangle have `color`.
std::int64_t CountIn(const Image& image, int left, int top, int right, int bottom, Color color) {
    std::int64_t count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.Height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.Width()); ++x)
            count += image.Pixel(x, y) == color;
    return count;
}

// Bands stacked on each other touch without a row between them at any scale, so no white shows
// from the top of the upper body to the bottom of the lower one.
TEST(ScaledPicture, StackedBandBodiesLeaveNoSeamAtFractionalScales) {
    const RuleState states[] = {
        {"sliderule at rest", false, 1164, 539, 0, 150},
        {"sliderule moved", false, 1164, 539, 327, 959},
        {"sliderule linear, odd height", false, 1163, 541, -251, 400, ScaleMode::Linear},
        {"sliderule small", false, 600, 301, 50, 400},
        {"foldedrule at rest", true, 911, 428, 0, 150},
        {"foldedrule moved, odd size", true, 913, 431, 101, 700},
    };
    for (const RuleState& state : states) {
        const RuleMetrics box(state.width, state.height);
        const std::int64_t h = box.BandHeight;
        // Stacks of bodies: top, bottom and the body columns of the slide and of the stator.
        struct Stack {
            std::int64_t top, bottom, slideOffset;
        };
        std::vector<Stack> stacks;
        if (state.folded) {
            const RuleDescription& rule = FoldedRuleDescription();
            stacks.push_back(
                {BandTop(rule, "CF", box), BandTop(rule, "D", box) + h + 2, state.slide});
        } else {
            const RuleDescription& rule = SlideRuleDescription();
            stacks.push_back(
                {BandTop(rule, "C", box), BandTop(rule, "D", box) + h + 2, state.slide});
            for (const std::int64_t copy : {box.ScaleLength, -box.ScaleLength})
                stacks.push_back({BandTop(rule, "C", box, 1), BandTop(rule, "D", box, 1) + h + 2,
                                  state.slide + copy});
        }
        for (const double scale : {1.25, 1.5}) {
            SCOPED_TRACE(testing::Message() << state.name << " at " << scale);
            const Image picture = ModelPicture(state, scale);
            for (const Stack& stack : stacks) {
                // Both bodies' columns, clear of their 10-pixel corners.
                const std::int64_t left =
                    std::max<std::int64_t>(kBodyLeft, stack.slideOffset + kBodyLeft) + 6;
                const std::int64_t right =
                    std::min(box.RuleLength, stack.slideOffset + box.RuleLength) + kBodyLeft - 6;
                if (left >= right)
                    continue;
                const auto device = [&](std::int64_t v) { return ToDevicePixels(v, scale); };
                EXPECT_EQ(CountIn(picture, device(left), device(stack.top), device(right),
                                  device(stack.bottom), kWhite),
                          0)
                    << "columns " << left << " to " << right << ", rows " << stack.top << " to "
                    << stack.bottom;
            }
        }
    }
}

// The cursor's ring is filled from a seed inside it and must stay between its outlines: its
// outer outline is whole, the ring is yellow up to the window's outline all round, including
// the window's round corners, and no yellow gets into the window or beyond the outer outline.
TEST(ScaledPicture, CursorRingIsClosedAndFilledAtFractionalScales) {
    const RuleState states[] = {
        {"at rest", false, 1164, 539, 0, 150},
        {"moved", false, 1164, 539, 326, 631},
        {"small, odd size", false, 601, 303, 50, 333},
        {"linear", false, 1163, 540, 300, 857, ScaleMode::Linear},
    };
    for (const RuleState& state : states) {
        const RuleMetrics box(state.width, state.height);
        const std::int64_t x = state.cursor;
        const std::int64_t cursorBottom =
            BandTop(SlideRuleDescription(), "C", box, 1) + 2 * box.BandHeight;
        for (const double scale : {1.25, 1.5}) {
            SCOPED_TRACE(testing::Message() << state.name << " at " << scale);
            const Image picture = ModelPicture(state, scale);
            const auto device = [&](std::int64_t v) { return ToDevicePixels(v, scale); };
            const int pen = PenPixels(scale);
            const int outerLeft = device(x - 5), outerRight = device(x + 125);
            const int outerTop = device(10), outerBottom = device(cursorBottom + 14);
            const int innerTop = device(16), innerBottom = device(cursorBottom + 8);
            const int ringLeft = outerLeft + pen, ringRight = outerRight - pen;
            ASSERT_LE(outerRight, picture.Width());

            const std::int64_t allYellow =
                CountIn(picture, 0, 0, picture.Width(), picture.Height(), CursorColor);
            EXPECT_EQ(CountIn(picture, outerLeft, outerTop, outerRight, outerBottom, CursorColor),
                      allYellow)
                << "yellow outside the outer outline";
            const std::int64_t outerArea =
                std::int64_t(outerRight - outerLeft) * (outerBottom - outerTop);
            const std::int64_t outerInside =
                std::int64_t(ringRight - ringLeft) * (outerBottom - outerTop - 2 * pen);
            EXPECT_EQ(
                CountIn(picture, outerLeft, outerTop, outerRight, outerBottom, CursorLineColor) -
                    CountIn(picture, ringLeft, outerTop + pen, ringRight, outerBottom - pen,
                            CursorLineColor),
                outerArea - outerInside)
                << "the outer outline is not whole";
            EXPECT_EQ(CountIn(picture, ringLeft, outerTop + pen, ringRight, innerTop, CursorColor),
                      std::int64_t(ringRight - ringLeft) * (innerTop - outerTop - pen));
            EXPECT_EQ(
                CountIn(picture, ringLeft, innerBottom, ringRight, outerBottom - pen, CursorColor),
                std::int64_t(ringRight - ringLeft) * (outerBottom - pen - innerBottom));

            int brokenRows = 0;
            for (int y = innerTop; y < innerBottom; ++y) {
                const std::uint32_t* row = picture.Row(y);
                const auto is = [&](int px, Color c) { return (row[px] & 0xFFFFFFu) == c; };
                int fromLeft = ringLeft;
                while (fromLeft < ringRight && is(fromLeft, CursorColor))
                    ++fromLeft;
                int fromRight = ringRight - 1;
                while (fromRight >= ringLeft && is(fromRight, CursorColor))
                    --fromRight;
                bool yellowInWindow = false;
                for (int px = fromLeft; px <= fromRight; ++px)
                    yellowInWindow = yellowInWindow || is(px, CursorColor);
                const bool broken = fromLeft < device(x + 6) || fromRight >= device(x + 114) ||
                                    !is(fromLeft, CursorLineColor) ||
                                    !is(fromRight, CursorLineColor) || yellowInWindow;
                if (broken && brokenRows++ == 0)
                    ADD_FAILURE() << "row " << y << ": yellow up to " << fromLeft << " and from "
                                  << fromRight + 1;
            }
            EXPECT_EQ(brokenRows, 0);
        }
    }
}

}  // namespace
}  // namespace rechenstab
