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
    EXPECT_EQ(model.Drag.CursorX, 811);
    model.PB1MouseUp(5000);
    EXPECT_FALSE(model.Drag.CursorDragging);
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
        EXPECT_EQ(model.Drag.SlideDragging, c.grabs) << c.height << ", " << c.y;
    }
}

TEST(FoldedRuleModel, MenuCommandAsksToClose) {
    FoldedRuleModel model;
    model.m1Click();  // nobody listening yet
    int asked = 0;
    model.OnClose = [&] { ++asked; };
    model.m1Click();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace rechenstab
