// SPDX-License-Identifier: MIT
#include "sliderule/model.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/rule_colors.h"
#include "sliderule/memory_grid.h"

namespace rechenstab {
namespace {

// Notes the drag state at the moment the activation writes the table's headers.
class HeaderWatch : public MemoryReadingsGrid {
public:
    void SetCell(int column, int row, const std::string& text) override {
        if (column == 1 && row == 0 && watched)
            atHeaders = *watched;
        MemoryReadingsGrid::SetCell(column, row, text);
    }
    const DragState* watched = nullptr;
    DragState atHeaders;
};

// A model whose shown pictures are counted, as a window's screen would receive them.
struct Shown {
    explicit Shown(RuleModel& model) {
        model.OnShow = [this, &model](const Image& picture) {
            ++count;
            sameAsModel = &picture == &model.Shown();
        };
    }
    int count = 0;
    bool sameAsModel = false;
};

TEST(SlideRuleModel, ActivationWritesHeadersBetweenFlagsAndPositionsWithoutPainting) {
    // A drag of either part under way, the slide pressed in its upper C band, the cursor on
    // its yellow ring; slide and cursor placed away from where activation puts them.
    struct Grab {
        const char* part;
        int x;
        int y;
    };
    for (const Grab& grab : {Grab{"slide", 110, 100}, Grab{"cursor", 905, 12}}) {
        SCOPED_TRACE(grab.part);
        HeaderWatch readings;
        SlideRuleModel model(readings);
        model.Place({77, 900});
        model.PB1Paint();
        model.PB1MouseDown(grab.x, grab.y);
        ASSERT_TRUE(model.Dragging());
        const int grabOffset = model.Drag().GrabOffset;
        readings.watched = &model.Drag();
        const int renders = model.RenderCount();
        const Shown shown(model);
        model.FormActivate();

        EXPECT_FALSE(readings.atHeaders.SlideDragging);
        EXPECT_FALSE(readings.atHeaders.CursorDragging);
        EXPECT_EQ(readings.atHeaders.SlideOffset, 77);
        EXPECT_EQ(readings.atHeaders.CursorX, 900);
        EXPECT_EQ(readings.Cell(1, 0), "obere Skale");
        EXPECT_EQ(readings.Cell(2, 0), "untere Skale");
        EXPECT_EQ(readings.Cell(0, 3), "Läufer");
        EXPECT_EQ(model.Drag().SlideOffset, 0);
        EXPECT_EQ(model.Drag().CursorX, 150);
        EXPECT_EQ(model.Drag().GrabOffset, grabOffset);
        EXPECT_EQ(model.RenderCount(), renders);
        EXPECT_EQ(shown.count, 0);
    }
}

TEST(SlideRuleModel, BottomPanelTakesItsRowsFromThePaintBox) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    struct Step {
        const char* what;
        void (*act)(SlideRuleModel&);
        int width, height;
        bool panel;
    };
    const Step steps[] = {
        {"layout size", [](SlideRuleModel&) {}, 1164, 539, true},
        {"panel hidden", [](SlideRuleModel& m) { m.PB1DblClick(); }, 1164, 684, false},
        {"resized without panel", [](SlideRuleModel& m) { m.SetClientSize(700, 100); }, 700, 100,
         false},
        {"panel back on a low window", [](SlideRuleModel& m) { m.PB1DblClick(); }, 700, 0, true},
        {"negative sizes", [](SlideRuleModel& m) { m.SetClientSize(-5, -5); }, 0, 0, true},
        {"panel shown", [](SlideRuleModel& m) { m.SetClientSize(1164, 684); }, 1164, 539, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(model);
        EXPECT_EQ(model.Width(), step.width);
        EXPECT_EQ(model.Height(), step.height);
        EXPECT_EQ(model.PanelVisible(), step.panel);
    }
}

TEST(SlideRuleModel, PaintShowsAPictureOfTheBoxAndKeepsTheLastWhenEmpty) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    const Shown shown(model);
    model.FormActivate();
    model.PB1Paint();
    EXPECT_EQ(shown.count, 1);
    EXPECT_TRUE(shown.sameAsModel);
    EXPECT_EQ(model.Shown().Width(), 1164);
    EXPECT_EQ(model.Shown().Height(), 539);

