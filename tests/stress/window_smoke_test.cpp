// SPDX-License-Identifier: MIT
// A few seeded random sequences of presses, moves, releases, double clicks, scale changes and
// resizes through both windows on Qt's offscreen platform, each in a fresh window, the mouse
// going through the platform window wherever the pointer could really be. Every call the paint
// box makes and every resize the window gets is handed alike to a model of the same program.
// After every event the box shows that model's picture, the window's model is in its state and
// has its size, the sliderule's readings are its readings, and the drag rules hold for the
// window's model; the toolkit never warns. See sequence_seeds.h for choosing and replaying
// sequences.

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foldedrule/form_frstab.h"
#include "foldedrule/model.h"
#include "sliderule/form1.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "tests/stress/cursor_point.h"
#include "tests/stress/drag_rule_check.h"
#include "tests/stress/readings_check.h"
#include "tests/stress/running_sequence.h"
#include "tests/stress/sequence_log.h"
#include "tests/stress/sequence_seeds.h"
#include "tests/stress/stress_random.h"
#include "tests/support/application_main.h"
#include "tests/support/offscreen_window.h"
#include "ui/app.h"

namespace rechenstab {
namespace {

// Used when no count is set from outside. Both tests pass it with chunk 0, so the two programs run
// through the same seeds.
constexpr std::uint64_t kDefaultSequences = 20;

// Qt's message handler is a plain function pointer with no room for context, so the list lives
// here. RunSequences empties it before each window is built, and Run reports its first entry.
std::vector<std::string>& ToolkitWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // QTest notes it when it is asked to put the pointer past the window's right or bottom
    // edge, which the grabbed moves here do on purpose.
    if (message.startsWith(QStringLiteral("Mouse event at ")))
        return;
    // Warnings, critical and fatal messages count against the sequence; debug and info messages
    // are dropped without being printed.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ToolkitWarnings().push_back(message.toStdString());
}

// LetGo and the choice of a held button in Mouse walk this list, so it has to name every button
// Mouse can draw. One left out would stay down when its sequence ends.
const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                    Qt::BackButton, Qt::ForwardButton};

std::string ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        case Qt::MiddleButton:
            return "middle";
        case Qt::BackButton:
            return "back";
        case Qt::ForwardButton:
            return "forward";
        default:
            return "button " + std::to_string(int(button));
    }
}

std::string Size(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The scale item the window offers as "logarithmisch"; every other index is linear.
ScaleMode ModeOfItem(int item) {
    // An index of -1, with no item chosen, is therefore linear too.
    return item == 1 ? ScaleMode::Logarithmic : ScaleMode::Linear;
}

// The window's readings table and task line against the model's.
template <class Window>
std::string DifferentReading(const Window& window, const MemoryReadingsGrid& model) {
    // Returns at the first difference in row order, cells before the task line. An empty string
    // means no difference, which is what FailIf expects. Cell takes the column first.
    for (int row = 0; row < MemoryReadingsGrid::kRows; ++row) {
        for (int column = 0; column < MemoryReadingsGrid::kColumns; ++column) {
            if (window.Cell(column, row) != model.Cell(column, row))
                return "cell " + std::to_string(column) + "," + std::to_string(row) + " shows '" +
                       window.Cell(column, row) + "', the model's '" + model.Cell(column, row) +
                       "'";
        }
    }
    if (window.Label2->text().toStdString() != model.TaskLine())
        return "the task line shows '" + window.Label2->text().toStdString() + "', the model's '" +
               model.TaskLine() + "'";
    return {};
}

// What WindowSequence needs to know of one program: its window class, its names, a model and how a
// window size reaches that model. `readings` stands before `model` because the model is built with
// a reference to it.
struct SlideRule {
    using Window = TForm1;
    // A string literal, so it outlives the sequence as SequenceLog::Begin demands.
    static constexpr const char* kName = "sliderule";
    // Has to equal the name in the TEST below, since RunSequences builds the replay command's
    // filter from it.
    static constexpr const char* kTest = "SlideRule";
    MemoryReadingsGrid readings;
    SlideRuleModel model{readings};
    // The window's whole size goes in; Settle then holds the box size the model ends up with
    // against the real box.
    void Resize(QSize size) { model.SetClientSize(size.width(), size.height()); }
};

struct FoldedRule {
    using Window = TFrstab;
    static constexpr const char* kName = "foldedrule";
    static constexpr const char* kTest = "FoldedRule";
    FoldedRuleModel model;
    // The box fills the window; the loupe, and its bar with it, stays hidden.
    void Resize(QSize size) { model.SetPaintBoxSize(size.width(), size.height()); }
};

// Hands every resize the window gets to the twin model before the window sees it.
template <class Program>
class ResizeMirror : public QObject {
public:
    explicit ResizeMirror(Program& twin) : twin_(twin) {}

protected:
    // Qt runs an event filter before the object's own handler, so by the time the window lays
    // itself out and paints, the twin already has the new size.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            twin_.Resize(static_cast<QResizeEvent*>(event)->size());
        // True would swallow the event, and the window would never see its own resize.
        return false;
    }

private:
    Program& twin_;
};

