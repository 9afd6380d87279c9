// SPDX-License-Identifier: MIT
#include "foldedrule/model.h"

#include <gtest/gtest.h>

#include "core/rule_colors.h"

namespace rechenstab {
namespace {

TEST(FoldedRuleModel, CursorIsGrabbedByItsYellowStripAndStopsAtTheRightIndex) {
    FoldedRuleModel model;
    model.FormActivate();
    model.PB1Paint();
    ASSERT_EQ(model.Shown().Width(), 911);
    ASSERT_EQ(model.Shown().Height(), 428);
    // The body's top strip, rows 7 .. 19 at the start.
    ASSERT_EQ(model.ShownColor(212, 10), CursorColor);
    model.PB1MouseDown(212, 10);
    model.PB1MouseMove(5000);
    EXPECT_EQ(model.Drag().CursorX, 811);
    model.PB1MouseUp(5000);
    EXPECT_FALSE(model.Drag().CursorDragging);
    EXPECT_EQ(model.RenderCount(), 3);
}

TEST(FoldedRuleModel, OneSlideStripFollowsTheBoxHeight) {
    struct Case {
        int height, y;
        bool grabs;
    };
    // 428 rows: h = 92, strip rows 113 .. 297; 200 rows: h = 35, strip rows 56 .. 126.
    const Case cases[] = {{428, 112, false}, {428, 113, true}, {428, 297, true}, {428, 298, false},
                          {200, 56, true},   {200, 113, true}, {200, 127, false}};
    for (const Case& c : cases) {
        FoldedRuleModel model;
        model.SetPaintBoxSize(911, c.height);
        model.FormActivate();
        model.PB1Paint();
        model.PB1MouseDown(700, c.y);
        EXPECT_EQ(model.Drag().SlideDragging, c.grabs) << c.height << ", " << c.y;
    }
}

TEST(FoldedRuleModel, MenuCommandAsksToClose) {
    FoldedRuleModel model;
    model.m1Click();  // nobody listening yet
    int asked = 0;
    // Set only after the first click, so a count of 1 also shows that the earlier click is not
    // delivered late.
    model.OnClose = [&] { ++asked; };
    model.m1Click();
    EXPECT_EQ(asked, 1);
}

TEST(FoldedRuleModel, SaysTheHairlinesReadingsOnAllFourScales) {
    struct Case {
        int width, slide, cursor;
        const char* words;
        // The slider's value: D's reading, or D's left end where the hairline misses D.
        double onD;
    };
    // 911 wide: s = 831, CF and DF 413 pixels right of C and D.
    const Case cases[] = {
        {911, 0, 150, "Läufer: 5,1 auf CF, 5,1 auf DF, 1,6 auf C, 1,6 auf D", 1.6},
        // CF's index over pi on D.
        {911, 0, 393, "Läufer: 1 auf CF, 1 auf DF, 3,14 auf C, 3,14 auf D", 3.14},
        {911, 100, 393, "Läufer: 1 auf CF, 7,58 auf DF, 2,38 auf C, 3,14 auf D", 3.14},
        {911, 0, 811, "Läufer: 3,18 auf CF, 3,18 auf DF, 10 auf C, 10 auf D", 10},
        {911, 2000, 811, "Läufer: 3,18 auf CF, 10 auf D. Die Zunge steht nicht unter dem Läufer",
         10},
        // A narrower window left the hairline beyond the stator (s = 420, folded by 209).
        {500, 600, 811, "Läufer: 1,13 auf DF, 3,55 auf C", 1},
        {500, 0, 811, "Läufer: über keiner Skale", 1},
        {80, 0, 150, "Läufer: keine Skale", 1},
    };
    for (const Case& c : cases) {
        FoldedRuleModel model;
        model.SetPaintBoxSize(c.width, 428);
        model.Place({c.slide, c.cursor});
        model.PB1Paint();
        SCOPED_TRACE(testing::Message() << c.width << ", " << c.slide << ", " << c.cursor);
        EXPECT_EQ(model.SettingText(), c.words);
        const RuleModel::ScaleReading d = model.ReadingOnD();
        EXPECT_DOUBLE_EQ(d.Value, c.onD);
        EXPECT_EQ(d.Minimum, 1);
        EXPECT_EQ(d.Maximum, 10);
    }
    EXPECT_EQ(FoldedRuleModel().RuleName(), "Rechenstab mit CF/DF-Skalen");
}

}  // namespace
}  // namespace rechenstab
