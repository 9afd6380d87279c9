// SPDX-License-Identifier: MIT
// Seeded random sequences of presses, moves and releases (some with Shift held), keys, double
// clicks, scale changes, resizes and repaints through both programs' models, each sequence on a
// fresh model. After every event the drag rules hold, every picture shown has the box's size, the
// sliderule's box is what its panel leaves, and the readings are numbers wherever the rule has
// them. At the end of a sequence the picture and readings are what a fresh model makes of the state
// it arrived at. See sequence_seeds.h for choosing and replaying sequences.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "canvas/image.h"
#include "foldedrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/stress/cursor_point.h"
#include "tests/stress/drag_rule_check.h"
#include "tests/stress/readings_check.h"
#include "tests/stress/running_sequence.h"
#include "tests/stress/sequence_log.h"
#include "tests/stress/sequence_seeds.h"
#include "tests/stress/stress_random.h"

namespace rechenstab {
namespace {

// Plays random input against a model and checks it after each event. RunChunk takes a range of
// seeds and builds one Sequence per seed, which owns the model and draws its choices from that
// seed. The event methods log the event, note the counts or drag state, call the handler and
// compare. The model's OnShow callback counts the pictures as they are shown. Problems go to the
// shared SequenceLog; a failure there stops the sequence's steps, and End() decides whether the
// chunk goes on.
constexpr std::uint64_t kDefaultSequences = 2000;
constexpr int kChunks = 3;

// The grid is declared ahead of the model, which is initialised with it; swapping the two would
// hand over a grid not yet constructed. kTest must stay equal to the TEST_P name, since RunChunk
// builds the replay filter from it.
struct SlideRule {
    static constexpr const char* kName = "sliderule";
    static constexpr const char* kTest = "SlideRule";
    MemoryReadingsGrid readings;
    SlideRuleModel model{readings};
};

struct FoldedRule {
    static constexpr const char* kName = "foldedrule";
    static constexpr const char* kTest = "FoldedRule";
    FoldedRuleModel model;
};

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string ModeName(ScaleMode mode) {
    return mode == ScaleMode::Logarithmic ? "logarithmic" : "linear";
}

// The first row where two pictures differ, or -1; pictures of different sizes differ at row 0.
int FirstDifferentRow(const Image& a, const Image& b) {
    // Checked first, since the comparison below reads rows of b with a's width and height.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return 0;
    for (int y = 0; y < a.Height(); ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), std::size_t(a.Width()) * 4) != 0)
            return y;
    }
    return -1;
}

// One sequence on a fresh model of `Program`.
template <class Program>
class Sequence {
    // Used with if constexpr, so the slide rule's own calls need not compile for FoldedRule.
    static constexpr bool kSlideRule = std::is_same_v<Program, SlideRule>;

public:
    // The callback keeps this pointer, so a Sequence must not be copied or moved; RunChunk builds
    // it in place. It is set before the first paint, so shows_ counts from the start.
    Sequence(std::uint64_t seed, SequenceLog& log) : random_(seed), log_(log) {
        model().OnShow = [this](const Image& picture) {
            ++shows_;
            if (&picture != &model().Shown())
                Fail("a picture was shown that is not the model's");
            if (picture.Width() != model().Width() || picture.Height() != model().Height())
                Fail("a picture of " + Size(picture.Width(), picture.Height()) +
                     " was shown on a box of " + Size(model().Width(), model().Height()));
        };
    }

    void Run() {
        Start();
        const int steps = random_.Int(4, 30);
        for (int i = 0; i < steps && !log_.Failed(); ++i)
            Step();
        if (!log_.Failed())
            CheckShowsItsState();
    }

    const DragRuleCheck::Tally& Reached() const { return check_.Reached(); }

private:
    RuleModel& model() { return program_.model; }

    // Only records: the caller runs on through its remaining checks unless it returns itself. The
    // state added is the one at this moment.
    void Fail(const std::string& what) {
        log_.Fail(what + " (after: " + Describe(model().Drag()) + ")");
    }
    void FailIf(const std::string& problem) {
        if (!problem.empty())
            Fail(problem);
    }

    void Start() {
        const int w = WindowSide(random_, 1200, 4000);
        const int h = WindowSide(random_, 700, 3000);
        std::string start;
        if constexpr (kSlideRule) {
            if (random_.Chance(25))
                program_.model.PB1DblClick();
            program_.model.SetScaleMode(random_.Chance(50) ? ScaleMode::Logarithmic
                                                           : ScaleMode::Linear);
            program_.model.SetClientSize(w, h);
            start = "start in a client area of " + Size(w, h) +
                    (program_.model.PanelVisible() ? " with" : " without") + " the panel, " +
                    ModeName(program_.model.Mode()) + ", ";
        } else {
            program_.model.SetPaintBoxSize(w, h);
            start = "start on a box of " + Size(w, h) + ", ";
        }
        model().FormActivate();
        // The braces fix the order of the two random draws from left to right, so a seed gives the
        // same start with any compiler; plain function arguments would not.
        model().Place({StartPosition(random_, 0), StartPosition(random_, kStartCursorX)});
        log_.Event(start + Describe(model().Drag()));
        Paint();
    }

