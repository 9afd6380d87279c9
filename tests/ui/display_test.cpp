// SPDX-License-Identifier: MIT
// Which platforms the toolkit will try, whether their displays answer, and the line a program
// prints when none does.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dead_x_display.h"
#include "ui/display.h"

namespace rechenstab::ui {
namespace {

// Follows a start from the choice of platform to the line printed on failure. PlatformsTried turns
// the option and the environment into an ordered list, TryPlatforms finds for each entry the
// display it would connect to and whether that answers, and NoDisplayMessage makes one line of the
// results or nothing. The first two tests are plain tables, while the later ones connect to real
// sockets. The environment is handed in as a DisplayEnvironment, so no test changes the process's
// own variables.
TEST(PlatformsTried, FollowTheToolkitsChoice) {
    struct Case {
        const char* name;
        std::string option;
        DisplayEnvironment env;
        std::vector<std::string> expected;
    };
    // Set but empty is not the same for every variable: an empty WAYLAND_DISPLAY still brings
    // Wayland in, an empty QT_QPA_PLATFORM counts as no choice. In a list, empty entries are
    // skipped and everything from the colon on is dropped, so "xcb:nograb;;vnc:size=800x600" gives
    // xcb and vnc.
    const Case cases[] = {
        // X11 is the default, tried with DISPLAY or without.
        {"nothing set", "", {}, {"xcb"}},
        {"DISPLAY", "", {.display = ":0"}, {"xcb"}},
        {"DISPLAY empty", "", {.display = ""}, {"xcb"}},
        // A Wayland session tries Wayland first, and X11 after it.
        {"WAYLAND_DISPLAY",
         "",
         {.display = ":0", .waylandDisplay = "wayland-0"},
         {"wayland", "xcb"}},
        {"WAYLAND_DISPLAY empty", "", {.waylandDisplay = ""}, {"wayland", "xcb"}},
        {"Wayland session", "", {.sessionType = "wayland"}, {"wayland", "xcb"}},
        {"X11 session", "", {.sessionType = "x11"}, {"xcb"}},
        {"QT_QPA_PLATFORM", "", {.qpaPlatform = "offscreen", .display = ":0"}, {"offscreen"}},
        {"QT_QPA_PLATFORM empty", "", {.qpaPlatform = "", .display = ":0"}, {"xcb"}},
        {"QT_QPA_PLATFORM list", "", {.qpaPlatform = "wayland;xcb"}, {"wayland", "xcb"}},
        // The command line's choice beats the environment's.
        {"-platform", "offscreen", {.qpaPlatform = "xcb", .waylandDisplay = "w"}, {"offscreen"}},
        {"-platform list with parameters", "xcb:nograb;;vnc:size=800x600", {}, {"xcb", "vnc"}},
        {"-platform Wayland variant", "wayland-egl", {}, {"wayland-egl"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformsTried(c.option, c.env), c.expected) << c.name;
}

// One platform that answers is enough to silence the message, wherever it stands in the list, and
// so is an empty list.
TEST(NoDisplayMessage, OnlyWhenEveryPlatformTriedFails) {
    const std::string advice = "; run it on a desktop, or without one: xvfb-run sliderule";
    struct Case {
        // Each try is written as platform, display and whether that display answers.
        std::vector<PlatformTry> tries;
        std::optional<std::string> expected;
    };
    // The reasons stand in the order of the tries, joined by commas. An xcb try with an empty
    // display reads "DISPLAY is not set" instead of naming a server, and wayland-egl is worded
    // like wayland.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"xcb", "", false}}, "sliderule: no display found (DISPLAY is not set)" + advice},
        {{{"xcb", ":99", false}},
         "sliderule: no display found (no X server answers at :99)" + advice},
        {{{"xcb", ":0", true}}, std::nullopt},
        {{{"wayland", "wayland-0", false}, {"xcb", ":99", false}},
         "sliderule: no display found (no Wayland compositor answers at wayland-0, no X server "
         "answers at :99)" +
             advice},
        {{{"wayland-egl", "/run/w", false}, {"xcb", "", false}},
         "sliderule: no display found (no Wayland compositor answers at /run/w, DISPLAY is not "
         "set)" +
             advice},
        {{{"wayland", "wayland-0", true}, {"xcb", ":99", false}}, std::nullopt},
        {{{"wayland", "wayland-0", false}, {"xcb", ":0", true}}, std::nullopt},
        {{{"offscreen", "", true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto message = NoDisplayMessage("sliderule", c.tries);
        EXPECT_EQ(message, c.expected) << (c.expected ? *c.expected : "no message");
        if (message) {
            EXPECT_EQ(message->find('\n'), std::string::npos);
        }
    }
}

// A folder of its own with a Unix socket in it that listens, as a compositor's does.
class WaylandSocket : public ::testing::Test {
protected:
    std::filesystem::path dir_;
    // Stays -1 until socket() succeeds. TearDown runs even after a failed ASSERT in SetUp, and
    // must not close a descriptor that was never opened.
    int listener_ = -1;

    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array. The
        // short prefix also keeps both socket paths within sun_path, which holds only about a
        // hundred bytes.
        char pattern[] = "/tmp/rechenstab-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (dir_ / "wayland-test").string();
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Nothing here ever accepts: a client's connect succeeds as soon as it is queued, so no
        // server thread is needed. The backlog must have room for every probe that reaches this
        // socket during one test.
        ASSERT_EQ(listen(listener_, 4), 0);
        // A socket file left behind by a compositor that has gone.
        const int gone = socket(AF_UNIX, SOCK_STREAM, 0);
        const std::string stale = (dir_ / "wayland-gone").string();
        std::strcpy(address.sun_path, stale.c_str());
        ASSERT_EQ(bind(gone, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Closing does not remove the socket's file. A connect to it is then refused, which is a
        // different failure from the missing file of "wayland-none".
        close(gone);
    }
    void TearDown() override {
        if (listener_ >= 0)
            close(listener_);
        // Takes both socket files along, since closing their sockets leaves them in place.
        std::filesystem::remove_all(dir_);
    }
};

TEST_F(WaylandSocket, AnswersWhereLibwaylandLooks) {
    const std::string runtime = dir_.string();
    struct Case {
        const char* name;
        DisplayEnvironment env;
        bool answers;
    };
    // A plain name is looked up in the runtime folder, which must be an absolute path; an absolute
    // display name needs no runtime folder. WAYLAND_SOCKET stands for a connection already made,
    // so it counts as an answer even beside a name that has no socket.
    const Case cases[] = {
        {"name in XDG_RUNTIME_DIR",
         {.waylandDisplay = "wayland-test", .runtimeDir = runtime},
         true},
        {"absolute path", {.waylandDisplay = runtime + "/wayland-test"}, true},
        {"no such socket", {.waylandDisplay = "wayland-none", .runtimeDir = runtime}, false},
        {"nobody listening", {.waylandDisplay = "wayland-gone", .runtimeDir = runtime}, false},
        // Unset, it is wayland-0, which this folder does not have.
        {"WAYLAND_DISPLAY unset", {.runtimeDir = runtime}, false},
        {"XDG_RUNTIME_DIR unset", {.waylandDisplay = "wayland-test"}, false},
        {"XDG_RUNTIME_DIR relative",
         {.waylandDisplay = "wayland-test", .runtimeDir = "tmp"},
         false},
        {"WAYLAND_SOCKET handed down",
         {.waylandDisplay = "wayland-none", .waylandSocket = "3"},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaylandDisplayAnswers(c.env), c.answers) << c.name;

    // Tried as the toolkit would, named by what it connects to.
    const auto tries = TryPlatforms({"wayland", "offscreen"}, "",
                                    {.waylandDisplay = "wayland-test", .runtimeDir = runtime});
    // Fatal, because the lines below index both entries. The display is reported as the user named
    // it, not as the full socket path, and offscreen answers without any display.
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[0].display, "wayland-test");
    EXPECT_TRUE(tries[0].answers);
    EXPECT_TRUE(tries[1].answers);
}

TEST(XDisplay, NoServerNoAnswer) {
    const std::string dead = DeadXDisplay();
    // An empty name would mean no display at all, and the checks below would no longer be about a
    // server that fails to answer.
    ASSERT_FALSE(dead.empty());
    EXPECT_FALSE(XDisplayAnswers(dead));

    // -display beats DISPLAY; with neither there is nothing to connect to.
    struct Case {
        std::string option;
        DisplayEnvironment env;
        std::string display;
    };
    // In the first row :0 may well be a live server on a developer's desktop, so preferring
    // DISPLAY there would show up in the answer as well as in the name. Unset and empty DISPLAY
    // both come out as an empty display.
    const Case cases[] = {
        {dead, {.display = ":0"}, dead},
        {"", {.display = dead}, dead},
        {"", {}, ""},
        {"", {.display = ""}, ""},
    };
    for (const Case& c : cases) {
        const auto tries = TryPlatforms({"xcb"}, c.option, c.env);
        ASSERT_EQ(tries.size(), 1u);
        EXPECT_EQ(tries[0].display, c.display) << c.option;
        EXPECT_FALSE(tries[0].answers) << c.option;
    }
}

}  // namespace
}  // namespace rechenstab::ui