    // A box without rows renders, but nothing empty reaches the screen.
    model.SetClientSize(1164, 100);
    model.PB1Paint();
    EXPECT_EQ(model.RenderCount(), 2);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(model.Shown().Height(), 539);
}

TEST(SlideRuleModel, PressesHitTheShownPictureInsideTheBox) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.FormActivate();
    model.PB1Paint();
    // The yellow ring at the start: outer outline from x = 145, inner from 156, rows 11 .. 15.
    ASSERT_EQ(model.ShownColor(150, 12), CursorColor);

    // The cursor moves on without a paint: the screen still shows it where it was.
    model.Place({model.Drag().SlideOffset, 600});
    model.PB1MouseDown(150, 12);
    EXPECT_TRUE(model.Drag().CursorDragging);

    // The box grows without a paint: below the old picture nothing is shown yet.
    model.PB1DblClick();
    EXPECT_EQ(model.ShownColor(150, 600), std::nullopt);
    // It shrinks without a paint: the old picture's rows outside the box match nothing.
    model.SetClientSize(1164, 300);
    EXPECT_EQ(model.ShownColor(150, 12), CursorColor);
    EXPECT_EQ(model.ShownColor(150, 300), std::nullopt);
    EXPECT_EQ(model.ShownColor(-1, 12), std::nullopt);
    EXPECT_EQ(model.ShownColor(1164, 12), std::nullopt);
}

TEST(SlideRuleModel, DragsRepaintAndRewriteTheReadings) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    const Shown shown(model);
    model.FormActivate();
    model.PB1Paint();
    EXPECT_EQ(readings.TaskLine(), "1 · 1,43 = 1,43");

    // The slide by its upper C band, from 100 to 400: 300 pixels, 1,89 on D.
    model.PB1MouseDown(100, 100);
    EXPECT_EQ(shown.count, 1);
    model.PB1MouseMove(250);
    model.PB1MouseUp(400);
    EXPECT_EQ(model.Drag().SlideOffset, 300);
    EXPECT_FALSE(model.Drag().SlideDragging);
    EXPECT_EQ(shown.count, 3);
    EXPECT_EQ(readings.Cell(2, 1), "1,89");
    EXPECT_EQ(readings.TaskLine(), "1,89 · 7,59 = 14,3");

    model.SetScaleMode(ScaleMode::Linear);
    EXPECT_EQ(readings.TaskLine(), "1,89 · 7,59 = 14,3");
    model.PB1Paint();
    EXPECT_EQ(readings.Cell(0, 1), "obere Null");
    EXPECT_EQ(readings.TaskLine(), "2,77+8,8 = 11,57");
}

TEST(SlideRuleModel, TextsFollowTheScreensResolution) {
    MemoryReadingsGrid readings;
    SlideRuleModel at96(readings), at144(readings);
    at144.SetPixelsPerInch(144);
    for (SlideRuleModel* model : {&at96, &at144}) {
        model->FormActivate();
        model->PB1Paint();
    }
    int differing = 0;
    for (int y = 0; y < 539; ++y)
        for (int x = 0; x < 1164; ++x)
            differing += at96.Shown().Pixel(x, y) != at144.Shown().Pixel(x, y);
    // Every text grows by half; ticks, bands and cursor stay.
    EXPECT_GT(differing, 1000);
}

// What a run of the model ends with: where slide and cursor stand, the table and the task line.
struct Outcome {
    DragState drag;
    std::vector<std::string> cells;
    std::string taskLine;
};

struct Setting {
    const char* what;
    int width, height;
    ScaleMode mode;
    int slide, cursor;
    // Presses at (x, y) then moves to x and a release there, in logical pixels.
    std::vector<std::array<int, 3>> drags;
};