    void Step() {
        // The bounds are cumulative: out of 100 rolls 22 are presses, 34 moves, 20 releases, 4
        // double clicks, 5 scale changes, 5 resizes, 6 keys and 4 paints. Moves outnumber
        // releases, so drags tend to get steps before they end.
        const int roll = random_.Int(0, 99);
        if (roll < 22)
            return Press(PressPoint());
        if (roll < 56)
            return MoveOrRelease(false);
        if (roll < 76)
            return MoveOrRelease(true);
        if (roll < 80)
            return DoubleClick(PressPoint());
        if (roll < 85)
            return ChangeScale();
        if (roll < 90)
            return Resize();
        if (roll < 96)
            return Key();
        log_.Event("paint");
        Paint();
    }

    // Often on the cursor, when it shows; else anywhere.
    Point PressPoint() {
        const Image& shown = model().Shown();
        std::optional<Point> point;
        // The smaller of picture and box is searched, because after a resize without a paint the
        // two can differ and the point has to lie on both.
        if (random_.Chance(40))
            point = PointOnCursor(random_, std::min(shown.Width(), model().Width()),
                                  std::min(shown.Height(), model().Height()),
                                  [&](int x, int y) { return shown.Pixel(x, y); });
        // value_or evaluates its argument even when a point was found, so both coordinates are
        // drawn each time. Making this lazy would change what a given seed plays.
        return point.value_or(
            Point{Coordinate(random_, model().Width()), Coordinate(random_, model().Height())});
    }

    std::string OnTheBox(Point p) {
        return " at " + std::to_string(p.x) + "," + std::to_string(p.y) + " (box " +
               Size(model().Width(), model().Height()) + ")";
    }

    // Logged ahead of the handler, so a crash inside it can be reported with the event that led
    // there. AfterPress forbids a repaint, so no CheckPaints follows.
    void Press(Point p) {
        log_.Event("press" + OnTheBox(p));
        check_.Before();
        model().PB1MouseDown(p.x, p.y);
        lastMouseX_ = p.x;
        FailIf(check_.AfterPress(p.x, p.y));
    }

    // Mostly near the last mouse x with Shift held, where its tenths show.
    void MoveOrRelease(bool release) {
        const bool shift = random_.Chance(30);
        // About 21 of 100 steps stay within 300 pixels of the last mouse x. The sum is formed in
        // 64 bits and clamped, since near the ends of int adding 300 would overflow.
        const int x =
            shift && random_.Chance(70)
                ? int(std::clamp<std::int64_t>(std::int64_t{lastMouseX_} + random_.Int(-300, 300),
                                               INT_MIN, INT_MAX))
                : Coordinate(random_, model().Width());
        log_.Event(std::string(release ? "release" : "move") + " at x " + std::to_string(x) +
                   (shift ? " with Shift" : "") + " (box " +
                   Size(model().Width(), model().Height()) + ")");
        const Counts before = Count();
        check_.Before();
        // Read before lastMouseX_ is overwritten below: the check needs where the mouse came from,
        // not where it went.
        const std::optional<int> fineFrom = shift ? std::optional<int>(lastMouseX_) : std::nullopt;
        if (release) {
            model().PB1MouseUp(x, shift);
            FailIf(check_.AfterRelease(x, fineFrom));
        } else {
            model().PB1MouseMove(x, shift);
            FailIf(check_.AfterMove(x, fineFrom));
        }
        lastMouseX_ = x;
        CheckPaints(before);
    }

    void Key() {
        const RuleKey keys[] = {RuleKey::Left, RuleKey::Right, RuleKey::Home, RuleKey::End};
        const KeyPress key{random_.Pick(keys), random_.Chance(50), random_.Chance(40),
                           random_.Chance(10)};
        // Indexed by the value of key.Key, so the order must match RuleKey's numbering, 0 for Left
        // to 3 for End.
        const char* names[] = {"Left", "Right", "Home", "End"};
        log_.Event(std::string("key ") + (key.Shift ? "Shift+" : "") + (key.Ctrl ? "Ctrl+" : "") +
                   (key.Alt ? "Alt+" : "") + names[int(key.Key)]);
        const Counts before = Count();
        check_.Before();
        const bool taken = model().PB1KeyDown(key);
        FailIf(check_.AfterKey(key, taken));
        CheckPaints(before);
    }

