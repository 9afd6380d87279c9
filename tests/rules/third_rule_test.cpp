// SPDX-License-Identifier: MIT
// A rule that no program has, made of one description and a model of a few lines: C on a slide
// over D on a stator. Nothing outside this file knows it, yet it is drawn, dragged, stepped by
// keys, magnified and read as the programs' rules are. Linked against core alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "canvas/image.h"
#include "core/loupe.h"
#include "core/loupe_control.h"
#include "core/number_text.h"
#include "core/rule_colors.h"
#include "core/rule_description.h"
#include "core/rule_model.h"
#include "core/rule_registry.h"
#include "core/rule_scene.h"
#include "core/scales.h"
#include "core/session_start.h"

namespace rechenstab {
namespace {

const RuleDescription& CDRule();

// What a new rule's folder holds besides its description: its scene and its words.
class CDRuleModel : public RuleModel {
public:
    CDRuleModel() : RuleModel(CDRule()) {}

protected:
    void PB1Paintwmf(Canvas& canvas) override {
        PaintRuleScene(canvas, Rule(), Drag(), ScaleMode::Logarithmic);
    }
    std::string DescribeSetting() const override { return "D: " + ReadingOnDText(); }
    std::string ReadingOnDText() const override {
        const std::int64_t s = Metrics().ScaleLength;
        const std::int64_t onD = HairlineX() - kLeftIndex;
        if (s <= 0 || onD < 0 || onD > s)
            return {};
        const Scale& d = ScaleD(ScaleMode::Logarithmic);
        return FormatNumber(d.ValueAtPixels(std::int32_t(onD), std::int32_t(s)), 1, 2);
    }
};

const RuleDescription& CDRule() {
    static const RuleDescription rule{
        .Id = "cdrule",
        // A new rule's names are the catalogue's; this one borrows those of the C/D rule.
        .Names = {"SlideRuleName", "SlideRuleName", "SlideRuleName"},
        .BoxWidth = 700,
        .BoxHeight = 300,
        .Bands =
            {{.ScaleIn = ScaleC, .Part = RulePart::Slide, .Fill = SlideColor, .Top = {20, 0, 0}},
             {.ScaleIn = ScaleD, .Fill = StatorColor, .Top = {22, 1, 0}}},
        // Two bands share the height, not the four the programs' rules divide it into.
        .Division = {2, 100},
        .SlideStrips = {{{20, 0, 0}, {22, 1, 0}}},
        .Cursor = {CursorShape::Framed, {22, 2, 0}},
        .SlideMeetsStator = {22, 1, 0},
        .PracticeKinds = {"mul", "div"},
        .ReadScale = "D",
        .Loupe = {},
        .MakeModel = [] { return std::unique_ptr<RuleModel>(std::make_unique<CDRuleModel>()); },
    };
    return rule;
}

// At 700 x 300 in two bands: h = 100, so C spans rows 20 .. 121 and D rows 122 .. 223; s = 620.
constexpr int kCTop = 20;
constexpr int kDTop = 122;
constexpr int kDBottom = 223;
constexpr int kScaleLength = 620;

std::unique_ptr<RuleModel> Started() {
    const RuleRegistry registry({&CDRule()});
    const RuleDescription* rule = registry.Find("cdrule");
    EXPECT_NE(rule, nullptr);
    EXPECT_EQ(registry.Find("sliderule"), nullptr);
    std::unique_ptr<RuleModel> model = StartSession(*rule, {});
    model->PB1Paint();
    return model;
}

Color At(const RuleModel& model, int x, int y) {
    return model.Shown().Pixel(x, y).value_or(kWhite);
}

// The x of the first column from `from` rightwards, up to `to`, that shows `color` in row y.
std::optional<int> FirstWith(const Image& picture, Color color, int y, int from, int to) {
    for (int x = from; x < to; ++x)
        if (picture.Pixel(x, y) == color)
            return x;
    return std::nullopt;
}

// Rows y0 .. y1 of column x that show TickColor.
int TickRows(const Image& picture, int x, int y0, int y1) {
    int rows = 0;
    for (int y = y0; y <= y1; ++y)
        rows += picture.Pixel(x, y) == TickColor;
    return rows;
}

TEST(ThirdRule, StartsAtItsOwnBoxWithTheCursorWhereItsDescriptionPutsIt) {
    const std::unique_ptr<RuleModel> model = Started();
    EXPECT_EQ(&model->Rule(), &CDRule());
    EXPECT_EQ(model->RuleName(), "Rechenstab");
    EXPECT_EQ(model->Shown().Width(), 700);
    EXPECT_EQ(model->Shown().Height(), 300);
    EXPECT_EQ(model->Drag().SlideOffset, 0);
    EXPECT_EQ(model->Drag().CursorX, kStartCursorX);
    // The hairline 170 pixels right of D's left index.
    EXPECT_NEAR(model->ReadingOnD().Value, std::pow(10.0, 170.0 / kScaleLength), 0.005);
    EXPECT_EQ(model->SettingText(), "D: 1,88");
}

TEST(ThirdRule, DrawsItsTwoBandsAndItsCursorAndNothingBelow) {
    const std::unique_ptr<RuleModel> model = Started();
    // Clear of the cursor, which spans x = 145 .. 274.
    EXPECT_EQ(At(*model, 600, kCTop + 5), SlideColor);
    EXPECT_EQ(At(*model, 600, kDBottom - 3), StatorColor);
    EXPECT_EQ(At(*model, 600, kDBottom + 40), kWhite);
    // The cursor's ring, left of its window, from the top of the frame down past D.
    EXPECT_EQ(At(*model, 147, 12), CursorColor);
    EXPECT_EQ(At(*model, 147, kDBottom + 5), CursorColor);
    // Where a lower copy of the slide would stand on the C/D rule, there is none.
    int coloured = 0;
    for (int y = kDBottom + 40; y < 300; ++y)
        for (int x = 0; x < 700; ++x)
            coloured += At(*model, x, y) != kWhite;
    EXPECT_EQ(coloured, 0);
}

TEST(ThirdRule, ItsSlideAndCursorDragAndOnlyItsSlideStripGrabsTheSlide) {
    const std::unique_ptr<RuleModel> model = Started();
    model->PB1MouseDown(400, kCTop + 30);
    EXPECT_TRUE(model->Drag().SlideDragging);
    model->PB1MouseMove(470);
    model->PB1MouseUp(475);
    EXPECT_EQ(model->Drag().SlideOffset, 75);
    // C's left index, the tick of its 1, went with the slide.
    EXPECT_GT(TickRows(model->Shown(), kLeftIndex + 75, kCTop, kDTop - 1), 10);

    // D does not move the slide.
    model->PB1MouseDown(400, kDTop + 30);
    EXPECT_FALSE(model->Dragging());
    model->PB1MouseUp(500);
    EXPECT_EQ(model->Drag().SlideOffset, 75);

    const std::optional<int> yellow = FirstWith(model->Shown(), CursorColor, 12, 0, 700);
    ASSERT_TRUE(yellow);
    model->PB1MouseDown(*yellow, 12);
    EXPECT_TRUE(model->Drag().CursorDragging);
    model->PB1MouseUp(*yellow + 200);
    EXPECT_EQ(model->Drag().CursorX, kStartCursorX + 200);
    EXPECT_EQ(model->Drag().SlideOffset, 75);
}

TEST(ThirdRule, ItsKeysStepCursorAndSlideWithinTheTravelOfItsD) {
    const std::unique_ptr<RuleModel> model = Started();
    const int paints = model->RenderCount();
    EXPECT_TRUE(model->PB1KeyDown({RuleKey::Right}));
    EXPECT_EQ(model->Drag().CursorX, kStartCursorX + 1);
    EXPECT_TRUE(model->PB1KeyDown({RuleKey::Left, true}));
    EXPECT_EQ(model->Drag().CursorX, kStartCursorX - 9);
    EXPECT_TRUE(model->PB1KeyDown({RuleKey::PageUp, false, true}));
    EXPECT_EQ(model->Drag().SlideOffset, 10);
    EXPECT_TRUE(model->PB1KeyDown({RuleKey::End}));
    EXPECT_EQ(model->HairlineX(), kLeftIndex + kScaleLength);
    EXPECT_TRUE(model->PB1KeyDown({RuleKey::Home}));
    EXPECT_EQ(model->HairlineX(), kLeftIndex);
    EXPECT_EQ(model->RenderCount(), paints + 5);
}

TEST(ThirdRule, ItsLoupeMagnifiesWhereItsSlideMeetsItsStatorAndGripsFiner) {
    const std::unique_ptr<RuleModel> model = Started();
    LoupeControl loupe(*model);
    ASSERT_TRUE(loupe.SetShown(true));
    const int height = LoupeHeight(model->Metrics(), model->PixelsPerInch());
    Image strip;
    loupe.Paint(700, height, strip);
    ASSERT_EQ(loupe.ShownMagnification(), kDefaultLoupeMagnification);
    const LoupeView view = PlaceLoupe(CDRule(), model->Metrics(), model->HairlineX(), 1, 96,
                                      {700, height, kDefaultLoupeMagnification});
    ASSERT_LT(view.Top, kDTop);
    const int edge = int(kDTop - view.Top) * kDefaultLoupeMagnification;
    ASSERT_LT(edge + 3, strip.Height());
    // C's colour three rows above the edge, D's three rows below, magnified.
    const auto count = [&](Color color, int y) {
        int n = 0;
        for (int x = 0; x < strip.Width(); ++x)
            n += strip.Pixel(x, y) == color;
        return n;
    };
    EXPECT_GT(count(SlideColor, edge - 9), 300);
    EXPECT_EQ(count(StatorColor, edge - 9), 0);
    EXPECT_GT(count(StatorColor, edge + 9), 300);
    EXPECT_EQ(count(SlideColor, edge + 9), 0);

    // Three of the strip's pixels move the slide one of the rule's.
    const int y = (kDTop - 5 - int(view.Top)) * kDefaultLoupeMagnification;
    loupe.MouseDown(30, y);
    ASSERT_TRUE(model->Drag().SlideDragging);
    loupe.MouseUp(30 + 3 * 7);
    EXPECT_EQ(model->Drag().SlideOffset, 7);
}

// The reading is the words' value, and D's tick for it stands at the hairline in the picture.
TEST(ThirdRule, ItsReadingsOnDAreThoseUnderTheHairline) {
    struct Case {
        double value;
        std::string text;
    };
    // 5 stands 433,36 pixels on: the nearest pixel reads 4,99.
    for (const Case& c : {Case{1, "1"}, Case{2, "2"}, Case{3, "3"}, Case{4, "4"}, Case{5, "4,99"},
                          Case{10, "10"}}) {
        SCOPED_TRACE(c.text);
        const std::unique_ptr<RuleModel> model = Started();
        model->PutHairlineOnD(c.value);
        const std::int64_t hairline = model->HairlineX();
        EXPECT_EQ(hairline, kLeftIndex + std::lround(std::log10(c.value) * kScaleLength));
        EXPECT_DOUBLE_EQ(model->ReadingOnD().Value, NumberTextToValue(c.text));
        EXPECT_EQ(model->SettingText(), "D: " + c.text);
        // With the cursor put aside, the column shows D's long tick for the whole number.
        model->Place({model->Drag().SlideOffset, c.value < 5 ? 500 : 0});
        model->PB1Paint();
        const int rows = TickRows(model->Shown(), int(hairline), kDTop, kDBottom);
        EXPECT_GT(rows, 10);
        EXPECT_GT(rows, TickRows(model->Shown(), int(hairline) - 1, kDTop, kDBottom));
        EXPECT_GT(rows, TickRows(model->Shown(), int(hairline) + 1, kDTop, kDBottom));
    }
}

}  // namespace
}  // namespace rechenstab