// One sequence in a fresh window of `Program`, with a twin model driven alike.
template <class Program>
class WindowSequence {
    // The branches under `if constexpr` on this name members such as the twin's `readings`, which
    // FoldedRule lacks. They compile because the discarded branch of a template is not
    // instantiated.
    static constexpr bool kSlideRule = std::is_same_v<Program, SlideRule>;

public:
    // The handlers are wrapped and the filter installed before the window is first shown, so the
    // twin takes part from the first event. The wrapped handlers hold `this`, so a sequence must
    // stay where it was built.
    WindowSequence(std::uint64_t seed, SequenceLog& log) : random_(seed), log_(log) {
        MirrorIntoTheTwin();
        window_.installEventFilter(&resizeMirror_);
        // The twin has no screen to ask, and its picture is later compared with the window's byte
        // for byte, so it takes the resolution of the real box.
        twin_.model.SetPixelsPerInch(window_.PB1->logicalDpiY());
        twin_.model.FormActivate();
    }

    // Stops at the first failed step, because window and twin have parted by then and later
    // differences would only follow from that. The buttons are released even so, as they would
    // otherwise carry over into the next window.
    void Run() {
        Start();
        const int steps = random_.Int(4, 30);
        for (int i = 0; i < steps && !log_.Failed(); ++i)
            Step();
        LetGo();
        if (!log_.Failed() && !ToolkitWarnings().empty())
            log_.Fail("the toolkit warned: " + ToolkitWarnings().front());
    }

    const DragRuleCheck::Tally& Reached() const { return check_.Reached(); }

private:
    using Window = typename Program::Window;

    // Adds where the window's model stands at the moment of the failure, which the event list
    // alone does not tell.
    void Fail(const std::string& what) {
        log_.Fail(what + " (after: " + Describe(window_.Model.Drag()) + ")");
    }
    void FailIf(const std::string& problem) {
        if (!problem.empty())
            Fail(problem);
    }

    // Each call the box makes goes to the window's handler, if it has one, and then alike to the
    // twin; the window's model is checked against its state before the call.
    void MirrorIntoTheTwin() {
        ui::PaintBox& box = *window_.PB1;
        // The capture copies the window's handler before the assignment replaces it; a wrapper
        // that read box.OnPaint when called would call itself. The other wrappers do the same. An
        // empty handler is skipped, but the twin is still driven.
        box.OnPaint = [this, paint = box.OnPaint] {
            if (paint)
                paint();
            twin_.model.PB1Paint();
        };
        // Before() notes the state, the window's handler changes it, and AfterPress judges the
        // change. The twin gets no button, as its model takes coordinates alone.
        box.OnMouseDown = [this, down = box.OnMouseDown](Qt::MouseButton b, int x, int y) {
            check_.Before();
            if (down)
                down(b, x, y);
            FailIf(check_.AfterPress(x, y));
            twin_.model.PB1MouseDown(x, y);
        };
        // Moves and releases are judged and passed on by x alone; y goes no further than the
        // window's handler.
        box.OnMouseMove = [this, move = box.OnMouseMove](int x, int y) {
            check_.Before();
            if (move)
                move(x, y);
            FailIf(check_.AfterMove(x));
            twin_.model.PB1MouseMove(x);
        };
        box.OnMouseUp = [this, up = box.OnMouseUp](Qt::MouseButton b, int x, int y) {
            check_.Before();
            if (up)
                up(b, x, y);
            FailIf(check_.AfterRelease(x));
            twin_.model.PB1MouseUp(x);
        };
        if constexpr (kSlideRule) {
            box.OnDblClick = [this, doubleClick = box.OnDblClick] {
                if (doubleClick)
                    doubleClick();
                twin_.model.PB1DblClick();
            };
            window_.RG1->OnClick = [this, click = window_.RG1->OnClick] {
                if (click)
                    click();
                // Read after the window's own handler has run, so the twin follows the item the
                // window ended up with.
                twin_.model.SetScaleMode(ModeOfItem(window_.RG1->ItemIndex()));
                twin_.model.PB1Paint();
            };
        }
    }

