// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "canvas/device_scale.h"
#include "core/loupe.h"
#include "core/loupe_control.h"
#include "core/rule_colors.h"
#include "core/rule_metrics.h"
#include "core/scale_band.h"
#include "foldedrule/description.h"
#include "foldedrule/model.h"
#include "sliderule/description.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/support/band_tops.h"

namespace rechenstab {
namespace {

// Checks the loupe, a magnified strip of a rule, on the models of both programs. A Rule builds the
// model for a Setting, puts slide and cursor in place and paints it; the tests then call
// PaintLoupe on it. The first test redraws the whole rule at the loupe's scale and compares the
// strip with that crop. The second makes sure that painting the loupe leaves the model's visible
// state and callbacks alone. The third sends mouse positions from the loupe back to the rule and
// follows the slide.
struct Setting {
    const char* name;
    bool folded;
    int width, height;
    std::int32_t slide, cursor;
    ScaleMode mode = ScaleMode::Logarithmic;
    double deviceScale = 1;
    LoupeStrip strip = {1164, 120};
};

const RuleDescription& RuleOf(const Setting& setting) {
    return setting.folded ? FoldedRuleDescription() : SlideRuleDescription();
}

// A program's model at a setting, its picture shown.
struct Rule {
    explicit Rule(const Setting& setting) {
        if (setting.folded) {
            auto folded = std::make_unique<FoldedRuleModel>();
            folded->SetPaintBoxSize(setting.width, setting.height);
            model = std::move(folded);
        } else {
            auto slide = std::make_unique<SlideRuleModel>(readings);
            slide->SetClientSize(setting.width, setting.height + SlideRuleModel::kPanelHeight);
            slide->SetScaleMode(setting.mode);
            model = std::move(slide);
        }
        model->SetDeviceScale(setting.deviceScale);
        model->FormActivate();
        model->Place({setting.slide, setting.cursor});
        model->PB1Paint();
    }
    MemoryReadingsGrid readings;
    std::unique_ptr<RuleModel> model;
};

// Returns a copy, so a later paint cannot change the pixels kept for comparison.
std::vector<std::uint32_t> PixelsOf(const Image& image) {
    const std::size_t count = std::size_t(image.Width()) * std::size_t(image.Height());
    return {image.Bits(), image.Bits() + count};
}

TEST(LoupePicture, IsTheCropOfTheWholeRuleDrawnAtItsScale) {
    // The strip is 1164 x 120 unless given. For the rule 300 wide, magnification 2 makes 600
    // pixels, so the rest of the strip must be white, while 8 makes 2400 and the strip shows just
    // a piece.
    const Setting settings[] = {
        {"sliderule at rest", false, 1164, 539, 0, 150},
        {"cursor at the left end", false, 1164, 539, 326, -20},
        {"cursor at the right end", false, 1164, 539, -200, 1064},
        {"slide far off to the right", false, 1164, 539, 5000, 500},
        {"slide far off to the left, linear", false, 1164, 539, -3000, 700, ScaleMode::Linear},
        {"linear", false, 1164, 539, 325, 739, ScaleMode::Linear},
        {"on a screen at 125 %", false, 600, 300, 77, 400, ScaleMode::Logarithmic, 1.25},
        {"strip wider than the rule", false, 300, 200, 50, 100},
        {"foldedrule", true, 911, 428, 100, 700, ScaleMode::Logarithmic, 1, {911, 120}},
        {"foldedrule, cursor at the left end",
         true,
         911,
         428,
         -30,
         -20,
         ScaleMode::Logarithmic,
         1,
         {911, 120}},
    };
    for (const Setting& setting : settings) {
        Rule rule(setting);
        for (const int magnification : {2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << setting.name << " at " << magnification);
            LoupeStrip strip = setting.strip;
            strip.Magnification = magnification;
            Image loupe;
            const LoupeView view = rule.model->PaintLoupe(strip, loupe);
            // Checked before the loops, which take their bounds from the loupe and would find no
            // difference in an empty image.
            ASSERT_EQ(loupe.Width(), strip.Width);
            ASSERT_EQ(loupe.Height(), strip.Height);

            // The reference is the model's own picture, repainted at the scale the loupe reported.
            // PaintLoupe had to run first, while the model still had the setting's scale.
            rule.model->SetDeviceScale(view.Scale);
            rule.model->PB1Paint();
            const Image& whole = rule.model->Shown();
            const DevicePoint origin = view.Origin();
            // The cursor shows in every strip: sliderule's yellow frame, filled from a seed above
            // the strip, or foldedrule's blue hairline.
            const Color cursorMark = setting.folded ? 0x0000FF : 0xFFFF40;
            int wrong = 0;
            int cursorPixels = 0;
            for (int y = 0; y < loupe.Height(); ++y) {
                for (int x = 0; x < loupe.Width(); ++x) {
                    const Color expected =
                        whole.Pixel(int(origin.x + x), int(origin.y + y)).value_or(kWhite);
                    if (loupe.Pixel(x, y) != expected && wrong++ == 0)
                        ADD_FAILURE() << "first difference at " << x << "," << y;
                    cursorPixels += expected == cursorMark;
                }
            }
            EXPECT_EQ(wrong, 0);
            // Without this, a cursor missing from both pictures would go unnoticed.
            EXPECT_GT(cursorPixels, 0);
            // Puts the scale back for the next magnification, which uses the same model. This
            // comes after the comparison because whole refers to the model's picture and is not a
            // copy.
            rule.model->SetDeviceScale(setting.deviceScale);
        }
    }
}

TEST(LoupePicture, LeavesThePictureShownItsWordsAndRendersAlone) {
    for (const bool folded : {false, true}) {
        SCOPED_TRACE(folded ? "foldedrule" : "sliderule");
        const Setting setting{"", folded, 1164, 539, 326, 959};
        Rule rule(setting);
        int shows = 0;
        int changes = 0;
        // Set after the Rule is built, so its own first paint is not counted.
        rule.model->OnShow = [&](const Image&) { ++shows; };
        rule.model->OnSettingChanged = [&] { ++changes; };
        const std::vector<std::uint32_t> shown = PixelsOf(rule.model->Shown());
        const std::string words = rule.model->SettingText();
        const int renders = rule.model->RenderCount();
        const std::string taskLine = rule.readings.TaskLine();
        const std::string product = rule.readings.Cell(2, 3);

        Image loupe;
        rule.model->PaintLoupe({1164, 120, 3}, loupe);

        EXPECT_EQ(PixelsOf(rule.model->Shown()), shown);
        EXPECT_EQ(rule.model->SettingText(), words);
        EXPECT_EQ(rule.model->RenderCount(), renders);
        EXPECT_EQ(shows, 0);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(rule.readings.TaskLine(), taskLine);
        EXPECT_EQ(rule.readings.Cell(2, 3), product);
    }
}

// Dark enough for a glyph's core: the rule's colours and the blends at their borders are lighter.
bool IsInk(Color c) {
    return ((c >> 16) & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 && (c & 0xFF) < 96;
}

// At the default magnification a strip of the loupe's own height shows, wherever the hairline
// stands, C's short and tenth ticks above the slide's edge and D's numbers below it whole, these
// with a row to spare, and cuts none of C's numbers, also on a low rule or at more ppi. Found on
// the whole rule drawn without its cursor, which hides ticks, in the columns the strip shows.
// Those lie right of x = 120, clear of D's name at its left end, which hangs lower than its
// numbers.
TEST(LoupePicture, AtItsOwnHeightTheStripShowsCsTicksAndDsNumbersWholeAndCutsNoNumber) {
    struct Case {
        Setting setting;
        int pixelsPerInch = 96;
    };
    const Case cases[] = {
        {{"sliderule", false, 1164, 539, 0, 440}},
        {{"sliderule, slide moved", false, 1164, 539, 137, 800}},
        {{"sliderule, hairline on D's right index", false, 1164, 539, -60, 1064}},
        {{"sliderule, linear", false, 1164, 539, 55, 600, ScaleMode::Linear}},
        {{"sliderule, a taller window", false, 1400, 900, 0, 700}},
        {{"sliderule, a shorter window", false, 1164, 300, 20, 500}},
        {{"sliderule at 120 ppi", false, 1164, 539, 0, 440}, 120},
        {{"sliderule at 144 ppi", false, 1164, 539, 0, 440}, 144},
        {{"foldedrule at 144 ppi", true, 911, 428, 0, 440}, 144},
        {{"foldedrule", true, 911, 428, 0, 440}},
        {{"foldedrule, slide moved", true, 911, 428, -77, 700}},
        {{"foldedrule, a taller window", true, 911, 700, 0, 500}},
    };
    for (const Case& c : cases) {
        const Setting& setting = c.setting;
        SCOPED_TRACE(setting.name);
        Rule rule(setting);
        rule.model->SetPixelsPerInch(c.pixelsPerInch);
        const RuleMetrics box(setting.width, setting.height);
        const int height = LoupeHeight(box, c.pixelsPerInch);
        Image loupe;
        const LoupeView view =
            rule.model->PaintLoupe({setting.width, height, kDefaultLoupeMagnification}, loupe);
        const std::int64_t top = view.Top;
        const std::int64_t bottom = view.Top + height / kDefaultLoupeMagnification;
        const std::int64_t left = view.Left;
        const std::int64_t right = std::min<std::int64_t>(
            view.Left + setting.width / kDefaultLoupeMagnification, setting.width);
        ASSERT_GT(left, 120);

        rule.model->Place({rule.model->Drag().SlideOffset, -100000});
        rule.model->PB1Paint();
        const Image& whole = rule.model->Shown();
        auto at = [&](std::int64_t x, std::int64_t y) {
            return whole.Pixel(int(x), int(y)).value_or(kWhite);
        };
        const std::int64_t edge = BandTop(RuleOf(setting), "D", box);

        std::int64_t lowestInk = -1;
        int inkInStrip = 0;
        for (std::int64_t y = edge; y <= edge + box.BandHeight; ++y) {
            for (std::int64_t x = left; x < right; ++x) {
                if (!IsInk(at(x, y)))
                    continue;
                lowestInk = std::max(lowestInk, y);
                inkInStrip += y < bottom;
            }
        }
        EXPECT_GT(inkInStrip, 0);
        EXPECT_LT(lowestInk, bottom - 1);

        // C's ticks stand on its last row; how far each reaches up.
        const std::int64_t foot = BandTop(RuleOf(setting), "C", box) + box.BandHeight;
        std::set<std::int64_t> lengths;
        for (std::int64_t x = left; x < right; ++x) {
            std::int64_t length = 0;
            while (at(x, foot - length) == TickColor)
                ++length;
            if (length > 0)
                lengths.insert(length);
        }
        ASSERT_GE(lengths.size(), 2u);
        const std::int64_t tenths = *std::next(lengths.begin());
        EXPECT_GE(foot - tenths + 1, top) << "ticks " << *lengths.begin() << " and " << tenths;

        // A number the strip's top cuts leaves ink on its first row.
        for (std::int64_t x = left; x < right; ++x)
            EXPECT_FALSE(IsInk(at(x, top))) << "C's number cut at x = " << x;
    }
}

// The learner reads the scales on both sides of the slide's edge next to the hairline: at the
// default magnification a strip of the loupe's own height shows C's tenth numbers, those
// nearest the edge, whole above it. Found in the strip's own picture as the run of ink rows
// nearest the edge above it: not cut by the strip's top and as high as digits are.
TEST(LoupePicture, AtItsOwnHeightTheStripShowsCsTenthNumbersWholeAboveTheEdge) {
    struct Case {
        Setting setting;
        int pixelsPerInch = 96;
    };
    // Hairlines over C's 1,1 .. 1,9.
    const Case cases[] = {
        {{"sliderule at rest", false, 1164, 539, 0, 150}},
        {{"sliderule, slide moved", false, 1164, 539, 137, 300}},
        {{"sliderule, a taller window", false, 1400, 900, 0, 200}},
        {{"sliderule, a shorter window", false, 1164, 300, 20, 150}},
        {{"sliderule at 150 %", false, 1164, 539, 0, 150, ScaleMode::Logarithmic, 1.5}},
        {{"sliderule at 144 ppi", false, 1164, 539, 0, 150}, 144},
        {{"foldedrule at rest", true, 911, 428, 0, 150}},
        {{"foldedrule, slide moved", true, 911, 428, -30, 200}},
        {{"foldedrule at 144 ppi", true, 911, 428, 0, 150}, 144},
        {{"foldedrule at 150 %", true, 911, 428, 0, 150, ScaleMode::Logarithmic, 1.5}},
    };
    for (const Case& c : cases) {
        const Setting& setting = c.setting;
        SCOPED_TRACE(setting.name);
        Rule rule(setting);
        rule.model->SetPixelsPerInch(c.pixelsPerInch);
        const RuleMetrics box(setting.width, setting.height);
        const int width = ToDevicePixels(setting.width, setting.deviceScale);
        const int height = ToDevicePixels(LoupeHeight(box, c.pixelsPerInch), setting.deviceScale);
        Image loupe;
        const LoupeView view =
            rule.model->PaintLoupe({width, height, kDefaultLoupeMagnification}, loupe);
        ASSERT_EQ(view.Magnification, kDefaultLoupeMagnification);
        const std::int64_t edge = BandTop(RuleOf(setting), "D", box);
        const int edgeRow = ToDevicePixels(edge, view.Scale) - view.Origin().y;
        ASSERT_LT(edgeRow, loupe.Height());

        auto inkOnRow = [&](int y) {
            for (int x = 0; x < loupe.Width(); ++x) {
                if (IsInk(loupe.Pixel(x, y).value_or(kWhite)))
                    return true;
            }
            return false;
        };
        int foot = edgeRow - 1;
        while (foot >= 0 && !inkOnRow(foot))
            --foot;
        if (foot < 0) {
            ADD_FAILURE() << "no number above the edge";
            continue;
        }
        int top = foot;
        while (top > 0 && inkOnRow(top - 1))
            --top;
        EXPECT_GT(top, 0) << "C's numbers cut by the strip's top";
        // Digits reach over half the em.
        const double em = kRuleFontPoints * c.pixelsPerInch / 72.0 * view.Scale;
        EXPECT_GE(foot - top + 1, em / 2) << "rows " << top << " to " << foot;
    }
}

// A press in the loupe over the upper slide grabs it, and the slide then follows the mouse a
// magnification's worth of loupe pixels per pixel of its own.
TEST(LoupePicture, DragInTheLoupeIsAFinerGrip) {
    const Setting setting{"", false, 1164, 539, 300, 150};
    Rule rule(setting);
    const LoupeStrip strip{1164, 120, 3};
    Image loupe;
    const LoupeView view = rule.model->PaintLoupe(strip, loupe);
    // Over the rule's (16 + 100 / 3, 121 + 57 / 3) = (49, 140): C's last row, left of the cursor.
    const int pressX = 100;
    const int pressY = 57;
    ASSERT_TRUE(SlideRuleDescription()
                    .SlideStrips[0]
                    .On(RuleMetrics(setting.width, setting.height))
                    .Contains(view.RuleY(pressY)));

    rule.model->PB1MouseDown(int(view.RuleX(pressX)), int(view.RuleY(pressY)));
    ASSERT_TRUE(rule.model->Drag().SlideDragging);
    struct Step {
        int loupeX;
        std::int32_t slide;
    };
    for (const Step step : {Step{102, 300}, Step{103, 301}, Step{110, 303}, Step{91, 297}}) {
        rule.model->PB1MouseMove(
            int(LoupeDragX(view.RuleX(pressX), pressX, step.loupeX, view.Magnification)));
        EXPECT_EQ(rule.model->Drag().SlideOffset, step.slide) << "loupe x " << step.loupeX;
    }
    rule.model->PB1MouseUp(int(LoupeDragX(view.RuleX(pressX), pressX, 91, view.Magnification)));
    EXPECT_EQ(rule.model->Drag().SlideOffset, 297);
}

// A page's strip through the loupe's control: as high as half a low window allows, drawn at the
// magnification chosen, as the model draws that strip, where a window's loupe would drop to
// the least on a strip that low; a drag in it is the finer grip.
TEST(LoupePicture, APagesStripKeepsItsMagnificationAndIsAFinerGrip) {
    const Setting setting{"", false, 1164, 539, 300, 150};
    Rule rule(setting);
    LoupeControl loupe(*rule.model);
    loupe.SetMagnification(4);
    Image strip;
    // Half of 300 rows, under the loupe's own 414.
    loupe.PaintOnPage(1164, 300, 1, strip);
    ASSERT_EQ(strip.Width(), 1164);
    ASSERT_EQ(strip.Height(), 150);
    EXPECT_EQ(loupe.View().Magnification, 4);
    Image direct;
    const LoupeView view = rule.model->PaintLoupe({1164, 150, 4}, direct);
    EXPECT_EQ(loupe.View().Left, view.Left);
    EXPECT_EQ(loupe.View().Top, view.Top);
    EXPECT_EQ(PixelsOf(strip), PixelsOf(direct));

    const int pressX = 100;
    const int pressY = 10;
    const RuleMetrics box(setting.width, setting.height);
    ASSERT_TRUE(SlideRuleDescription().SlideStrips[0].On(box).Contains(view.RuleY(pressY)));
    ASSERT_NE(rule.model->ShownColor(int(view.RuleX(pressX)), int(view.RuleY(pressY))),
              CursorColor);
    loupe.MouseDown(pressX, pressY);
    ASSERT_TRUE(rule.model->Drag().SlideDragging);
    struct Step {
        int loupeX;
        std::int32_t slide;
    };
    for (const Step step : {Step{103, 300}, Step{104, 301}, Step{121, 305}, Step{95, 299}}) {
        loupe.MouseMove(step.loupeX);
        EXPECT_EQ(rule.model->Drag().SlideOffset, step.slide) << "loupe x " << step.loupeX;
    }
    loupe.MouseUp(95);
    EXPECT_FALSE(rule.model->Dragging());
    EXPECT_EQ(rule.model->Drag().SlideOffset, 299);

    loupe.Paint(1164, 150, strip);
    EXPECT_EQ(loupe.ShownMagnification(), kLeastLoupeMagnification);
}
}  // namespace
}  // namespace rechenstab