    // The paint box reports a double click, then its second press as a press of its own; only
    // the sliderule's box has a double-click handler: it hides or shows the bottom panel.
    void DoubleClick(Point p) {
        if constexpr (kSlideRule) {
            log_.Event("double click" + OnTheBox(p));
            const bool panel = program_.model.PanelVisible();
            // Held by value, since a reference could follow the model through the change and
            // compare equal to itself.
            const DragState drag = model().Drag();
            const int renders = model().RenderCount();
            program_.model.PB1DblClick();
            if (program_.model.PanelVisible() == panel)
                Fail("a double click did not toggle the panel");
            if (model().RenderCount() != renders)
                Fail("a double click repainted");
            if (!SameDrag(model().Drag(), drag))
                Fail("a double click changed the drag state");
            CheckLayout();
        }
        // Uses the same point although the toggled panel may have changed the box: a point near
        // the lower edge may now lie below it, and AfterPress judges it by the new height.
        Press(p);
    }

    void ChangeScale() {
        if constexpr (kSlideRule) {
            const ScaleMode mode = random_.Chance(50) ? ScaleMode::Logarithmic : ScaleMode::Linear;
            // In a third of the cases no paint is asked for, so the following events can meet a
            // picture drawn on the old scale.
            const bool paint = random_.Chance(67);
            log_.Event("scale " + ModeName(mode) + (paint ? ", paint" : ""));
            program_.model.SetScaleMode(mode);
            if (paint)
                Paint();
        } else {
            log_.Event("paint");
            Paint();
        }
    }

    void Resize() {
        const int w = WindowSide(random_, 1400, 4000);
        const int h = WindowSide(random_, 800, 3000);
        const DragState drag = model().Drag();
        const int renders = model().RenderCount();
        if constexpr (kSlideRule) {
            log_.Event("client area to " + Size(w, h));
            program_.model.SetClientSize(w, h);
            CheckLayout();
        } else {
            log_.Event("box to " + Size(w, h));
            program_.model.SetPaintBoxSize(w, h);
        }
        // No paint here means that the next event can find the old picture on a box of the new
        // size, the case PressPoint allows for.
        if (model().RenderCount() != renders)
            Fail("a resize painted");
        if (!SameDrag(model().Drag(), drag))
            Fail("a resize changed the drag state");
    }

    void Paint() {
        const Counts before = Count();
        model().PB1Paint();
        // Exactly one render is due, also on an empty box; CheckPaints then expects no picture
        // from it.
        if (model().RenderCount() != before.renders + 1)
            Fail("a paint rendered " + std::to_string(model().RenderCount() - before.renders) +
                 " times");
        CheckPaints(before);
    }

    // --- Checks ---

    struct Counts {
        int renders;
        int shows;
    };
    Counts Count() const { return {program_.model.RenderCount(), shows_}; }

    // Every render of a box with pixels reaches the screen, and leaves the box's picture there;
    // a render of an empty one leaves the picture before it. The readings describe the state
    // just painted.
    void CheckPaints(const Counts& before) {
        const int renders = model().RenderCount() - before.renders;
        if (renders == 0)
            return;
        const bool empty = model().Width() == 0 || model().Height() == 0;
        // A move with both drags on renders twice and must show two pictures, on a box of width 0
        // none.
        if (shows_ - before.shows != (empty ? 0 : renders))
            Fail(std::to_string(renders) + " renders of a box of " +
                 Size(model().Width(), model().Height()) + " showed " +
                 std::to_string(shows_ - before.shows) + " pictures");
        if (!empty && (model().Shown().Width() != model().Width() ||
                       model().Shown().Height() != model().Height()))
            Fail("after a paint the box shows a picture of another size");
        if constexpr (kSlideRule) {
            FailIf(CheckReadings(program_.readings, program_.readings.TaskLine(),
                                 program_.model.Mode(), model().Drag(), model().Width()));
        }
    }

    // The box is the client area's width and what the panel leaves of its height.
    void CheckLayout() {
        if constexpr (kSlideRule) {
            const SlideRuleModel& m = program_.model;
            const int panel = m.PanelVisible() ? SlideRuleModel::kPanelHeight : 0;
            // max keeps the box at height 0 when the client area is lower than the panel.
            if (m.Width() != m.ClientWidth() || m.Height() != std::max(m.ClientHeight() - panel, 0))
                Fail("a client area of " + Size(m.ClientWidth(), m.ClientHeight()) +
                     (m.PanelVisible() ? " with" : " without") + " the panel has a box of " +
                     Size(m.Width(), m.Height()));
        }
    }

