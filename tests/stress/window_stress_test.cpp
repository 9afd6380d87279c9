// Seeded random sequences of presses, moves, releases, double clicks, scale changes and resizes
// through both windows on Qt's offscreen platform. After every event the drag rules must hold,
// no reading may show a non-number and every repaint must leave a picture of the box's size.
//
// RECHENSTAB_STRESS_SEED is the first sequence's seed, RECHENSTAB_STRESS_SEQUENCES the number of
// sequences each test runs. A failure prints its sequence's seed and events; running one test
// with that seed and RECHENSTAB_STRESS_SEQUENCES=1 replays it (each sequence starts afresh).

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/image.h"
#include "core/pixel_math.h"
#include "core/rule_colors.h"
#include "foldedrule/form_frstab.h"
#include "foldedrule/scene.h"
#include "sliderule/form1.h"
#include "sliderule/memory_grid.h"
#include "sliderule/scene.h"
#include "ui/app.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace rechenstab {
namespace {

// Drives one real window through many random sequences and checks fixed rules on it after the
// events. Stress wraps the box's mouse handlers, so the state before a call can be set against the
// state after it; Settle then checks picture size and readings. Run resets what belongs to one
// sequence, plays the events and reports the first problem. RunChunk calls Run for its share of
// the seeds and stops at the first failure. The running seed and a step counter sit in atomics,
// where signal handler and hang watch reach them without a lock.
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultSequences = 400;
// Three chunks of 400 cover 1200 different seeds per window: with the defaults chunk 1 starts at
// 20241011 and chunk 2 at 20241411.
constexpr int kChunks = 3;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    // Base 0 reads the notation off the text: 0x10 is 16 and 010 is 8. Text that does not start
    // with a number gives 0, not the fallback.
    return std::strtoull(text, nullptr, 0);
}

// --- Telling which sequence was running when the process dies or hangs ---------------------

std::atomic<std::uint64_t> gRunningSeed{0};
// Empty means that no sequence is running, and then nothing is printed. The text is read from
// signal handlers, so string literals are stored here, which last as long as the process.
std::atomic<const char*> gRunningProgram{""};
std::atomic<std::uint64_t> gSteps{0};

// Only async-signal-safe calls: this runs from signal handlers and sanitizer reports.
void PrintRunningSeed() {
    if (*gRunningProgram.load() == '\0') return;
    // 28 characters of opening, the program cut off at position 100, 20 more of text, at most 20
    // digits and the newline: that ends at 141 at the latest, inside the 160.
    char text[160];
    std::uint64_t seed = gRunningSeed.load();
    char digits[24];
    int n = 0;
    do {
        // The digits come out last first, 407 as 7, 0, 4, and are copied backwards below. The do
        // loop gives seed 0 its one digit.
        digits[n++] = char('0' + seed % 10);
        seed /= 10;
    } while (seed > 0);
    int at = 0;
    for (const char* p = "\nwindow stress: died in the "; *p;) text[at++] = *p++;
    for (const char* p = gRunningProgram.load(); *p && at < 100;) text[at++] = *p++;
    for (const char* p = " sequence with seed "; *p;) text[at++] = *p++;
    while (n > 0) text[at++] = digits[--n];
    text[at++] = '\n';
    [[maybe_unused]] const ssize_t written = ::write(2, text, std::size_t(at));
}

