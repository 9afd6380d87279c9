// SPDX-License-Identifier: MIT
// Both practice windows on a school laptop's screen, 1366 x 768, and on a 1920 x 1080 one at
// 150 %, with a window manager (openbox) framing them: the framed window lies on the screen,
// and so does every practice control, as an AT-SPI client finds them, with and without the
// loupe.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/x_session.h"

// Last, and its clashing macros taken back: they meet names in the headers above.
#include <X11/Xlib.h>
#undef None
#undef Bool
#undef Status

namespace rechenstab::e2e {
namespace {

struct Box {
    long x = 0, y = 0, width = 0, height = 0;
    bool Within(const Box& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
               y + height <= outer.y + outer.height;
    }
    std::string Text() const {
        return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) +
               "+" + std::to_string(y);
    }
};

// The frame the window manager put around the viewable window of process `pid`: the root's
// child that holds it.
class FramedWindow {
public:
    explicit FramedWindow(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~FramedWindow() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    FramedWindow(const FramedWindow&) = delete;
    FramedWindow& operator=(const FramedWindow&) = delete;

    bool Open() const { return display_ != nullptr; }

    // Whether a window manager has taken the screen.
    bool Managed() const {
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        return Cardinal(DefaultRootWindow(display_), check).has_value();
    }

    std::optional<Box> FrameOf(pid_t pid) const {
        const Window root = DefaultRootWindow(display_);
        Window client = Search(root, pid);
        if (client == 0)
            return std::nullopt;
        // Up to the root's child: the frame, or the window itself when nothing framed it.
        for (;;) {
            Window rootOut = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display_, client, &rootOut, &parent, &children, &count) == 0)
                return std::nullopt;
            if (children != nullptr)
                XFree(children);
            if (parent == root)
                break;
            client = parent;
        }
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, client, &a) == 0 || a.map_state != IsViewable)
            return std::nullopt;
        return Box{a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
    }

private:
    std::optional<long> Cardinal(Window w, Atom property) const {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, w, property, 0, 1, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) != Success ||
            data == nullptr) {
            return std::nullopt;
        }
        std::optional<long> value;
        if (items == 1 && format == 32)
            value = *reinterpret_cast<long*>(data);
        XFree(data);
        return value;
    }

    Window Search(Window w, pid_t pid) const {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, w, &a) != 0 && a.map_state == IsViewable &&
            a.width > 1 && a.height > 1 &&
            Cardinal(w, XInternAtom(display_, "_NET_WM_PID", False)) == long{pid}) {
            return w;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, w, &root, &parent, &children, &count) == 0)
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i)
            found = Search(children[i], pid);
        if (children != nullptr)
            XFree(children);
        return found;
    }

    Display* display_;
};

struct Node {
    std::string role, name;
    Box box;
    bool showing = false;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        fields.push_back(f);
    return fields;
}

struct ScreenCase {
    const char* name;
    const char* screen;
    int width, height;
    // QT_SCALE_FACTOR, or empty for none.
    const char* scale;
};

struct FitCase {
    const char* name;
    const char* program;
    ScreenCase screen;
    bool loupe;
};

class PracticeFits : public ::testing::TestWithParam<FitCase> {};

