// SPDX-License-Identifier: MIT
// The built slide rule program on a real X server, driven with the X keyboard and watched
// through screenshots.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/rule_colors.h"
#include "tests/e2e/program_on_screen.h"
#include "tests/e2e/shot_probes.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

// The focus frame's width, the rule's height with the panel shown.
constexpr int kFrameWidth = 2;
constexpr int kRuleHeight = 539;

struct Marks {
    // The focus frame in one colour, not white, all round the rule.
    bool framed = false;
    // The hairline: the column dotted grey on every other row from row 16 down to row 300.
    std::optional<int> hairline;

    bool operator==(const Marks&) const = default;
    std::string Text() const {
        return std::string(framed ? "framed" : "not framed") + ", hairline " + Describe(hairline);
    }
};

bool Framed(const Image& shot) {
    const int right = shot.Width() - 1, bottom = kRuleHeight - 1;
    const auto frame = shot.Pixel(0, 300);
    if (!frame || *frame == kWhite)
        return false;
    for (const auto& [x, y] :
         {std::pair{1, 300}, std::pair{right, 300}, std::pair{right - kFrameWidth + 1, 300},
          std::pair{600, 0}, std::pair{600, 1}, std::pair{600, bottom}}) {
        if (shot.Pixel(x, y) != frame)
            return false;
    }
    return true;
}

std::optional<int> Hairline(const Image& shot) {
    for (int x = kFrameWidth; x < shot.Width() - kFrameWidth; ++x) {
        bool dotted = true;
        for (int y = 16; y <= 300 && dotted; y += 2)
            dotted = shot.Pixel(x, y) == OutlineColor;
        if (dotted)
            return x;
    }
    return std::nullopt;
}

Marks Read(const Image& shot) {
    return {Framed(shot), Hairline(shot)};
}

class SlideRuleKeys : public ProgramOnScreen<Marks, Read> {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.Start(SLIDERULE_PROGRAM, "Rechenstab")) << session.Error();
        ASSERT_TRUE(Shows({false, 210}, "start"));
    }
};

TEST_F(SlideRuleKeys, TabReachesTheRuleAndTenRightsMoveTheHairlineTenPixels) {
    session.FocusWindow();
    // From the readings table past the scale choice and the loupe's button to the rule.
    session.TapKey(Key::Tab);
    session.TapKey(Key::Tab);
    session.TapKey(Key::Tab);
    ASSERT_TRUE(Shows({true, 210}, "tabbed to the rule"));
    for (int i = 0; i < 10; ++i)
        session.TapKey(Key::Right);
    EXPECT_TRUE(Shows({true, 220}, "ten times Right"));
    // Shift makes a step ten pixels.
    session.KeyDown(Key::ShiftLeft);
    session.TapKey(Key::Right);
    session.KeyUp(Key::ShiftLeft);
    EXPECT_TRUE(Shows({true, 230}, "Shift+Right"));
}

}  // namespace
}  // namespace rechenstab::e2e