void OnFatalSignal(int signal) {
    PrintRunningSeed();
    // With the default action back, raise ends the process by the same signal, so whoever started
    // it sees the real cause in the exit status. Without this line the handler would be entered
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Aborts with the seed when no event has finished for a minute.
class HangWatch {
public:
    // The thread starts while the members are being initialised. thread_ is the last of them, so
    // the mutex, the condition and stop_ exist before the lambda uses them; moving it up would
    // break that.
    HangWatch()
        : thread_([this] {
              std::uint64_t seen = gSteps.load();
              auto last = std::chrono::steady_clock::now();
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  wake_.wait_for(lock, std::chrono::seconds(1));
                  const std::uint64_t now = gSteps.load();
                  // Any change counts, whatever its size. Looking about once a second, the watch
                  // gives up at the first look more than 60 seconds after the last change it saw,
                  // so normally within a second of the minute being over.
                  if (now != seen) {
                      seen = now;
                      last = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - last > std::chrono::seconds(60)) {
                      std::fputs("\nwindow stress: no progress for a minute", stderr);
                      PrintRunningSeed();
                      std::abort();
                  }
              }
          }) {}
    ~HangWatch() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so it cannot fall between the thread's test of stop_ and its
            // wait, where the wake-up would be lost and cost up to a second. The block ends before
            // the join, as the thread needs the mutex to leave its wait.
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// --- Toolkit warnings ------------------------------------------------------------------------

std::vector<std::string>& ToolkitWarnings() {
    // Made at the first use and filled by a plain function that Qt calls. Run empties it when a
    // sequence starts, so messages from start-up or an earlier sequence are not counted.
    static std::vector<std::string> warnings;
    return warnings;
}

void RecordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // QTest notes it when it is asked to put the pointer past the window's right or bottom
    // edge, which the grabbed moves here do on purpose.
    if (message.startsWith(QStringLiteral("Mouse event at "))) return;
    if (type != QtDebugMsg && type != QtInfoMsg) ToolkitWarnings().push_back(message.toStdString());
}

