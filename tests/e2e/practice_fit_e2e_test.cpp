// SPDX-License-Identifier: MIT
// The practice windows on a school laptop's screen, 1366 x 768, and on a 1920 x 1080 one at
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

// Last: Xlib's macros would meet names in the headers above.
#include "tests/e2e/framed_window.h"

namespace rechenstab::e2e {
namespace {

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
    // The school rule's --system; where its slide has a back, the turn button is wanted too.
    const char* system = nullptr;
};

class PracticeFits : public ::testing::TestWithParam<FitCase> {};

// Each program opens at two screens, with and without the loupe (Alt+L). Then Tab on to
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
    std::vector<std::string> arguments{c.program, "--practice"};
    if (c.system) {
        arguments.push_back("--system");
        arguments.push_back(c.system);
    }
    ChildProcess program(arguments, environment, SIGKILL);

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
    };
    std::vector<Wanted> wanted{
        {"Kind", "combo box", ""},
        {"Level", "combo box", ""},
        {"Answer", "text", ""},
        {"Check", "push button", "Prüfen"},
        {"Show", "push button", "Zeigen"},
        {"Next", "push button", "Nächste Aufgabe"},
        {"Lupe", "check box", "Lupe"},
        {"Verdict", "notification", "Schreibe zuerst*"},
    };
    if (c.system && std::string(c.system) == "darmstadt")
        wanted.push_back({"Turn", "push button", "Zunge wenden"});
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
    EveryProgram, PracticeFits,
    ::testing::Values(
        FitCase{"SlideRuleLaptop", SLIDERULE_PROGRAM, kLaptop, false},
        FitCase{"SlideRuleLaptopLoupe", SLIDERULE_PROGRAM, kLaptop, true},
        FitCase{"FoldedRuleLaptop", FOLDEDRULE_PROGRAM, kLaptop, false},
        FitCase{"FoldedRuleLaptopLoupe", FOLDEDRULE_PROGRAM, kLaptop, true},
        FitCase{"SlideRuleScaled", SLIDERULE_PROGRAM, kScaled, false},
        FitCase{"SlideRuleScaledLoupe", SLIDERULE_PROGRAM, kScaled, true},
        FitCase{"FoldedRuleScaledLoupe", FOLDEDRULE_PROGRAM, kScaled, true},
        FitCase{"SchoolRuleLaptop", SCHOOLRULE_PROGRAM, kLaptop, false, "rietz"},
        FitCase{"SchoolRuleLaptopLoupe", SCHOOLRULE_PROGRAM, kLaptop, true, "darmstadt"},
        FitCase{"SchoolRuleScaledLoupe", SCHOOLRULE_PROGRAM, kScaled, true, "darmstadt"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rechenstab::e2e
