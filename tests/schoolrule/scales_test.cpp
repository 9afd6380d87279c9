// SPDX-License-Identifier: MIT
// The school rules' scales as their bands draw them at the start size: ticks apart, texts clear
// of each other, CI's numbers red.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "canvas/image.h"
#include "canvas/text_box_canvas.h"
#include "core/legible_box.h"
#include "core/rule_scene.h"
#include "schoolrule/description.h"
#include "schoolrule/legible_box.h"
#include "schoolrule/model.h"
#include "schoolrule/scales.h"

namespace rechenstab {
namespace {

struct Face {
    const char* name;
    const RuleDescription& rule;
    bool slideTurned;
};

const Face kFaces[] = {
    {"rietz", RietzRuleDescription(), false},
    {"darmstadt", DarmstadtRuleDescription(), false},
    {"darmstadt's back", DarmstadtRuleDescription(), true},
};

const DragState kAtStart{.SlideOffset = 0, .CursorX = kStartCursorX};

struct Drawn {
    int x = 0;
    // Of the longest and the shortest tick drawn there.
    std::int64_t rows = 0;
    std::int64_t leastRows = 0;
};

// Each scale's ticks as drawn at the start size, by value: a value drawn twice, a shorter tick
// under a longer one, counts once.
std::map<std::string, std::map<double, Drawn>> TicksAtStart(const Face& face) {
    std::map<std::string, std::map<double, Drawn>> ticks;
    const TickListener note = [&](const DrawnTick& tick) {
        Drawn& drawn = ticks[std::string(tick.Scale)][tick.Value];
        drawn.x = tick.X;
        const std::int64_t rows = tick.Bottom - tick.Top + 1;
        drawn.leastRows = drawn.rows == 0 ? rows : std::min(drawn.leastRows, rows);
        drawn.rows = std::max(drawn.rows, rows);
    };
    Image none;
    Canvas canvas(none, SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight, 1.0);
    PaintRuleScene(canvas, face.rule, kAtStart, ScaleMode::Logarithmic, face.slideTurned, &note);
    return ticks;
}

TEST(SchoolScales, NoTwoTicksOfAScaleStandCloserThanTwoPixelsAtTheStartSize) {
    for (const Face& face : kFaces) {
        for (const auto& [scale, ticks] : TicksAtStart(face)) {
            SCOPED_TRACE(std::string(face.name) + ", " + scale);
            // The gauge marks stand where their values fall, among the graduation's ticks.
            std::set<double> marks;
            for (const GaugeMark& mark : SchoolScale(scale).Marks())
                marks.insert(double(mark.Value));
            std::vector<std::pair<int, double>> columns;
            for (const auto& [value, tick] : ticks) {
                if (!marks.contains(value))
                    columns.push_back({tick.x, value});
            }
            ASSERT_GT(columns.size(), 200u);
            std::sort(columns.begin(), columns.end());
            for (std::size_t i = 1; i < columns.size(); ++i)
                EXPECT_GE(columns[i].first - columns[i - 1].first, 2)
                    << columns[i - 1].second << " at " << columns[i - 1].first << ", "
                    << columns[i].second << " at " << columns[i].first;
        }
    }
}

// The step below `step` in 1, 2, 5 times a power of ten.
double FinerStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const long mantissa = std::lround(step / power);
    return (mantissa == 1 ? 0.5 : mantissa == 2 ? 1.0 : 2.0) * power;
}

// The shortest ticks run in stretches of one step each; halving it, or the next finer step,
// anywhere along a stretch would bring two ticks closer than 2 pixels.
TEST(SchoolScales, EachStretchOfFinestTicksIsAsFineAsTwoPixelsAllow) {
    const double s = SchoolRuleModel::kBoxWidth - 80;
    std::int64_t finest = s;
    const auto rietz = TicksAtStart(kFaces[0]);
    for (const auto& [value, tick] : rietz.at("C"))
        finest = std::min(finest, tick.leastRows);
    for (const Face& face : kFaces) {
        for (const auto& [name, ticks] : TicksAtStart(face)) {
            SCOPED_TRACE(std::string(face.name) + ", " + name);
            const Scale& scale = SchoolScale(name);
            std::vector<double> values;
            for (const auto& [value, tick] : ticks) {
                if (tick.leastRows == finest)
                    values.push_back(value);
            }
            int stretches = 0;
            for (std::size_t first = 0; first + 2 < values.size();) {
                const double step = values[first + 1] - values[first];
                std::size_t last = first + 1;
                while (last + 1 < values.size() &&
                       std::fabs(values[last + 1] - values[last] - step) < step * 1e-6)
                    ++last;
                const double finer = FinerStep(step);
                double closest = s;
                for (double v = values[first]; v < values[last]; v += finer)
                    closest = std::min(
                        closest,
                        double(std::fabs(scale.Fraction(v + finer) - scale.Fraction(v))) * s);
                if (last - first >= 2) {
                    ++stretches;
                    EXPECT_LT(closest, 2) << values[first] << " … " << values[last] << " by "
                                          << step << " could go by " << finer;
                }
                first = last;
            }
            EXPECT_GE(stretches, 1);
        }
    }
}

TEST(SchoolScales, NoTwoTextsTouchAtTheStartSize) {
    const BoxSize start{SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight};
    for (const TextScreen screen : {TextScreen{96, 1.0}, TextScreen{96, 2.0}}) {
        for (const Face& face : kFaces)
            EXPECT_EQ(SchoolRuleTextOverlaps(face.rule, start, screen, face.slideTurned), 0)
                << face.name << " at " << screen.DeviceScale;
    }
}

// Notes each text with the colour it is set in.
class ColourCanvas : public TextBoxCanvas {
public:
    using TextBoxCanvas::TextBoxCanvas;

    void TextOut(int x, int y, std::string_view text) override {
        colours[TextColor()].insert(std::string(text));
        TextBoxCanvas::TextOut(x, y, text);
    }

    std::map<Color, std::set<std::string>> colours;
};

TEST(SchoolScales, OnlyTheReciprocalsAreWrittenInRed) {
    ColourCanvas canvas(SchoolRuleModel::kBoxWidth, SchoolRuleModel::kBoxHeight, 1.0, 96);
    PaintRuleScene(canvas, RietzRuleDescription(), kAtStart, ScaleMode::Logarithmic);
    const std::set<std::string> red = canvas.colours[0xFF0000];
    for (const char* text : {"CI", "10", "9", "2", "1,5", "1,1", "π", "1"})
        EXPECT_TRUE(red.contains(text)) << text;
    // CI's 1,1 only: C and D leave it out for c.
    EXPECT_FALSE(canvas.colours[kBlack].contains("1,1"));
    EXPECT_TRUE(canvas.colours[kBlack].contains("1,2"));
    EXPECT_EQ(canvas.colours.size(), 2u);
    // After the bands, texts are black again.
    EXPECT_EQ(canvas.TextColor(), kBlack);
}

}  // namespace
}  // namespace rechenstab