// --- Random choices --------------------------------------------------------------------------

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Both ends can come up, and low must not exceed high. The distribution's algorithm is left to
    // the standard library, so a seed is sure to replay the same choices with the same library,
    // not across different ones.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T, std::size_t N>
    T Pick(const T (&items)[N]) {
        return items[std::size_t(Int(0, int(N) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

// One coordinate along an axis `extent` pixels long: mostly on the box, else near its edges,
// far outside or at the extremes of an int.
int Coordinate(Random& random, int extent) {
    const int roll = random.Int(0, 99);
    if (roll < 55) return random.Int(0, std::max(extent - 1, 0));
    if (roll < 70) return random.Int(-50, extent + 50);
    if (roll < 88) return random.Int(-1000000, 1000000);
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -1, 0, 1000000, INT_MAX - 1, INT_MAX};
    return random.Pick(extremes);
}

// Returns `huge` for 2 of 100 rolls, a listed edge for 18 and anything from 0 to `typical` for 80.
// Among the edges 79, 80 and 81 lie around the width where the cursor's bounds -20 and width - 100
// meet, which CheckDragStep treats as two cases.
int WindowSide(Random& random, int typical, int huge) {
    const int roll = random.Int(0, 99);
    if (roll < 2) return huge;
    if (roll < 20) {
        const int edges[] = {0, 1, 2, 59, 60, 61, 63, 64, 65, 79, 80, 81, 99, 100, 101, 145, 146};
        return random.Pick(edges);
    }
    return random.Int(0, typical);
}

// Half the rolls give the fallback, 30 of 100 a place within 2000 of zero and 20 an extreme, so
// that the ends of an int32 are met without a long drag.
std::int32_t StartPosition(Random& random, int fallback) {
    const int roll = random.Int(0, 99);
    if (roll < 50) return fallback;
    if (roll < 80) return random.Int(-2000, 2000);
    const std::int32_t extremes[] = {INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 1,
                                     INT_MAX};
    return random.Pick(extremes);
}

Qt::MouseButton AnyButton(Random& random) {
    const Qt::MouseButton buttons[] = {Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton,
                                       Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                       Qt::ForwardButton};
    return random.Pick(buttons);
}

std::string ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return "left";
        case Qt::RightButton: return "right";
        case Qt::MiddleButton: return "middle";
        case Qt::BackButton: return "back";
        case Qt::ForwardButton: return "forward";
        default: return "button " + std::to_string(int(button));
    }
}

std::string Describe(const DragState& d) {
    return "slide " + std::to_string(d.SlideOffset) + " cursor " + std::to_string(d.CursorX) +
           " grab " + std::to_string(d.GrabOffset) + (d.SlideDragging ? " slide-drag" : "") +
           (d.CursorDragging ? " cursor-drag" : "");
}

bool SameDrag(const DragState& a, const DragState& b) {
    return a.SlideOffset == b.SlideOffset && a.CursorX == b.CursorX &&
           a.GrabOffset == b.GrabOffset && a.SlideDragging == b.SlideDragging &&
           a.CursorDragging == b.CursorDragging;
}

bool ShowsNonNumber(const QString& text) {
    const QString lower = text.toLower();
    // A search for parts of the text in lower case: NaN, -inf and the infinity sign are found, but
    // so would be a word containing those letters.
    return lower.contains(QStringLiteral("nan")) || lower.contains(QStringLiteral("inf")) ||
           lower.contains(QChar(0x221E));
}

// --- The driver ------------------------------------------------------------------------------

template <class Window>
class Stress {
    static constexpr bool kSlideRule = std::is_same_v<Window, TForm1>;

public:
    // How much the sequences exercised, so that a run that stopped reaching the drags shows.
    struct Tally {
        // Sums over the whole chunk; Run does not reset them. RunChunk prints them and, for long
        // runs, demands that drags occurred.
        long events = 0, throughWindow = 0, slideSteps = 0, cursorSteps = 0, cursorAtBound = 0;
    } tally;

    Stress() {
        // Every handler call is checked against the state just before it.
        auto down = window_.PB1->OnMouseDown;
        // Wraps a copy of the window's handler; calling PB1->OnMouseDown inside would come back to
        // the wrapper. The copy is called without a test, so the window must have set its handlers
        // by the time it is constructed.
        window_.PB1->OnMouseDown = [this, down](Qt::MouseButton b, int x, int y) {
            const Before before = Take();
            down(b, x, y);
            CheckPress(before, x, y);
        };
        auto move = window_.PB1->OnMouseMove;
        window_.PB1->OnMouseMove = [this, move](int x, int y) {
            const Before before = Take();
            move(x, y);
            CheckDragStep(before, x, false);
        };
        auto up = window_.PB1->OnMouseUp;
        window_.PB1->OnMouseUp = [this, up](Qt::MouseButton b, int x, int y) {
            const Before before = Take();
            up(b, x, y);
            CheckDragStep(before, x, true);
        };
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        Settle();
    }

    // Runs one sequence; false, with the failure reported, when a check failed.
    bool Run(std::uint64_t seed) {
        // At the first sequence the program's name switches the report on, so the seed has to be
        // in place before it.
        gRunningSeed = seed;
        gRunningProgram = kSlideRule ? "sliderule" : "foldedrule";
        Random random(seed);
        events_.clear();
        problem_.clear();
        ToolkitWarnings().clear();
        Start(random);
        const int steps = random.Int(4, 30);
        for (int i = 0; i < steps && problem_.empty(); ++i) {
            Step(random);
            // The only place that feeds the watch. One minute therefore has to cover a step, or
            // the end of one sequence together with the start and first step of the next.
            ++gSteps;
        }
        // Before LetGo, because its releases may still move slide or cursor and repaint. This full
        // comparison of the picture is made once per sequence; the steps check the picture's size
        // alone.
        if (problem_.empty()) CheckShowsItsState();
        LetGo();
        if (problem_.empty() && !ToolkitWarnings().empty()) {
            problem_ = "the toolkit warned: " + ToolkitWarnings().front();
        }
        if (problem_.empty()) return true;
        std::string story;
        for (const std::string& e : events_) story += "\n  " + e;
        // The filter names chunk 0, since that one starts at the base seed itself; with a count of
        // 1 it runs this seed and nothing else.
        ADD_FAILURE() << (kSlideRule ? "sliderule" : "foldedrule") << " sequence with seed "
                      << seed << ": " << problem_ << "\nevents:" << story
                      << "\nreplay: RECHENSTAB_STRESS_SEED=" << seed
                      << " RECHENSTAB_STRESS_SEQUENCES=1 window_stress_tests --gtest_filter='*"
                      << (kSlideRule ? "SlideRule" : "FoldedRule") << "/0'";
        return false;
    }

private:
    struct Before {
        DragState drag;
        int renders;
    };
    Before Take() const { return {window_.Drag, window_.RenderCount()}; }

    void Fail(const std::string& what) {
        if (problem_.empty()) problem_ = what + " (after: " + Describe(window_.Drag) + ")";
    }

    int Width() const { return window_.PB1->width(); }
    int Height() const { return window_.PB1->height(); }

    // --- Checks ---

    void CheckPress(const Before& before, int x, int y) {
        const DragState& now = window_.Drag;
        const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
        // A press may start a drag but moves nothing. GrabOffset may change, and it is what the
        // following moves are reckoned from.
        if (now.SlideOffset != before.drag.SlideOffset || now.CursorX != before.drag.CursorX)
            Fail("a press moved slide or cursor" + at);
        if (window_.RenderCount() != before.renders) Fail("a press repainted" + at);
        if ((before.drag.SlideDragging && !now.SlideDragging) ||
            (before.drag.CursorDragging && !now.CursorDragging))
            Fail("a press ended a drag" + at);
        // Reading the colour after the press is right because a press must not repaint, as checked
        // above. A cursor drag that was already on is left out: the press that began it was judged
        // then.
        if (now.CursorDragging && !before.drag.CursorDragging &&
            window_.PB1->ShownColor(x, y) != CursorColor)
            Fail("a press off the cursor's colour grabbed the cursor" + at);
        CheckReadings();
    }

    // A move or a release: each drag under way follows x, the slide unbounded and the cursor
    // between the indices; with no drag nothing changes at all.
    void CheckDragStep(const Before& before, int x, bool release) {
        const DragState& was = before.drag;
        const DragState& now = window_.Drag;
        const std::string what = std::string(release ? "release" : "move") + " to x " +
                                 std::to_string(x) + " from " + Describe(was);
        const int painted = window_.RenderCount() - before.renders;
        if (!was.SlideDragging && !was.CursorDragging) {
            if (!SameDrag(was, now)) Fail("a " + what + " without a drag changed the state");
            if (painted != 0) Fail("a " + what + " without a drag repainted");
            return;
        }
        if (release && (now.SlideDragging || now.CursorDragging)) Fail("a " + what + " left a drag on");
        if (!release && (now.SlideDragging != was.SlideDragging ||
                         now.CursorDragging != was.CursorDragging))
            Fail("a " + what + " changed the drag flags");
        if (now.GrabOffset != was.GrabOffset) Fail("a " + what + " changed the grab offset");
        // One paint per drag: with slide and cursor both held a move has to paint twice.
        if (painted != int(was.SlideDragging) + int(was.CursorDragging))
            Fail("a " + what + " painted " + std::to_string(painted) + " times");
        // The subtraction is done in 64 bits because it can leave an int32: x 2147483647 with a
        // grab of -10 is 2147483657. The expected position is that value brought back to 32 bits.
        const std::int32_t followed = WrapToInt32(std::int64_t{x} - was.GrabOffset);
        if (was.SlideDragging ? now.SlideOffset != followed : now.SlideOffset != was.SlideOffset)
            Fail("after a " + what + " the slide is not where the mouse put it");
        const int w = Width();
        if (was.CursorDragging) {
            // At width 300 the cursor may stand from -20 to 200. Below 80 the upper bound lies
            // under the lower one, at width 60 it is -40, and then the cursor must stand at the
            // upper bound.
            if (w >= 80 && (now.CursorX < -20 || now.CursorX > w - 100))
                Fail("after a " + what + " the cursor left -20 .. " + std::to_string(w - 100));
            if (w < 80 && now.CursorX != w - 100)
                Fail("after a " + what + " the cursor is not at " + std::to_string(w - 100));
            // Inside the bounds the position must be exact. With the mouse beyond them, say at 250
            // for width 300, the test above is enough and any place between the bounds passes.
            if (w >= 80 && followed >= -20 && followed <= w - 100 && now.CursorX != followed)
                Fail("after a " + what + " the cursor does not follow the mouse");
        } else if (now.CursorX != was.CursorX) {
            Fail("a " + what + " moved the cursor it was not dragging");
        }
        if (painted > 0) CheckShownSize("a " + what);
        CheckReadings();
        tally.slideSteps += was.SlideDragging;
        tally.cursorSteps += was.CursorDragging;
        if (was.CursorDragging && (now.CursorX == -20 || now.CursorX == w - 100))
            ++tally.cursorAtBound;
    }

    void CheckShownSize(const std::string& after) {
        const QSize box = window_.PB1->size();
        if (!box.isEmpty() && window_.PB1->ShownImage().size() != box)
            Fail("after " + after + " the box shows a picture of another size");
    }

    void CheckReadings() {
        if constexpr (kSlideRule) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const std::string cell = window_.Cell(column, row);
                    if (ShowsNonNumber(QString::fromStdString(cell)))
                        Fail("cell " + std::to_string(column) + "," + std::to_string(row) +
                             " shows '" + cell + "'");
                }
            }
            if (ShowsNonNumber(window_.Label2->text()))
                Fail("the task line shows '" + window_.Label2->text().toStdString() + "'");
        }
    }

    // Lets the toolkit lay out and paint; once a box that shows is settled, it shows a picture
    // of its size.
    void Settle() {
        // Handling one event can post the next, such as a paint after a layout, hence several
        // rounds; the fixed number keeps a toolkit that goes on posting from holding the test
        // here.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (window_.width() > 0 && window_.height() > 0 && !window_.PB1->visibleRegion().isEmpty())
            CheckShownSize("the toolkit's paint");
        CheckReadings();
    }

    // What the box shows and the readings are what the headless scene makes of the state.
    void CheckShowsItsState() {
        const QSize box = window_.PB1->size();
        if (box.isEmpty() || window_.PB1->visibleRegion().isEmpty() || window_.width() <= 0 ||
            window_.height() <= 0)
            return;
        Image image(box.width(), box.height());
        Canvas canvas(image, window_.PB1->logicalDpiY());
        MemoryReadingsGrid readings;
        if constexpr (kSlideRule) {
            WriteReadingsHeaders(readings);
            PaintSlideRuleScene(canvas, window_.Drag, window_.RG1->ItemIndex(), readings);
        } else {
            PaintFoldedRuleScene(canvas, window_.Drag);
        }
        const QImage& shown = window_.PB1->ShownImage();
        if (shown.size() != box) return Fail("the box does not show a picture of its size");
        for (int y = 0; y < box.height(); ++y) {
            // Row by row, so that padding at the end of a scan line stays out: a box 300 pixels
            // wide compares 1200 bytes a row, four a pixel.
            if (std::memcmp(shown.constScanLine(y), image.Row(y),
                            std::size_t(box.width()) * 4) != 0)
                return Fail("the box does not show its state; row " + std::to_string(y) + " differs");
        }
        if constexpr (kSlideRule) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (window_.Cell(column, row) != readings.Cell(column, row))
                        Fail("cell " + std::to_string(column) + "," + std::to_string(row) +
                             " shows '" + window_.Cell(column, row) + "', not '" +
                             readings.Cell(column, row) + "'");
                }
            }
            if (window_.Label2->text().toStdString() != readings.TaskLine())
                Fail("the task line shows '" + window_.Label2->text().toStdString() + "', not '" +
                     readings.TaskLine() + "'");
        }
    }

    // --- Events ---

    void Start(Random& random) {
        if constexpr (kSlideRule) {
            window_.Panel3->setVisible(random.Chance(75));
            window_.RG1->SetItemIndex(random.Chance(50) ? kLogarithmicItem : 0);
        }
        window_.resize(WindowSide(random, 1200, 4000), WindowSide(random, 700, 3000));
        // The window is kept from sequence to sequence, so flags and grab of an earlier drag are
        // wiped before the two positions are drawn.
        window_.Drag = DragState{};
        window_.Drag.SlideOffset = StartPosition(random, 0);
        window_.Drag.CursorX = StartPosition(random, kStartCursorX);
        std::string start = "start " + std::to_string(window_.width()) + "x" +
                            std::to_string(window_.height()) + ", " + Describe(window_.Drag);
        if constexpr (kSlideRule) {
            start += ", scale item " + std::to_string(window_.RG1->ItemIndex()) +
                     (window_.Panel3->isVisible() ? ", panel" : ", no panel");
        }
        events_.push_back(start);
        Settle();
        // Drag was assigned directly, which paints nothing. If the toolkit saw no reason to
        // repaint either, the box would still show the last sequence's picture.
        window_.PB1Paint();
        CheckShownSize("the start");
    }

    void Step(Random& random) {
        // Of 100 rolls 22 press, 34 move, 20 release, 6 double click, 6 change the scale, 7 resize
        // the window and 5 the box.
        const int roll = random.Int(0, 99);
        if (roll < 22) return Mouse(random, QEvent::MouseButtonPress);
        if (roll < 56) return Mouse(random, QEvent::MouseMove);
        if (roll < 76) return Mouse(random, QEvent::MouseButtonRelease);
        if (roll < 82) return Mouse(random, QEvent::MouseButtonDblClick);
        if (roll < 88) return ChangeScale(random);
        if (roll < 95) return ResizeWindow(random);
        return ResizeBox(random);
    }

    // A point on the cursor's colour when one shows in a random row near the top, where the
    // cursor frame lies; else any point.
    std::optional<QPoint> OnCursor(Random& random) {
        const QImage& shown = window_.PB1->ShownImage();
        // Picture and box can differ in size for a while, so the search stays within both; a pixel
        // outside the QImage must not be asked for.
        const int rows = std::min({shown.height(), Height(), 40});
        const int columns = std::min(shown.width(), Width());
        // Int needs a range that is not empty: with no rows it would be asked for 0 to -1.
        if (rows <= 0 || columns <= 0) return std::nullopt;
        const int y = random.Int(0, rows - 1);
        std::vector<int> hits;
        for (int x = 0; x < columns; ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFFu) == CursorColor) hits.push_back(x);
        }
        if (hits.empty()) return std::nullopt;
        return QPoint(hits[std::size_t(random.Int(0, int(hits.size()) - 1))], y);
    }

    void Mouse(Random& random, QEvent::Type type) {
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        std::optional<QPoint> point;
        if (press && random.Chance(40)) point = OnCursor(random);
        if (!point) point = QPoint(Coordinate(random, Width()), Coordinate(random, Height()));
        Qt::MouseButton button = AnyButton(random);
        if (type == QEvent::MouseButtonRelease && held_ != Qt::NoButton && random.Chance(80)) {
            // Mostly a button that is down.
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                      Qt::BackButton, Qt::ForwardButton}) {
                if (held_.testFlag(b)) button = b;
            }
        }
        Deliver(type, button, *point);
    }

    // Through the platform window where the pointer could really be, so that Qt's grab and
    // double-click handling take part; straight to the box elsewhere.
    void Deliver(QEvent::Type type, Qt::MouseButton button, QPoint p) {
        QWindow* handle = window_.windowHandle();
        const QPoint offset = window_.PB1->mapTo(&window_, QPoint(0, 0));
        const std::int64_t wx = std::int64_t{p.x()} + offset.x();
        const std::int64_t wy = std::int64_t{p.y()} + offset.y();
        const bool inside = wx >= 0 && wy >= 0 && wx < window_.width() && wy < window_.height();
        // A press outside the window cannot come from a pointer, but while a button is held Qt's
        // grab brings moves and releases from outside. The limit of a million keeps the conversion
        // to int below in range.
        const bool near = wx >= -1000000 && wy >= -1000000 && wx <= 1000000 && wy <= 1000000;
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        // QTest puts a null point at the window's centre.
        const bool viaWindow = handle != nullptr && !(wx == 0 && wy == 0) &&
                               (inside || (!press && viaWindowHeld_ != Qt::NoButton && near));
        const char* kinds[] = {"press", "move", "release", "double click"};
        const int kind = type == QEvent::MouseButtonPress     ? 0
                         : type == QEvent::MouseMove          ? 1
                         : type == QEvent::MouseButtonRelease ? 2
                                                              : 3;
        events_.push_back(std::string(kinds[kind]) +
                          (type == QEvent::MouseMove ? "" : " " + ButtonName(button)) + " at " +
                          std::to_string(p.x()) + "," + std::to_string(p.y()) +
                          (viaWindow ? " through the window" : " to the box") + " (box " +
                          std::to_string(Width()) + "x" + std::to_string(Height()) + ")");
        ++tally.events;
        tally.throughWindow += viaWindow;
        if (viaWindow) {
            const QPoint at{int(wx), int(wy)};
            switch (type) {
                case QEvent::MouseButtonPress:
                    QTest::mousePress(handle, button, {}, at);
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
                    // QTest's double click ends in a release and leaves the button up, so it is
                    // cleared from both sets even if it was held before.
                    QTest::mouseDClick(handle, button, {}, at);
                    viaWindowHeld_ &= ~Qt::MouseButtons(button);
                    held_ &= ~Qt::MouseButtons(button);
                    break;
            }
        } else {
            if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
                held_ |= button;
            if (type == QEvent::MouseButtonRelease) held_ &= ~Qt::MouseButtons(button);
            const QPointF local(p);
            QMouseEvent event(type, local, local, local,
                              type == QEvent::MouseMove ? Qt::NoButton : button, held_,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(window_.PB1, &event);
        }
        Settle();
    }

    void ChangeScale(Random& random) {
        if constexpr (kSlideRule) {
            const int item = random.Int(0, 1);
            switch (random.Int(0, 2)) {
                case 0:
                    events_.push_back("click scale item " + std::to_string(item));
                    QTest::mouseClick(window_.RG1->Button(item), Qt::LeftButton);
                    break;
                case 1:
                    events_.push_back("scale item " + std::to_string(item) + " in code");
                    window_.RG1->Button(item)->click();
                    break;
                default: {
                    const int items[] = {-1, 0, 1, 2, 7};
                    const int index = random.Pick(items);
                    events_.push_back("set scale item " + std::to_string(index) + " and paint");
                    // Indices such as -1 and 7 are tried as well, set in code without a click; the
                    // paint after it brings picture and readings in line with what the window made
                    // of them.
                    window_.RG1->SetItemIndex(index);
                    window_.PB1Paint();
                    CheckShownSize("a paint");
                    break;
                }
            }
            Settle();
        } else {
            events_.push_back("paint");
            window_.PB1Paint();
            CheckShownSize("a paint");
            Settle();
        }
    }

    void ResizeWindow(Random& random) {
        const int w = WindowSide(random, 1400, 4000);
        const int h = WindowSide(random, 800, 3000);
        events_.push_back("window to " + std::to_string(w) + "x" + std::to_string(h));
        window_.resize(w, h);
        Settle();
    }

    void ResizeBox(Random& random) {
        const int w = WindowSide(random, 1400, 4000);
        const int h = WindowSide(random, 800, 3000);
        events_.push_back("box to " + std::to_string(w) + "x" + std::to_string(h));
        // Goes past the window's layout, so box and window can differ: in a box 500 wide inside a
        // window of 300, x 400 lies outside the window and Deliver can send a press there straight
        // to the box.
        window_.PB1->resize(w, h);
        Settle();
    }

    // Ends the sequence with every button up, so that the next one starts as the first did.
    void LetGo() {
        QWindow* handle = window_.windowHandle();
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                  Qt::BackButton, Qt::ForwardButton}) {
            if (viaWindowHeld_.testFlag(b)) {
                events_.push_back("release " + ButtonName(b) + " at 1,1 through the window");
                QTest::mouseRelease(handle, b, {}, QPoint(1, 1));
            }
        }
        viaWindowHeld_ = Qt::NoButton;
        // Buttons that only the box was told of get no release; clearing them here is enough,
        // because the next Start resets the drag as well.
        held_ = Qt::NoButton;
        Settle();
    }

    // One window serves the whole chunk, so what a sequence changes in it has to be set again by
    // Start or undone by LetGo.
    Window window_;
    // Buttons held down as Qt's platform side sees them, and as the box has been told.
    Qt::MouseButtons viaWindowHeld_ = Qt::NoButton;
    Qt::MouseButtons held_ = Qt::NoButton;
    std::vector<std::string> events_;
    std::string problem_;
};