Outcome RunAt(const Setting& s, double scale) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.SetDeviceScale(scale);
    model.SetClientSize(s.width, s.height + SlideRuleModel::kPanelHeight);
    model.SetScaleMode(s.mode);
    model.FormActivate();
    model.Place({s.slide, s.cursor});
    model.PB1Paint();
    for (const auto& [x, y, to] : s.drags) {
        model.PB1MouseDown(x, y);
        model.PB1MouseMove((x + to) / 2);
        model.PB1MouseUp(to);
    }
    Outcome out{model.Drag(), {}, readings.TaskLine()};
    for (int row = 0; row < MemoryReadingsGrid::kRows; ++row)
        for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column)
            out.cells.push_back(readings.Cell(column, row));
    return out;
}

TEST(SlideRuleModel, ReadingsAndGrabsDoNotDependOnTheDeviceScale) {
    const Setting settings[] = {
        {"start", 1164, 539, ScaleMode::Logarithmic, 0, 150, {}},
        {"product on the lower copy", 1164, 539, ScaleMode::Logarithmic, 653, 307, {}},
        {"sum", 1164, 539, ScaleMode::Linear, 325, 739, {}},
        // The ring's left strip at the start, then the slide by its upper C band.
        {"cursor and slide dragged",
         1164,
         539,
         ScaleMode::Logarithmic,
         0,
         150,
         {{150, 12, 611}, {100, 100, 427}}},
        {"slide dragged on the lower copy",
         777,
         401,
         ScaleMode::Linear,
         -40,
         300,
         {{700, 230, 99}}},
        {"cursor held at its right end",
         600,
         300,
         ScaleMode::Logarithmic,
         120,
         150,
         {{153, 12, 5000}}},
        {"far off", 1164, 539, ScaleMode::Logarithmic, 2710, -20, {}},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.what);
        const Outcome plain = RunAt(s, 1.0);
        for (double scale : {1.5, 2.0}) {
            SCOPED_TRACE(scale);
            const Outcome scaled = RunAt(s, scale);
            EXPECT_EQ(scaled.drag.SlideOffset, plain.drag.SlideOffset);
            EXPECT_EQ(scaled.drag.CursorX, plain.drag.CursorX);
            EXPECT_EQ(scaled.drag.GrabOffset, plain.drag.GrabOffset);
            EXPECT_EQ(scaled.cells, plain.cells);
            EXPECT_EQ(scaled.taskLine, plain.taskLine);
        }
    }
    // The drags did move what they grabbed.
    const Outcome dragged = RunAt(settings[3], 2.0);
    EXPECT_EQ(dragged.drag.CursorX, 611);
    EXPECT_EQ(dragged.drag.SlideOffset, 327);
}

TEST(SlideRuleModel, SaysTheSettingAsTheTableAndTaskLineShowIt) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    int announced = 0;
    model.OnSettingChanged = [&] { ++announced; };
    model.FormActivate();
    model.PB1Paint();
    EXPECT_EQ(model.SettingText(),
              "Zunge: 1 über 1 auf D. Läufer: 1,43 auf C, 1,43 auf D. Aufgabe: 1 · 1,43 = 1,43");
    EXPECT_EQ(announced, 1);

    // A repaint that changes nothing is not announced again.
    model.PB1Paint();
    EXPECT_EQ(announced, 1);

    // Nor is a pixel's move of the slide that leaves every reading as it was: a screen reader
    // would say the same sentence again.
    const std::string before = model.SettingText();
    model.PB1KeyDown({RuleKey::Right, false, true});
    EXPECT_EQ(model.SettingText(), before);
    EXPECT_EQ(announced, 1);
    model.PB1KeyDown({RuleKey::Left, false, true});
    EXPECT_EQ(announced, 1);

    model.Place({300, model.Drag().CursorX});
    model.PB1Paint();
    EXPECT_EQ(model.SettingText(),
              "Zunge: 1 über 1,89 auf D. Läufer: 7,59 auf C, 1,43 auf D. "
              "Aufgabe: 1,89 · 7,59 = 14,3");
    model.SetScaleMode(ScaleMode::Linear);
    model.PB1Paint();
    EXPECT_EQ(model.SettingText(),
              "Zunge: 0 über 2,77 auf D. Läufer: 8,8 auf C, 1,57 auf D. "
              "Aufgabe: 2,77+8,8 = 11,57");
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(model.RuleName(), "Rechenstab");
}

