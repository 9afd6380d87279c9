// SPDX-License-Identifier: MIT
// The built school rule program on a school laptop's screen, 1366 x 768, framed by a window
// manager (openbox): the framed window with its panel on the screen, the system chosen and the
// slide turned with real keys, each checked on a screenshot against its model's picture.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/image.h"
#include "core/rule_metrics.h"
#include "schoolrule/description.h"
#include "schoolrule/model.h"
#include "tests/e2e/x_session.h"

// Last: Xlib's macros would meet names in the headers above.
#include "tests/e2e/framed_window.h"

namespace rechenstab::e2e {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// What the window's rule shows at its start on `rule`, with the slide turned over or not.
Image StartPicture(const RuleDescription& rule, bool turned) {
    SchoolRuleModel model(rule);
    model.FormActivate();
    if (turned)
        model.TurnSlide();
    Image picture;
    model.OnShow = [&picture](const Image& shown) {
        picture = Image(shown.Width(), shown.Height());
        for (int y = 0; y < shown.Height(); ++y)
            std::copy_n(shown.Row(y), shown.Width(), picture.Row(y));
    };
    model.PB1Paint();
    return picture;
}

// The rule's focus frame, along the box's edges, is drawn over the picture.
constexpr int kFocusFrame = 3;

// Whether the shot's top left shows `picture` pixel for pixel, inside the focus frame.
bool Shows(const Image& shot, const Image& picture) {
    if (shot.Width() < picture.Width() || shot.Height() < picture.Height())
        return false;
    for (int y = kFocusFrame; y < picture.Height() - kFocusFrame; ++y)
        for (int x = kFocusFrame; x < picture.Width() - kFocusFrame; ++x)
            if ((*shot.Pixel(x, y) & 0xFFFFFF) != (*picture.Pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

class SchoolRuleOnALaptop : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& command, const std::string& title) {
        XSession::Desktop desktop{{}, ""};
        desktop.screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
        desktop.beforeProgram = [this](const std::string& display) {
            frames = std::make_unique<FramedWindow>(display);
            windowManager = std::make_unique<ChildProcess>(
                std::vector<std::string>{OPENBOX_PROGRAM, "--sm-disable"},
                std::vector<std::string>{"DISPLAY=" + display}, SIGKILL);
            return frames->Open() && PollUntil([&] { return frames->Managed(); });
        };
        ASSERT_TRUE(session.Start(command, title, desktop)) << session.Error();
    }

    ::testing::AssertionResult FramedOnTheScreen() {
        const std::optional<Box> frame = frames->FrameOf(session.Program().Pid());
        if (!frame)
            return ::testing::AssertionFailure() << "no frame";
        if (!frame->Within({0, 0, kScreenWidth, kScreenHeight}))
            return ::testing::AssertionFailure() << "the framed window is " << frame->Text();
        return ::testing::AssertionSuccess() << "the framed window is " << frame->Text();
    }

    // Takes shots until one shows `picture`; keeps the last as `what`.
    ::testing::AssertionResult ShowsOnScreen(const Image& picture, const std::string& what) {
        Image last;
        const bool shown =
            session.WaitForShot([&](const Image& shot) { return Shows(shot, picture); }, last);
        const std::string kept = session.Keep(last, what);
        if (!shown)
            return ::testing::AssertionFailure() << what << " not shown; see " << kept;
        return ::testing::AssertionSuccess() << kept;
    }

    // The server outlives the window manager and the connection that reads frames.
    XSession session;
    std::unique_ptr<ChildProcess> windowManager;
    std::unique_ptr<FramedWindow> frames;
};

TEST_F(SchoolRuleOnALaptop, FitsTheScreenAndTurnsToDarmstadtAndItsBackByKeys) {
    ASSERT_NO_FATAL_FAILURE(Open({SCHOOLRULE_PROGRAM}, "Schulrechenstab"));
    const Image rietz = StartPicture(RietzRuleDescription(), false);
    ASSERT_TRUE(ShowsOnScreen(rietz, "rietz"));
    // The rule, and under it the panel with the readings.
    const Image first = session.Shot();
    EXPECT_EQ(first.Width(), SchoolRuleModel::kBoxWidth);
    EXPECT_GT(first.Height(), rietz.Height() + 150);

    EXPECT_TRUE(FramedOnTheScreen());
    EXPECT_GT(frames->FrameOf(session.Program().Pid())->height, first.Height());

    // The rule has the focus; Tab goes on to the chooser, whose next item is Darmstadt; Shift+Tab
    // back to the rule, where W turns the slide.
    session.FocusWindow();
    session.TapKey(Key::Tab);
    session.TapKey(Key::Right);
    EXPECT_TRUE(ShowsOnScreen(StartPicture(DarmstadtRuleDescription(), false), "darmstadt"));
    session.KeyDown(Key::ShiftLeft);
    session.TapKey(Key::Tab);
    session.KeyUp(Key::ShiftLeft);
    session.TapKey(Key::W);
    EXPECT_TRUE(ShowsOnScreen(StartPicture(DarmstadtRuleDescription(), true), "darmstadt-back"));

    // The loupe grows the window as far as the screen lets it.
    session.TapKey(Key::L);
    Image withLoupe;
    EXPECT_TRUE(session.WaitForShot(
        [&](const Image& shot) { return shot.Height() > first.Height(); }, withLoupe))
        << session.Keep(withLoupe, "loupe");
    session.Keep(withLoupe, "loupe");
    EXPECT_TRUE(FramedOnTheScreen());
}

// The practice on Darmstadt: the rule over the practice panel, which holds the turn button; W
// turns the slide there too.
TEST_F(SchoolRuleOnALaptop, ThePracticeWindowFitsAndWTurnsItsSlide) {
    ASSERT_NO_FATAL_FAILURE(Open({SCHOOLRULE_PROGRAM, "--practice", "--system", "darmstadt"},
                                 "Schulrechenstab – Üben"));
    Image opened;
    ASSERT_TRUE(session.WaitForShot([](const Image& shot) { return shot.Height() > 0; }, opened));
    session.Keep(opened, "practice");
    EXPECT_TRUE(FramedOnTheScreen());
    // A press on the lower stator, which moves nothing, gives the rule the focus; W turns the
    // slide: its rows change, the stator's stay.
    session.FocusWindow();
    session.MovePointer(SchoolRuleModel::kBoxWidth - 40, SchoolRuleModel::kBoxHeight - 30);
    session.PressButton();
    session.ReleaseButton();
    const Image before = session.Shot();
    session.TapKey(Key::W);
    auto rowsDiffer = [](const Image& a, const Image& b, int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = kFocusFrame; x < a.Width() - kFocusFrame; ++x)
                if (*a.Pixel(x, y) != *b.Pixel(x, y))
                    return true;
        return false;
    };
    const RuleMetrics box = DarmstadtRuleDescription().StartBox();
    const int slideTop = int(22 + 3 * box.BandHeight), slideBottom = int(22 + 6 * box.BandHeight);
    Image turned;
    EXPECT_TRUE(session.WaitForShot(
        [&](const Image& shot) {
            return shot.Height() == before.Height() &&
                   rowsDiffer(shot, before, slideTop + 2, slideBottom - 2);
        },
        turned))
        << session.Keep(turned, "practice-turned");
    session.Keep(turned, "practice-turned");
    EXPECT_FALSE(rowsDiffer(turned, before, kFocusFrame, slideTop - 2));
}

}  // namespace
}  // namespace rechenstab::e2e