// Both programs open, each at two screens, with and without the loupe (Alt+L). Then Tab on to
// the answer field and Enter with nothing in it, so that the verdict has its words.
TEST_P(PracticeFits, TheFramedWindowAndEveryPracticeControlLieOnTheScreen) {
    const FitCase& c = GetParam();
    AccessibilityBus bus;
    ASSERT_TRUE(bus.Start()) << "no D-Bus session";
    XServer server(std::string(c.screen.screen));
    ASSERT_FALSE(server.DisplayName().empty());
    const std::string display = server.DisplayName();
    FramedWindow x(display);
    ASSERT_TRUE(x.Open());
    ChildProcess windowManager({OPENBOX_PROGRAM, "--sm-disable"}, {"DISPLAY=" + display}, SIGKILL);
    ASSERT_TRUE(PollUntil([&] { return x.Managed(); })) << "openbox never took the screen";

    std::vector<std::string> environment{"DISPLAY=" + display,
                                         "DBUS_SESSION_BUS_ADDRESS=" + bus.Address(),
                                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                         "QT_QPA_PLATFORM",
                                         "QT_SCREEN_SCALE_FACTORS",
                                         "QT_FONT_DPI"};
    environment.push_back(*c.screen.scale ? std::string("QT_SCALE_FACTOR=") + c.screen.scale
                                          : std::string("QT_SCALE_FACTOR"));
    ChildProcess program({c.program, "--practice"}, environment, SIGKILL);

    char path[] = "/tmp/rechenstab-extents-XXXXXX";
    const int out = mkstemp(path);
    ASSERT_GE(out, 0);
    std::vector<std::string> argv{"/usr/bin/python3", ATSPI_EXTENTS_CLIENT, "Rechenstab"};
    if (c.loupe)
        argv.push_back("alt+l");
    for (const char* key : {"Tab", "Tab", "Tab", "Return"})
        argv.push_back(key);
    ChildProcess client(argv, {"DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=" + bus.Address()},
                        SIGKILL, out);
    close(out);
    const std::optional<int> status = client.WaitForExit(milliseconds(90000));
    const double scale = *c.screen.scale ? std::atof(c.screen.scale) : 1.0;
    std::string all;
    std::vector<Node> nodes;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        all += line + "\n";
        const std::vector<std::string> f = Fields(line);
        // The toolkit tells places in its logical pixels; the screen has device pixels.
        auto device = [&](const std::string& v) { return std::lround(std::stol(v) * scale); };
        if (f.size() == 8 && f[0] == "node") {
            nodes.push_back({f[1],
                             f[2],
                             {device(f[3]), device(f[4]), device(f[5]), device(f[6])},
                             f[7] == "1"});
        }
    }
    unlink(path);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the client failed:\n"
                                                                           << all;

    const Box screen{0, 0, c.screen.width, c.screen.height};
    const std::optional<Box> frame = x.FrameOf(program.Pid());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->Within(screen)) << "the framed window is " << frame->Text();
    // The window manager framed it: the frame is more than the window.
    EXPECT_GT(frame->height, 0);

    // Kind, level, answer, the three buttons, the loupe's button and the verdict.
    struct Wanted {
        const char* what;
        std::string role;
        std::string name;  // empty: any; a trailing '*': the start of the name
    } const wanted[] = {
        {"Kind", "combo box", ""},
        {"Level", "combo box", ""},
        {"Answer", "text", ""},
        {"Check", "push button", "Prüfen"},
        {"Show", "push button", "Zeigen"},
        {"Next", "push button", "Nächste Aufgabe"},
        {"Lupe", "check box", "Lupe"},
        {"Verdict", "notification", "Schreibe zuerst*"},
    };
    int comboBoxes = 0;
    for (const Wanted& w : wanted) {
        SCOPED_TRACE(w.what);
        const bool prefix = !w.name.empty() && w.name.back() == '*';
        const std::string name = prefix ? w.name.substr(0, w.name.size() - 1) : w.name;
        int skip = w.role == "combo box" ? comboBoxes++ : 0;
        const Node* found = nullptr;
        for (const Node& n : nodes) {
            if (n.role != w.role || !n.showing)
                continue;
            if (!name.empty() && (prefix ? n.name.rfind(name, 0) != 0 : n.name != name))
                continue;
            if (skip-- > 0)
                continue;
            found = &n;
            break;
        }
        ASSERT_NE(found, nullptr) << all;
        EXPECT_GT(found->box.width, 0);
        EXPECT_TRUE(found->box.Within(screen)) << found->box.Text();
        EXPECT_TRUE(found->box.Within(*frame)) << found->box.Text() << " outside the frame";
    }
    if (c.loupe) {
        const bool strip = std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) {
            return n.role == "image" && n.name == "Lupe" && n.showing && n.box.Within(screen);
        });
        EXPECT_TRUE(strip) << all;
    }
}

constexpr ScreenCase kLaptop{"Laptop", "1366x768x24", 1366, 768, ""};
constexpr ScreenCase kScaled{"FullHdAt150", "1920x1080x24", 1920, 1080, "1.5"};

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, PracticeFits,
    ::testing::Values(FitCase{"SlideRuleLaptop", SLIDERULE_PROGRAM, kLaptop, false},
                      FitCase{"SlideRuleLaptopLoupe", SLIDERULE_PROGRAM, kLaptop, true},
                      FitCase{"FoldedRuleLaptop", FOLDEDRULE_PROGRAM, kLaptop, false},
                      FitCase{"FoldedRuleLaptopLoupe", FOLDEDRULE_PROGRAM, kLaptop, true},
                      FitCase{"SlideRuleScaled", SLIDERULE_PROGRAM, kScaled, false},
                      FitCase{"SlideRuleScaledLoupe", SLIDERULE_PROGRAM, kScaled, true},
                      FitCase{"FoldedRuleScaledLoupe", FOLDEDRULE_PROGRAM, kScaled, true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rechenstab::e2e
