// SPDX-License-Identifier: MIT
// The practice window as a Linux screen reader meets it: sliderule --practice on a real X server
// with a D-Bus session and the accessibility bus, worked with real X keys while an AT-SPI client
// (python3-pyatspi) listens. What it is told is checked against what the window shows.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

// Empty fields at the end count too.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// A script that starts the program with --practice in its own process, so that the window
// still carries the pid the session started.
class PracticeLauncher {
public:
    explicit PracticeLauncher(const std::string& program) {
        char path[] = "/tmp/rechenstab-practice-XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0)
            return;
        close(fd);
        path_ = path;
        std::ofstream(path_) << "#!/bin/sh\nexec '" << program << "' --practice\n";
        chmod(path_.c_str(), 0700);
    }
    ~PracticeLauncher() {
        if (!path_.empty())
            unlink(path_.c_str());
    }
    PracticeLauncher(const PracticeLauncher&) = delete;
    PracticeLauncher& operator=(const PracticeLauncher&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

struct Told {
    std::string step;
    int events = 0;
    std::string role;
    std::string name;
    std::string shown;
};

// From the kind chooser on: Tab to the level, past the loupe's button on to the answer field, an
// answer and Enter, then Tab past "Prüfen" and "Zeigen" to "Nächste Aufgabe" and Space.
const std::vector<std::string> kSteps{"Tab", "Tab", "Tab", "type:1,5", "Return!",
                                      "Tab", "Tab", "Tab", "space!"};

TEST(PracticeScreenReader, HearsTheVerdictAndTheNextTaskInWords) {
    AccessibilityBus bus;
    ASSERT_TRUE(bus.Start()) << "no D-Bus session";
    PracticeLauncher launcher(SLIDERULE_PROGRAM);
    ASSERT_FALSE(launcher.Path().empty());
    XSession session;
    ASSERT_TRUE(session.Start(
        launcher.Path(), Text("PracticeTitle"),
        {{"DBUS_SESSION_BUS_ADDRESS=" + bus.Address(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}, ""}))
        << session.Error();
    session.FocusWindow();

    char path[] = "/tmp/rechenstab-atspi-XXXXXX";
    const int out = mkstemp(path);
    ASSERT_GE(out, 0);
    std::vector<std::string> argv{"/usr/bin/python3", ATSPI_ANNOUNCE_CLIENT, "Rechenstab"};
    argv.insert(argv.end(), kSteps.begin(), kSteps.end());
    ChildProcess client(
        argv, {"DISPLAY=" + session.DisplayName(), "DBUS_SESSION_BUS_ADDRESS=" + bus.Address()},
        SIGKILL, out);
    close(out);
    const std::optional<int> status = client.WaitForExit(milliseconds(90000));
    std::string all;
    std::vector<Told> told;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        all += line + "\n";
        const std::vector<std::string> f = Fields(line);
        if (f.size() == 6 && f[0] == "step")
            told.push_back({f[1], std::stoi(f[2]), f[3], f[4], f[5]});
    }
    unlink(path);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the client failed:\n"
                                                                           << all;
    ASSERT_EQ(told.size(), kSteps.size()) << all;

    // Each start is a new series, so the task is not known here: what is said is checked
    // against what the window shows.
    const auto verdictStep =
        std::size_t(std::find(kSteps.begin(), kSteps.end(), "Return!") - kSteps.begin());
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(kSteps[i]);
        const Told& t = told[i];
        if (kSteps[i] == "Return!") {
            // The verdict as shown, then the score.
            EXPECT_EQ(t.events, 1) << all;
            EXPECT_EQ(t.role, "notification");
            ASSERT_FALSE(t.shown.empty());
            EXPECT_EQ(t.name.rfind(t.shown + " ", 0), 0u) << t.name;
            EXPECT_GT(t.name.size(), t.shown.size() + 1);
        } else if (kSteps[i] == "space!") {
            // The new task as shown; the cleared verdict is no news.
            EXPECT_EQ(t.events, 1) << all;
            EXPECT_EQ(t.role, "notification");
            EXPECT_FALSE(t.shown.empty());
            EXPECT_EQ(t.name, t.shown);
            EXPECT_EQ(t.name.find(told[verdictStep].shown), std::string::npos);
        } else {
            EXPECT_EQ(t.events, 0) << all;
        }
    }
}

}  // namespace
}  // namespace rechenstab::e2e
