// SPDX-License-Identifier: MIT
#include "schoolrule/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/rule_colors.h"
#include "schoolrule/description.h"

namespace rechenstab {
namespace {

std::optional<double> ReadingOf(const SchoolRuleModel& model, std::string_view scale) {
    for (const HairlineReading& r : model.Readings())
        if (r.Scale == scale)
            return r.Value;
    return std::nullopt;
}

TEST(SchoolRuleModel, TurningTheSlideKeepsItsPlaceAndShowsItsBack) {
    SchoolRuleModel model(DarmstadtRuleDescription());
    model.FormActivate();
    model.Place({.SlideOffset = 123, .CursorX = 400});
    model.PB1Paint();
    ASSERT_TRUE(ReadingOf(model, "C"));
    const int before = model.RenderCount();
    model.TurnSlide();
    EXPECT_TRUE(model.SlideTurned());
    EXPECT_EQ(model.RenderCount(), before + 1);
    EXPECT_EQ(model.Places(), (RulePlaces{123, 400}));
    EXPECT_FALSE(ReadingOf(model, "C"));
    EXPECT_TRUE(ReadingOf(model, "LL3"));
    EXPECT_NE(model.SettingText().find("auf LL3"), std::string::npos) << model.SettingText();
    model.TurnSlide();
    EXPECT_FALSE(model.SlideTurned());
    EXPECT_TRUE(ReadingOf(model, "C"));
}

TEST(SchoolRuleModel, RietzHasNoBackToTurnTo) {
    SchoolRuleModel model(RietzRuleDescription());
    model.FormActivate();
    model.PB1Paint();
    const int before = model.RenderCount();
    model.TurnSlide();
    EXPECT_FALSE(model.SlideHasBack());
    EXPECT_FALSE(model.SlideTurned());
    EXPECT_EQ(model.RenderCount(), before);
}

// A circle's diameter on D under the right side line has the circle's area on A under the
// hairline, to the pixel the side line stands at: at every size, the frame carries both lines
// and the cursor is grabbed anywhere on it.
TEST(SchoolRuleModel, SideLineTurnsADiameterIntoTheCirclesArea) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1200, 500}, Case{911, 428}, Case{2000, 900}}) {
        SchoolRuleModel model(RietzRuleDescription());
        model.SetPaintBoxSize(c.width, c.height);
        model.FormActivate();
        const RuleMetrics box = model.Metrics();
        const std::int64_t side = model.Rule().SideLineOffset(box);
        const std::int32_t cursor = 300;
        model.Place({.SlideOffset = 0, .CursorX = cursor});
        model.PB1Paint();
        const std::int64_t hairline = cursor + kHairlineFromCursor;
        const double d = std::pow(10.0, double(hairline + side - kLeftIndex) / box.ScaleLength);
        const double area = *ReadingOf(model, "A");
        // One pixel of A is ln 10 · 2 / s of its value; the side line's rounding is half of one.
        const double pixelOfA = std::log(10.0) * 2 / double(box.ScaleLength);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(area / (std::numbers::pi * d * d / 4), 1.0, pixelOfA);

        // The side lines in cursor blue over the A/B edge, inside the yellow frame.
        const int y = int(20 + 3 * box.BandHeight);
        EXPECT_EQ(model.ShownColor(int(hairline + side), y), CursorLineColor);
        EXPECT_EQ(model.ShownColor(int(hairline - side), y), CursorLineColor);
        EXPECT_EQ(model.ShownColor(int(hairline + side + 10), 12), CursorColor);
        model.PB1MouseDown(int(hairline - side - 10), 12);
        EXPECT_TRUE(model.Drag().CursorDragging);
    }
}

}  // namespace
}  // namespace rechenstab