template <class Window>
void RunChunk(int chunk) {
    const std::uint64_t base = EnvNumber("RECHENSTAB_STRESS_SEED", kDefaultSeed);
    const std::uint64_t count = EnvNumber("RECHENSTAB_STRESS_SEQUENCES", kDefaultSequences);
    HangWatch watch;
    Stress<Window> stress;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!stress.Run(base + std::uint64_t(chunk) * count + i)) break;
    }
    // Closing the window belongs to no sequence, so a crash there prints no seed.
    gRunningProgram = "";
    if (::testing::Test::HasFailure()) return;
    const auto& t = stress.tally;
    std::printf("%llu sequences, %ld mouse events (%ld through the window), %ld slide and %ld "
                "cursor drag steps (%ld of them at a bound)\n",
                static_cast<unsigned long long>(count), t.events, t.throughWindow, t.slideSteps,
                t.cursorSteps, t.cursorAtBound);
    // A short run, such as a replay of one seed, may have no drag by chance; from 100 sequences
    // on, none at all means that the events no longer reach the drags.
    if (count >= 100) {
        EXPECT_GT(t.slideSteps, 0);
        EXPECT_GT(t.cursorSteps, 0);
        EXPECT_GT(t.cursorAtBound, 0);
    }
}

class WindowStress : public ::testing::TestWithParam<int> {};

TEST_P(WindowStress, SlideRule) { RunChunk<TForm1>(GetParam()); }
TEST_P(WindowStress, FoldedRule) { RunChunk<TFrstab>(GetParam()); }

// Range leaves out its end: the chunks are 0, 1 and 2, and the number becomes the suffix that the
// replay command uses.
INSTANTIATE_TEST_SUITE_P(Chunk, WindowStress, ::testing::Range(0, kChunks));

}  // namespace
}  // namespace rechenstab

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window, so it is done before the Qt application is set up.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        std::signal(signal, rechenstab::OnFatalSignal);
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(rechenstab::PrintRunningSeed);
#endif
    // Qt picks its platform when QApplication is made, so the variable must be set before; the
    // message handler is installed before it too and thus takes in start-up messages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    rechenstab::ui::TurnOffDisplayScaling();
    qInstallMessageHandler(rechenstab::RecordWarnings);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