// A practice hides the task line until its task is checked; the words must not say the result.
TEST(SlideRuleModel, KeepsTheTaskLineOutOfTheWordsWhileItIsHidden) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.FormActivate();
    model.Place({300, model.Drag().CursorX});
    model.SetTaskLineSpoken(false);
    model.PB1Paint();
    EXPECT_EQ(model.SettingText(), "Zunge: 1 über 1,89 auf D. Läufer: 7,59 auf C, 1,43 auf D");
    EXPECT_EQ(readings.TaskLine(), "1,89 · 7,59 = 14,3");
    model.SetTaskLineSpoken(true);
    model.PB1Paint();
    EXPECT_EQ(model.SettingText(),
              "Zunge: 1 über 1,89 auf D. Läufer: 7,59 auf C, 1,43 auf D. "
              "Aufgabe: 1,89 · 7,59 = 14,3");
}

// The slider's value is what D reads under the hairline, as the words and the table say it, on
// D's numbering in either kind of scale.
TEST(SlideRuleModel, ItsValueIsTheReadingOnD) {
    struct Case {
        ScaleMode mode;
        int cursor;
        double value;
        double minimum;
    };
    const Case cases[] = {
        {ScaleMode::Logarithmic, 150, 1.43, 1}, {ScaleMode::Logarithmic, -20, 1, 1},
        {ScaleMode::Logarithmic, 1064, 10, 1},  {ScaleMode::Linear, 150, 1.57, 0},
        {ScaleMode::Linear, -20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.cursor);
        MemoryReadingsGrid readings;
        SlideRuleModel model(readings);
        model.FormActivate();
        model.SetScaleMode(c.mode);
        model.Place({model.Drag().SlideOffset, c.cursor});
        model.PB1Paint();
        const RuleModel::ScaleReading d = model.ReadingOnD();
        EXPECT_DOUBLE_EQ(d.Value, c.value);
        EXPECT_EQ(FormatNumber(d.Value, 1, 2), readings.Cell(2, 3));
        EXPECT_NE(model.SettingText().find(readings.Cell(2, 3) + " auf D"), std::string::npos);
        EXPECT_EQ(d.Minimum, c.minimum);
        EXPECT_EQ(d.Maximum, 10);
        EXPECT_EQ(d.Step, 0.01);
    }
}

// A screen reader that sets the value asks for a reading on D: the hairline goes to the pixel
// nearest it, within D.
TEST(SlideRuleModel, PutsTheHairlineOnTheReadingAScreenReaderSets) {
    struct Case {
        ScaleMode mode;
        double asked;
        double read;
    };
    const Case cases[] = {
        {ScaleMode::Logarithmic, 2, 2},   {ScaleMode::Logarithmic, 3.14, 3.14},
        {ScaleMode::Logarithmic, 0.5, 1}, {ScaleMode::Logarithmic, 1e9, 10},
        {ScaleMode::Logarithmic, -3, 1},  {ScaleMode::Linear, 2.5, 2.5},
        {ScaleMode::Linear, 7.31, 7.31},  {ScaleMode::Linear, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.asked);
        MemoryReadingsGrid readings;
        SlideRuleModel model(readings);
        model.FormActivate();
        model.SetScaleMode(c.mode);
        model.PB1Paint();
        model.PutHairlineOnD(c.asked);
        EXPECT_NEAR(model.ReadingOnD().Value, c.read, 0.011);
    }
}

// A model on a clock of the test's own that records every setting told to screen readers,
// from the first picture on.
struct ToldSettings {
    ToldSettings() {
        model.Now = [this] { return now; };
        model.OnSettingChanged = [this] { told.push_back(model.SettingText()); };
        model.FormActivate();
        model.PB1Paint();
    }
    MemoryReadingsGrid readings;
    SlideRuleModel model{readings};
    std::chrono::steady_clock::time_point now{};
    std::vector<std::string> told;
};