    int Width() const { return window_.PB1->width(); }
    int Height() const { return window_.PB1->height(); }

    // --- Checks ---

    // Lets the toolkit deliver everything the event caused, then compares window and twin.
    void Settle() {
        // Layout and repaints may still be queued after an event, and comparing before they are
        // delivered would set an old picture against a new state.
        if (!RunEventLoopDry())
            return Fail("the toolkit kept posting events");
        const RuleModel& twin = twin_.model;
        // The checks go from cause to effect, with state first, then sizes, panel, picture and
        // readings, and the first mismatch returns. The report so names the difference nearest to
        // its origin.
        if (!SameDrag(window_.Model.Drag(), twin.Drag()))
            return Fail("a model driven alike is at " + Describe(twin.Drag()));
        const QSize box = window_.PB1->size();
        if (box != QSize(twin.Width(), twin.Height()) ||
            box != QSize(window_.Model.Width(), window_.Model.Height()))
            return Fail("the box is " + Size(box) + ", its model's " +
                        Size({window_.Model.Width(), window_.Model.Height()}) +
                        ", a model's driven alike " + Size({twin.Width(), twin.Height()}));
        if constexpr (kSlideRule) {
            // Equality is the mismatch here: hidden and visible, or shown and not visible.
            // isHidden tells whether the panel itself was hidden, whatever the state of its
            // parents, unlike isVisible.
            if (window_.Panel3->isHidden() == twin_.model.PanelVisible())
                return Fail("the panel shows where a model driven alike has none, or not");
        }
        // A box with nothing on screen gets no paint event, so its picture may keep an earlier
        // size. The twin misses that same paint, so the comparison of rows below still applies.
        if (!window_.PB1->visibleRegion().isEmpty() && window_.PB1->ShownImage().size() != box)
            return Fail("the box shows a picture of " + Size(window_.PB1->ShownImage().size()));
        if (const int row = FirstRowUnlikeTheTwin(); row >= 0)
            return Fail("the box shows another picture than a model driven alike, from row " +
                        std::to_string(row));
        if constexpr (kSlideRule) {
            FailIf(DifferentReading(window_, twin_.readings));
            // Readings describe the state they were painted in; within one event nothing they
            // depend on changes after a paint.
            if (twin.RenderCount() != rendersChecked_) {
                // Without this count, readings left from an earlier paint would be checked against
                // a drag state or width that has moved on since.
                rendersChecked_ = twin.RenderCount();
                FailIf(CheckReadings(twin_.readings, twin_.readings.TaskLine(), twin_.model.Mode(),
                                     twin.Drag(), twin.Width()));
            }
        }
    }

    // Gives the first differing row, or -1 when the pictures are equal. Pictures of different
    // sizes differ from row 0, and this test comes first because the loop reads both by the twin's
    // size.
    int FirstRowUnlikeTheTwin() const {
        const QImage& shown = window_.PB1->ShownImage();
        const Image& twin = twin_.model.Shown();
        if (shown.width() != twin.Width() || shown.height() != twin.Height())
            return 0;
        for (int y = 0; y < twin.Height(); ++y) {
            // Four bytes a pixel, alpha included. Going row by row leaves out whatever padding a
            // scan line may have.
            if (std::memcmp(shown.constScanLine(y), twin.Row(y), std::size_t(twin.Width()) * 4))
                return y;
        }
        return -1;
    }