    // Painting depends on the state alone, not on the way there: a fresh model set to the same
    // state paints the same picture and readings.
    void CheckShowsItsState() {
        // The last event may have been a resize or a scale change without a paint, so the picture
        // is brought up to date before it is compared.
        Paint();
        if (log_.Failed())
            return;
        Program fresh;
        if constexpr (kSlideRule) {
            fresh.model.SetClientSize(program_.model.ClientWidth(), program_.model.ClientHeight());
            // This counts on a new model showing its panel, so that one double click hides it.
            if (!program_.model.PanelVisible())
                fresh.model.PB1DblClick();
            fresh.model.SetScaleMode(program_.model.Mode());
        } else {
            fresh.model.SetPaintBoxSize(model().Width(), model().Height());
        }
        fresh.model.FormActivate();
        // Only the places are handed over, not the drag flags or grab offset, so a picture that
        // depended on a drag under way would differ.
        fresh.model.Place(model().Places());
        fresh.model.PB1Paint();
        // An empty box still holds the picture from before it shrank, which the fresh model has
        // never painted.
        if (model().Width() > 0 && model().Height() > 0) {
            const int row = FirstDifferentRow(model().Shown(), fresh.model.Shown());
            if (row >= 0)
                return Fail("the picture differs from a fresh model's from row " +
                            std::to_string(row));
        }
        if constexpr (kSlideRule) {
            for (int row = 0; row < MemoryReadingsGrid::kRows; ++row) {
                for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column) {
                    const std::string cell = program_.readings.Cell(column, row);
                    if (cell != fresh.readings.Cell(column, row))
                        return Fail("cell " + std::to_string(column) + "," + std::to_string(row) +
                                    " shows '" + cell + "', a fresh model's '" +
                                    fresh.readings.Cell(column, row) + "'");
                }
            }
            if (program_.readings.TaskLine() != fresh.readings.TaskLine())
                Fail("the task line is '" + program_.readings.TaskLine() + "', a fresh model's '" +
                     fresh.readings.TaskLine() + "'");
        }
    }

    Random random_;
    SequenceLog& log_;
    Program program_;
    // Refers to program_.model, so program_ has to be declared above it.
    DragRuleCheck check_{program_.model};
    int shows_ = 0;
    int lastMouseX_ = 0;
};

// Plays the chunk's seeds in order and adds up how far the drags were reached. It leaves at the
// first sequence for which End() returns false, and then neither the summary nor the reach checks
// run.
template <class Program>
void RunChunk(int chunk) {
    ReportCrashesWithTheRunningSequence();
    const SequenceSeeds seeds = SeedsOfChunk(chunk, kDefaultSequences);
    // Has to agree with the prefix and suite name of INSTANTIATE_TEST_SUITE_P below, or the filter
    // would match no test.
    const std::string test = std::string("model_stress_tests --gtest_filter='Chunk/ModelStress.") +
                             Program::kTest + "/0'";
    HangWatch watch;
    SequenceLog log;
    DragRuleCheck::Tally reached;
    for (std::uint64_t i = 0; i < seeds.count; ++i) {
        const std::uint64_t seed = seeds.first + i;
        log.Begin(Program::kName, seed);
        Sequence<Program> sequence(seed, log);
        sequence.Run();
        reached += sequence.Reached();
        if (!log.End(test))
            return;
    }
    std::printf(
        "%llu sequences: %ld presses on the cursor, %ld slide and %ld cursor drag steps "
        "(%ld of them at a bound), %ld with Shift, %ld key steps\n",
        static_cast<unsigned long long>(seeds.count), reached.cursorGrabs, reached.slideSteps,
        reached.cursorSteps, reached.cursorAtBound, reached.fineSteps, reached.keySteps);
    // Enough sequences reach every kind of drag; fewer, as when replaying one, need not.
    if (seeds.count >= 100) {
        // Guards against a hollow pass: if presses stopped hitting the cursor, say, the rules for
        // its drag would hold without being tried.
        EXPECT_GT(reached.cursorGrabs, 0);
        EXPECT_GT(reached.slideSteps, 0);
        EXPECT_GT(reached.cursorSteps, 0);
        EXPECT_GT(reached.cursorAtBound, 0);
        EXPECT_GT(reached.fineSteps, 0);
        EXPECT_GT(reached.keySteps, 0);
    }
}

class ModelStress : public ::testing::TestWithParam<int> {};

TEST_P(ModelStress, SlideRule) {
    RunChunk<SlideRule>(GetParam());
}
TEST_P(ModelStress, FoldedRule) {
    RunChunk<FoldedRule>(GetParam());
}

// Range leaves out its end, so the chunks are 0, 1 and 2, and the two tests make six cases.
INSTANTIATE_TEST_SUITE_P(Chunk, ModelStress, ::testing::Range(0, kChunks));

}  // namespace
}  // namespace rechenstab