// Dragging, the words reach a screen reader at most twice a second, and the setting the drag
// ends on once at the release, so that the last words heard are the rule's.
TEST(SlideRuleModel, TellsTheSettingDuringADragTwiceASecondAndAtTheRelease) {
    ToldSettings t;
    auto& [readings, model, now, told] = t;
    ASSERT_EQ(told.size(), 1u);

    // Each move changes the readings; one every 100 ms for 1.2 s.
    model.PB1MouseDown(300, 60);
    ASSERT_TRUE(model.Drag().SlideDragging);
    for (int step = 1; step <= 12; ++step) {
        now += std::chrono::milliseconds(100);
        model.PB1MouseMove(300 + 7 * step);
    }
    // At 0.5 s (five moves after the start's words) and at 1.0 s.
    EXPECT_EQ(told.size(), 3u);
    now += std::chrono::milliseconds(10);
    model.PB1MouseUp(300 + 7 * 12);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told.back(), model.SettingText());

    // A release where the words last told still hold tells nothing again.
    model.PB1MouseDown(300, 60);
    model.PB1MouseUp(300);
    EXPECT_EQ(told.size(), 4u);
    // Nor do keys pace: each step that changes the words is told.
    model.PB1KeyDown({RuleKey::Right, true});
    model.PB1KeyDown({RuleKey::Right, true});
    EXPECT_EQ(told.size(), 6u);
}

// A part moving on its own, as in a demonstration, is paced alike; its end tells the words held
// back, without another picture.
TEST(SlideRuleModel, TellsTheSettingOfAPartMovingOnItsOwnTwiceASecondAndAtItsEnd) {
    ToldSettings t;
    auto& [readings, model, now, told] = t;
    model.SetMoving(true);
    // Sixty pictures a second for a second, the slide a pixel further each time.
    for (int frame = 1; frame <= 60; ++frame) {
        now += std::chrono::milliseconds(16);
        model.Place({model.Drag().SlideOffset + 3, model.Drag().CursorX});
        model.PB1Paint();
    }
    EXPECT_EQ(told.size(), 2u);
    const int renders = model.RenderCount();
    model.SetMoving(false);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back(), model.SettingText());
    EXPECT_EQ(model.RenderCount(), renders);
    // Nothing held back: nothing to tell.
    model.SetMoving(true);
    model.SetMoving(false);
    EXPECT_EQ(told.size(), 3u);
}

// A screen reader's slider value puts the hairline on the nearest pixel within its travel.
TEST(SlideRuleModel, PutsTheHairlineWhereAScreenReaderSetsIt) {
    MemoryReadingsGrid readings;
    SlideRuleModel model(readings);
    model.FormActivate();
    model.PB1Paint();
    ASSERT_EQ(model.HairlineMin(), 40);
    ASSERT_EQ(model.HairlineMax(), 1124);
    struct Case {
        double asked;
        std::int64_t hairline;
    };
    const Case cases[] = {
        {300.0, 300}, {300.4, 300},   {300.5, 300},     {301.5, 302},    {39.0, 40},
        {-1e300, 40}, {1125.0, 1124}, {INFINITY, 1124}, {-INFINITY, 40}, {NAN, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const int renders = model.RenderCount();
        model.PutHairlineAt(c.asked);
        EXPECT_EQ(model.HairlineX(), c.hairline);
        EXPECT_EQ(model.Drag().CursorX, c.hairline - kHairlineFromCursor);
        EXPECT_EQ(model.RenderCount(), std::isnan(c.asked) ? renders : renders + 1);
    }
    // Not while the mouse holds the slide.
    model.PB1MouseDown(300, 60);
    ASSERT_TRUE(model.Dragging());
    model.PutHairlineAt(500.0);
    EXPECT_EQ(model.HairlineX(), 40);
}

}  // namespace
}  // namespace rechenstab