    // --- Events ---

    void Start() {
        // Sized before it is shown, so the first paint already happens at the random size.
        window_.resize(WindowSide(random_, 1200, 4000), WindowSide(random_, 700, 3000));
        std::string start = "start";
        if constexpr (kSlideRule) {
            // Calls the wrapped handler directly, so window and twin both take the double click.
            if (random_.Chance(25))
                window_.PB1->OnDblClick();
            window_.RG1->SetItemIndex(random_.Chance(50) ? 1 : 0);
            // Told directly, so the twin has the right mode whether or not setting an index in
            // code runs OnClick.
            twin_.model.SetScaleMode(ModeOfItem(window_.RG1->ItemIndex()));
            start += std::string(twin_.model.PanelVisible() ? " with" : " without") +
                     " the panel, scale item " + std::to_string(window_.RG1->ItemIndex());
        }
        log_.Event(start + ", window " + Size(window_.size()));
        window_.show();
        // A window without pixels is never exposed.
        if (!window_.size().isEmpty() && !QTest::qWaitForWindowExposed(&window_))
            return Fail("the window was never exposed");
        window_.activateWindow();
        // Lets the resizes and paints of showing the window finish in the initial state, before
        // the positions below are forced on it.
        Settle();
        DragState drag;
        drag.SlideOffset = StartPosition(random_, 0);
        drag.CursorX = StartPosition(random_, kStartCursorX);
        // Both models are placed by hand, far-off positions included, and the paint that follows
        // goes through the wrapper, so both draw from the same state.
        window_.Model.Place({drag.SlideOffset, drag.CursorX});
        twin_.model.Place({drag.SlideOffset, drag.CursorX});
        log_.Event("paint at " + Describe(drag));
        window_.PB1->OnPaint();
        Settle();
    }

    void Step() {
        // Out of 100: 22 presses, 34 moves, 20 releases, 6 double clicks, 8 scale changes and 10
        // resizes.
        const int roll = random_.Int(0, 99);
        if (roll < 22)
            return Mouse(QEvent::MouseButtonPress);
        if (roll < 56)
            return Mouse(QEvent::MouseMove);
        if (roll < 76)
            return Mouse(QEvent::MouseButtonRelease);
        if (roll < 82)
            return Mouse(QEvent::MouseButtonDblClick);
        if (roll < 90)
            return ChangeScale();
        ResizeWindow();
    }

    void Mouse(QEvent::Type type) {
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const QImage& shown = window_.PB1->ShownImage();
        std::optional<Point> point;
        // Random points seldom hit something as narrow as the cursor, so two presses in five look
        // for it in the picture. The search is held to the smaller of picture and box, because
        // QImage::pixel must not be asked outside the image. If it finds nothing, a random point
        // is used.
        if (press && random_.Chance(40))
            point = PointOnCursor(random_, std::min(shown.width(), Width()),
                                  std::min(shown.height(), Height()),
                                  [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFFu; });
        if (!point)
            point = Point{Coordinate(random_, Width()), Coordinate(random_, Height())};
        // Left is listed three times in seven, so it comes up in about 43 of 100 draws.
        const Qt::MouseButton anyButton[] = {Qt::LeftButton,   Qt::LeftButton,   Qt::LeftButton,
                                             Qt::RightButton,  Qt::MiddleButton, Qt::BackButton,
                                             Qt::ForwardButton};
        Qt::MouseButton button = random_.Pick(anyButton);
        // Mostly a button that is down.
        if (type == QEvent::MouseButtonRelease && held_ != Qt::NoButton && random_.Chance(80)) {
            // The last held button in the list wins: with left and middle down, middle is
            // released. The remaining fifth of releases keeps the drawn button, which may not be
            // down at all.
            for (Qt::MouseButton b : kButtons) {
                if (held_.testFlag(b))
                    button = b;
            }
        }
        Deliver(type, button, QPoint(point->x, point->y));
        Settle();
    }

    // Through the platform window where the pointer could really be, so that Qt's grab and
    // double-click handling take part; straight to the box elsewhere.
    void Deliver(QEvent::Type type, Qt::MouseButton button, QPoint p) {
        QWindow* handle = window_.windowHandle();
        const QPoint offset = window_.PB1->mapTo(&window_, QPoint(0, 0));
        // Summed in 64 bits because a coordinate can be INT_MAX, and adding the box's offset to
        // that would overflow an int.
        const std::int64_t wx = std::int64_t{p.x()} + offset.x();
        const std::int64_t wy = std::int64_t{p.y()} + offset.y();
        const bool inside = wx >= 0 && wy >= 0 && wx < window_.width() && wy < window_.height();
        // While a button pressed through the window is down, the pointer is grabbed and may leave
        // the window. A move to -500,20 then goes through the window, but a press there goes to
        // the box. Within a million pixels the casts to int below lose nothing.
        const bool near = wx >= -1000000 && wy >= -1000000 && wx <= 1000000 && wy <= 1000000;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        // QTest puts a null point at the window's centre.
        const bool viaWindow = handle != nullptr && !(wx == 0 && wy == 0) &&
                               (inside || (!press && viaWindowHeld_ != Qt::NoButton && near));
        const char* kind = type == QEvent::MouseButtonPress     ? "press"
                           : type == QEvent::MouseMove          ? "move"
                           : type == QEvent::MouseButtonRelease ? "release"
                                                                : "double click";
        // Logged before delivery, so when a check inside a handler fails, the event that caused it
        // is already on the list. The box size is the one before the event.
        log_.Event(std::string(kind) + (type == QEvent::MouseMove ? "" : " " + ButtonName(button)) +
                   " at " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                   (viaWindow ? " through the window" : " to the box") + " (box " +
                   Size(window_.PB1->size()) + ")");
        if (!viaWindow)
            return SendToTheBox(type, button, p);
        const QPoint at{int(wx), int(wy)};
        switch (type) {
            case QEvent::MouseButtonPress:
                QTest::mousePress(handle, button, {}, at);
                // Both sets change, since a press through the window is seen by Qt's platform side
                // and reaches the box as well.
                viaWindowHeld_ |= button;
                held_ |= button;
                break;
            case QEvent::MouseMove:
                QTest::mouseMove(handle, at);
                break;
            case QEvent::MouseButtonRelease:
                QTest::mouseRelease(handle, button, {}, at);
                viaWindowHeld_ &= ~Qt::MouseButtons(button);
                held_ &= ~Qt::MouseButtons(button);
                break;
            default:
                // mouseDClick ends with a release, so the button is up afterwards in both sets.
                QTest::mouseDClick(handle, button, {}, at);
                viaWindowHeld_ &= ~Qt::MouseButtons(button);
                held_ &= ~Qt::MouseButtons(button);
                break;
        }
    }

    // For points no real pointer could reach. viaWindowHeld_ stays as it is because the platform
    // side sees nothing of this: a button pressed through the window and released here is still
    // down there, and LetGo releases it.
    void SendToTheBox(QEvent::Type type, Qt::MouseButton button, QPoint p) {
        // Set before the event is built, because a Qt press event lists its own button among those
        // down, and a release event no longer does. A double click sent this way leaves the button
        // down until a later release.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            held_ |= button;
        if (type == QEvent::MouseButtonRelease)
            held_ &= ~Qt::MouseButtons(button);
        const QPointF local(p);
        // The same point serves as local, scene and global position, so only the local one is
        // meaningful.
        QMouseEvent event(type, local, local, local,
                          type == QEvent::MouseMove ? Qt::NoButton : button, held_, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.PB1, &event);
    }

    void ChangeScale() {
        if constexpr (kSlideRule) {
            const int item = random_.Int(0, 1);
            // A real click and click() in code change the scale through the button, and the
            // wrapped OnClick carries it to the twin. The third way sets the index with no button
            // involved. The folded rule has no scales, so it just paints.
            switch (random_.Int(0, 2)) {
                case 0:
                    log_.Event("click scale item " + std::to_string(item));
                    QTest::mouseClick(window_.RG1->Button(item), Qt::LeftButton);
                    break;
                case 1:
                    log_.Event("scale item " + std::to_string(item) + " in code");
                    window_.RG1->Button(item)->click();
                    break;
                default: {
                    // Besides 0 and 1 these are indexes outside the items clicked above, to see
                    // what the group makes of them.
                    const int items[] = {-1, 0, 1, 2, 7};
                    const int index = random_.Pick(items);
                    log_.Event("set scale item " + std::to_string(index) + " and paint");
                    window_.RG1->SetItemIndex(index);
                    // The index is read back, so the twin follows what the group took and not what
                    // was asked. It comes before the paint, which draws both pictures in the new
                    // mode.
                    twin_.model.SetScaleMode(ModeOfItem(window_.RG1->ItemIndex()));
                    window_.PB1->OnPaint();
                    break;
                }
            }
        } else {
            log_.Event("paint");
            window_.PB1->OnPaint();
        }
        Settle();
    }

    void ResizeWindow() {
        const int w = WindowSide(random_, 1400, 4000);
        const int h = WindowSide(random_, 800, 3000);
        log_.Event("window to " + std::to_string(w) + "x" + std::to_string(h));
        // The twin is not told here; ResizeMirror hands it the size when the resize event arrives.
        window_.resize(w, h);
        Settle();
    }

    // Ends the sequence with every button up, so that the next one starts as the first did.
    void LetGo() {
        // QTest keeps its button state for the whole process, so a button left down here would
        // still be down in the next window. Buttons pressed straight on the box are known to this
        // sequence alone and need no release.
        for (Qt::MouseButton b : kButtons) {
            if (viaWindowHeld_.testFlag(b)) {
                log_.Event("release " + ButtonName(b) + " at 1,1 through the window");
                // At 1,1 because 0,0 would be taken for the window's centre.
                QTest::mouseRelease(window_.windowHandle(), b, {}, QPoint(1, 1));
            }
        }
        // viaWindowHeld_ is not cleared by the loop, so it still tells whether anything was
        // released.
        if (viaWindowHeld_ != Qt::NoButton && !log_.Failed())
            Settle();
    }

    Random random_;
    SequenceLog& log_;
    // Members are destroyed in reverse order, so the window goes before the mirror and the twin
    // that its filter and handlers refer to. check_ comes after window_ because it is built from
    // the window's model.
    Program twin_;
    ResizeMirror<Program> resizeMirror_{twin_};
    Window window_;
    DragRuleCheck check_{window_.Model};
    int rendersChecked_ = 0;
    // Buttons held down as Qt's platform side sees them, and as the box has been told.
    Qt::MouseButtons viaWindowHeld_ = Qt::NoButton;
    Qt::MouseButtons held_ = Qt::NoButton;
};

template <class Program>
void RunSequences() {
    const SequenceSeeds seeds = SeedsOfChunk(0, kDefaultSequences);
    const std::string test =
        std::string("window_stress_tests --gtest_filter='WindowSmoke.") + Program::kTest + "'";
    // Watches the whole run and stops when this function returns, by whichever way.
    HangWatch watch;
    SequenceLog log;
    DragRuleCheck::Tally reached;
    for (std::uint64_t i = 0; i < seeds.count; ++i) {
        // Begun before the window is built, so trouble in its construction is already put down to
        // this seed. With a first seed of 7 and 20 sequences, the seeds are 7 to 26.
        log.Begin(Program::kName, seeds.first + i);
        ToolkitWarnings().clear();
        WindowSequence<Program> sequence(seeds.first + i, log);
        sequence.Run();
        reached += sequence.Reached();
        // The first failed sequence ends the test, without the summary below.
        if (!log.End(test))
            return;
    }
    // Shows how much the random events reached: with no presses on the cursor and no drag steps, a
    // pass would say little about dragging.
    std::printf("%llu sequences: %ld presses on the cursor, %ld slide and %ld cursor drag steps\n",
                static_cast<unsigned long long>(seeds.count), reached.cursorGrabs,
                reached.slideSteps, reached.cursorSteps);
}

TEST(WindowSmoke, SlideRule) {
    RunSequences<SlideRule>();
}
TEST(WindowSmoke, FoldedRule) {
    RunSequences<FoldedRule>();
}

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    return rechenstab::RunTestsWithApplication(argc, argv, [] {
        rechenstab::ReportCrashesWithTheRunningSequence();
        // Qt reads this when the application object is constructed, so it has to be set before
        // that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(rechenstab::RecordWarnings);
    });
}
