// SPDX-License-Identifier: MIT
// What Orca itself says while the programs are worked with real keys and the mouse: Orca on the
// accessibility bus of a D-Bus session of its own, with a speech module that speaks nothing, and
// the "SPEECH OUTPUT" lines of its debug log checked against what the window shows, read by an
// AT-SPI client (python3-pyatspi) at the same time.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue.h"
#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

// A folder of its own, removed with what is in it.
class TempFolder {
public:
    TempFolder() {
        char path[] = "/tmp/rechenstab-orca-XXXXXX";
        if (mkdtemp(path) != nullptr)
            path_ = path;
    }
    ~TempFolder() {
        if (!path_.empty())
            std::filesystem::remove_all(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Orca's preferences: speech through the silent module, no braille, no sounds.
constexpr const char* kPreferences = R"({
  "general": {
    "speechServerFactory": "silent_speech",
    "speechFactoryModules": ["silent_speech"],
    "speechServerInfo": null,
    "enableSpeech": true,
    "enableBraille": false,
    "enableSound": false,
    "firstStart": false
  },
  "keybindings": {},
  "pronunciations": {},
  "profiles": {"default": {"profile": ["Default", "default"]}}
})";

// Orca listening on `display`, and what it has said so far.
class Orca {
public:
    bool Start(const std::string& display, const std::string& bus) {
        if (folder_.Path().empty())
            return false;
        log_ = folder_.Path() + "/orca.log";
        std::ofstream(folder_.Path() + "/user-settings.conf") << kPreferences;
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // English role names, whatever the machine's language.
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{ORCA_PROGRAM, "-u", folder_.Path(), "--debug-file", log_},
            std::vector<std::string>{"DISPLAY=" + display, "DBUS_SESSION_BUS_ADDRESS=" + bus,
                                     "PYTHONPATH=" ORCA_SPEECH_DIR, "LANG=C.UTF-8", "LANGUAGE",
                                     "LC_ALL", "HOME=" + folder_.Path()},
            SIGTERM, quiet);
        if (quiet >= 0)
            close(quiet);
        // Orca says it is on once it listens.
        return PollUntil([&] { return !Said().empty(); });
    }

    // Everything Orca said, in order.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        std::istringstream in(Log());
        const std::string mark = "SPEECH OUTPUT: '";
        for (std::string line; std::getline(in, line);) {
            const std::size_t at = line.find(mark);
            if (at == std::string::npos)
                continue;
            const std::size_t from = at + mark.size();
            // The voice follows the closing quote, in braces with quotes of its own.
            const std::size_t voice = line.rfind('{');
            const std::size_t to = line.rfind(
                '\'', voice == std::string::npos || voice < from ? std::string::npos : voice);
            if (to != std::string::npos && to >= from)
                said.push_back(line.substr(from, to - from));
        }
        return said;
    }

    // What Orca says from utterance `from` on, once it has said something `ends` holds for, or
    // at least one thing when `ends` is empty, and then nothing for a while.
    std::vector<std::string> SaidFrom(std::size_t from,
                                      const std::function<bool(const std::string&)>& ends = nullptr,
                                      milliseconds patience = kPatience) const {
        std::vector<std::string> said;
        auto ended = [&] {
            said = Said();
            for (std::size_t i = from; i < said.size(); ++i)
                if (!ends || ends(said[i]))
                    return true;
            return false;
        };
        PollUntil(ended, patience);
        for (std::size_t count = 0; count != said.size();) {
            count = said.size();
            std::this_thread::sleep_for(milliseconds(1200));
            said = Said();
        }
        return {said.begin() + std::ptrdiff_t(std::min(from, said.size())), said.end()};
    }

private:
    std::string Log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder_;
    std::string log_;
    std::unique_ptr<ChildProcess> process_;
};

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// Orca ends an utterance with a full stop unless it has one.
std::string Sentence(const std::string& words) {
    return !words.empty() && words.back() == '.' ? words : words + ".";
}

constexpr const char* kNotification = "notification ";

bool IsNotification(const std::string& said) {
    return StartsWith(said, kNotification);
}

std::vector<std::string> Notifications(const std::vector<std::string>& said) {
    std::vector<std::string> found;
    for (const std::string& s : said)
        if (IsNotification(s))
            found.push_back(s.substr(std::string(kNotification).size()));
    return found;
}

std::string Joined(const std::vector<std::string>& said) {
    std::string all;
    for (const std::string& s : said)
        all += "  '" + s + "'\n";
    return all;
}

// A script that starts the program with `arguments` in its own process, so that the window
// carries the pid the session started.
class Launcher {
public:
    Launcher(const std::string& program, const std::string& arguments) {
        std::ofstream(folder_.Path() + "/start")
            << "#!/bin/sh\nexec '" << program << "' " << arguments << "\n";
        chmod((folder_.Path() + "/start").c_str(), 0700);
    }
    std::string Path() const { return folder_.Path() + "/start"; }

private:
    TempFolder folder_;
};

class OrcaHears : public ::testing::Test {
protected:
    // A desktop of a school laptop's size with a window manager and Orca, then the program.
    void Open(const std::string& program, const std::string& arguments, const std::string& title) {
        ASSERT_TRUE(bus.Start()) << "no D-Bus session";
        launcher = std::make_unique<Launcher>(program, arguments);
        XSession::Desktop desktop{{"DBUS_SESSION_BUS_ADDRESS=" + bus.Address()}, ""};
        desktop.screen = "1366x768x24";
        desktop.beforeProgram = [this](const std::string& display) {
            const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
            windowManager = std::make_unique<ChildProcess>(
                std::vector<std::string>{OPENBOX_PROGRAM},
                std::vector<std::string>{"DISPLAY=" + display}, SIGTERM, quiet);
            if (quiet >= 0)
                close(quiet);
            return orca.Start(display, bus.Address());
        };
        ASSERT_TRUE(session.Start(launcher->Path(), title, desktop)) << session.Error();
    }

    void Key(const std::string& key) { Run({XDOTOOL_PROGRAM, "key", "--clearmodifiers", key}); }
    void Type(const std::string& text) { Run({XDOTOOL_PROGRAM, "type", "--delay", "60", text}); }
    // A key, or "type:TEXT", and what Orca says of it before the next.
    void Heard(const std::string& step) {
        const std::size_t from = orca.Said().size();
        if (StartsWith(step, "type:"))
            Type(step.substr(5));
        else
            Key(step);
        orca.SaidFrom(from);
    }

    // What the window shows in its notifications, combo boxes and slider, in the tree's order,
    // as role, text and description.
    std::vector<std::vector<std::string>> Shown() {
        char path[] = "/tmp/rechenstab-atspi-XXXXXX";
        const int out = mkstemp(path);
        EXPECT_GE(out, 0);
        ChildProcess client(
            {"/usr/bin/python3", ATSPI_TEXTS_CLIENT, "Rechenstab"},
            {"DISPLAY=" + session.DisplayName(), "DBUS_SESSION_BUS_ADDRESS=" + bus.Address()},
            SIGKILL, out);
        close(out);
        const std::optional<int> status = client.WaitForExit(kPatience);
        std::vector<std::vector<std::string>> shown;
        std::ifstream in(path);
        std::string all;
        for (std::string line; std::getline(in, line);) {
            all += line + "\n";
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string f; std::getline(split, f, '\t');)
                fields.push_back(f);
            fields.resize(3);
            shown.push_back(fields);
        }
        unlink(path);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << all;
        return shown;
    }
    std::vector<std::string> ShownAs(const std::string& role) {
        std::vector<std::string> texts;
        for (const auto& fields : Shown())
            if (fields[0] == role)
                texts.push_back(fields[1]);
        return texts;
    }
    // The task's notification is the first, the verdict's the second.
    std::string Notified(std::size_t which) {
        const std::vector<std::string> texts = ShownAs("notification");
        EXPECT_EQ(texts.size(), 2u);
        return which < texts.size() ? texts[which] : std::string();
    }

    AccessibilityBus bus;
    Orca orca;
    std::unique_ptr<ChildProcess> windowManager;
    std::unique_ptr<Launcher> launcher;
    XSession session;

private:
    void Run(const std::vector<std::string>& argv) {
        ChildProcess tool(argv, {"DISPLAY=" + session.DisplayName()}, SIGKILL);
        tool.WaitForExit(kPatience);
    }
};

// One task end to end: the task when the practice opens, the kind box with its choice, the
// verdict after Enter, the demonstration's words after "Zeigen", the next task after "Nächste
// Aufgabe"; each once, as the window shows it.
TEST_F(OrcaHears, APracticeTaskEndToEnd) {
    ASSERT_NO_FATAL_FAILURE(Open(SLIDERULE_PROGRAM, "--practice", Text("PracticeTitle")));
    // The window, the focused kind box with its choice, then the task.
    const std::vector<std::string> opened = orca.SaidFrom(0, IsNotification);
    std::string task = Notified(0);
    const std::vector<std::string> boxes = ShownAs("combo box");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Notifications(opened), std::vector<std::string>{Sentence(task)}) << Joined(opened);
    const auto box = std::find_if(opened.begin(), opened.end(), [](const std::string& s) {
        return s.find("combo box") != std::string::npos;
    });
    ASSERT_NE(box, opened.end()) << Joined(opened);
    ASSERT_NE(box + 1, opened.end()) << Joined(opened);
    EXPECT_EQ(box[1], Sentence(boxes[0])) << Joined(opened);

    // Past the level and the loupe's button to the answer field, an answer, Enter.
    Heard("Tab");
    Heard("Tab");
    Heard("Tab");
    Heard("type:1,5");
    std::size_t from = orca.Said().size();
    Key("Return");
    const std::vector<std::string> checked = orca.SaidFrom(from, IsNotification);
    const std::string verdict = Notified(1);
    ASSERT_FALSE(verdict.empty());
    const std::vector<std::string> verdicts = Notifications(checked);
    ASSERT_EQ(verdicts.size(), 1u) << Joined(checked);
    // The verdict, then the score.
    EXPECT_TRUE(StartsWith(verdicts[0], verdict + " ")) << verdicts[0];
    EXPECT_GT(verdicts[0].size(), verdict.size() + 10);

    // Past "Prüfen" to "Zeigen", and Space: the rule moves in silence, then the words.
    Heard("Tab");
    Heard("Tab");
    from = orca.Said().size();
    Key("space");
    const std::vector<std::string> shown = orca.SaidFrom(from, IsNotification, milliseconds(30000));
    const std::string words = Notified(1);
    EXPECT_EQ(Notifications(shown), std::vector<std::string>{Sentence(words)}) << Joined(shown);

    // "Nächste Aufgabe": the next task and nothing of the cleared verdict.
    Heard("Tab");
    from = orca.Said().size();
    Key("space");
    const std::vector<std::string> next = orca.SaidFrom(from, IsNotification);
    const std::string nextTask = Notified(0);
    EXPECT_NE(nextTask, task);
    EXPECT_EQ(Notified(1), "");
    EXPECT_EQ(Notifications(next), std::vector<std::string>{Sentence(nextTask)}) << Joined(next);

    std::cout << "What Orca said:\n" << Joined(orca.Said());
}

// A new level is told with the task it brings: the box's own change Orca would not tell.
TEST_F(OrcaHears, ANewLevelWithItsTask) {
    ASSERT_NO_FATAL_FAILURE(Open(SLIDERULE_PROGRAM, "--practice", Text("PracticeTitle")));
    orca.SaidFrom(0, IsNotification);
    Key("Tab");
    const std::size_t from = orca.Said().size();
    Key("Down");
    const std::vector<std::string> said = orca.SaidFrom(from, IsNotification);
    const std::vector<std::string> boxes = ShownAs("combo box");
    ASSERT_EQ(boxes.size(), 2u);
    const std::string task = Notified(0);
    EXPECT_EQ(Notifications(said),
              std::vector<std::string>{Sentence(boxes[0] + ", " + boxes[1] + ". " + task)})
        << Joined(said);
}

// On the rule, each key says D's reading and then the new setting, nothing when the setting
// stayed, never a pixel and never a sentence twice; a drag says it twice a second at most and
// where it ends.
TEST_F(OrcaHears, TheRuleByKeysAndByTheMouse) {
    ASSERT_NO_FATAL_FAILURE(Open(SLIDERULE_PROGRAM, "", "Rechenstab"));
    orca.SaidFrom(0);
    // Past the readings table, the scale kind and the loupe's button to the rule.
    Key("Tab");
    Key("Tab");
    std::size_t from = orca.Said().size();
    Key("Tab");
    const std::vector<std::string> focused = orca.SaidFrom(
        from, [](const std::string& s) { return s.find("slider") != std::string::npos; });
    const auto slider = std::find_if(focused.begin(), focused.end(), [](const std::string& s) {
        return s.find("slider") != std::string::npos;
    });
    ASSERT_NE(slider, focused.end()) << Joined(focused);
    // Named, then the reading on D, not the hairline's pixel.
    EXPECT_EQ(*slider, "Rechenstab slider 1.43.");

    // Steps of ten pixels, each a new reading, then steps of one, of which only some are.
    from = orca.Said().size();
    constexpr int kLargeSteps = 12;
    constexpr int kSmallSteps = 8;
    for (int i = 0; i < kLargeSteps + kSmallSteps; ++i) {
        Key(i < kLargeSteps ? "shift+Right" : "Right");
        std::this_thread::sleep_for(milliseconds(150));
    }
    const std::vector<std::string> keys = orca.SaidFrom(from);
    std::vector<std::string> sentences;
    std::size_t utterances = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& s = keys[i];
        // Orca's echo of a key ends in a blank.
        if (!s.empty() && s.back() == ' ')
            continue;
        ++utterances;
        if (StartsWith(s, "Zunge:")) {
            sentences.push_back(s);
            continue;
        }
        // A reading between D's ends with its two decimals, and the sentence that follows says
        // the same reading on D.
        ASSERT_EQ(s.size(), 4u) << Joined(keys);
        const double reading = std::stod(s);
        EXPECT_GE(reading, 1.0);
        EXPECT_LE(reading, 10.0);
        ASSERT_LT(i + 1, keys.size()) << Joined(keys);
        std::string onD = s;
        std::replace(onD.begin(), onD.end(), '.', ',');
        while (onD.back() == '0')
            onD.pop_back();
        EXPECT_NE(keys[i + 1].find(", " + onD + " auf D"), std::string::npos) << keys[i + 1];
    }
    EXPECT_GE(sentences.size(), std::size_t(kLargeSteps)) << Joined(keys);
    EXPECT_LT(sentences.size(), std::size_t(kLargeSteps + kSmallSteps)) << Joined(keys);
    for (std::size_t i = 1; i < sentences.size(); ++i)
        EXPECT_NE(sentences[i], sentences[i - 1]) << Joined(keys);
    EXPECT_EQ(utterances, 2 * sentences.size()) << Joined(keys);

    // The slide dragged along the upper C scale for two seconds, a move every 20 ms.
    from = orca.Said().size();
    session.MovePointer(600, 80);
    session.PressButton();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 100; ++i) {
        session.MovePointer(600 + 4 * i, 80);
        std::this_thread::sleep_for(milliseconds(20));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    session.ReleaseButton();
    const std::vector<std::string> dragged = orca.SaidFrom(from);
    std::vector<std::string> told;
    for (const std::string& s : dragged)
        if (StartsWith(s, "Zunge:"))
            told.push_back(s);
    ASSERT_FALSE(told.empty()) << Joined(dragged);
    EXPECT_LE(told.size(), std::size_t(2 * seconds) + 2) << Joined(dragged);
    // The last words are where the slide stands.
    std::vector<std::vector<std::string>> shownNow = Shown();
    const auto rule = std::find_if(shownNow.begin(), shownNow.end(),
                                   [](const auto& fields) { return fields[0] == "slider"; });
    ASSERT_NE(rule, shownNow.end());
    EXPECT_EQ(told.back(), (*rule)[2]) << Joined(dragged);
    std::cout << "What Orca said of " << seconds << " s of dragging:\n" << Joined(dragged);
}

// The school rule's words say every scale the hairline crosses, D first: after a key that moves
// the cursor, and after W, which turns the slide to its back with LL1 to LL3 and moves nothing.
TEST_F(OrcaHears, TheSchoolRulesSettingAfterARealKey) {
    ASSERT_NO_FATAL_FAILURE(Open(SCHOOLRULE_PROGRAM, "--system darmstadt", "Schulrechenstab"));
    // The window opens with the focus on the rule: its name and D's reading, then the words,
    // which begin with the same reading on D.
    const std::string named = "Schulrechenstab slider ";
    const std::vector<std::string> opened =
        orca.SaidFrom(0, [&](const std::string& s) { return StartsWith(s, "Läufer: "); });
    const auto focused = std::find_if(opened.begin(), opened.end(),
                                      [&](const std::string& s) { return StartsWith(s, named); });
    ASSERT_NE(focused, opened.end()) << Joined(opened);
    ASSERT_NE(focused + 1, opened.end()) << Joined(opened);
    std::string onD = focused->substr(named.size(), 4);
    std::replace(onD.begin(), onD.end(), '.', ',');
    EXPECT_TRUE(StartsWith(focused[1], "Läufer: " + onD + " auf D, ")) << Joined(opened);

    auto setting = [](const std::string& s) { return StartsWith(s, "Läufer: "); };
    auto slider = [this] {
        for (const auto& fields : Shown())
            if (fields[0] == "slider")
                return fields[2];
        return std::string();
    };
    for (const char* key : {"shift+Right", "w"}) {
        SCOPED_TRACE(key);
        const std::size_t from = orca.Said().size();
        Key(key);
        const std::vector<std::string> said = orca.SaidFrom(from, setting);
        std::vector<std::string> told;
        std::copy_if(said.begin(), said.end(), std::back_inserter(told), setting);
        ASSERT_EQ(told.size(), 1u) << Joined(said);
        EXPECT_EQ(told[0], slider()) << Joined(said);
        EXPECT_NE(told[0].find(" auf D, "), std::string::npos) << told[0];
        const bool back = std::string(key) == "w";
        // The slide's front or its back, the stator's scales either way.
        EXPECT_EQ(told[0].find(" auf CI") != std::string::npos, !back) << told[0];
        EXPECT_EQ(told[0].find(" auf LL1") != std::string::npos, back) << told[0];
        EXPECT_NE(told[0].find(" auf P"), std::string::npos) << told[0];
    }
    std::cout << "What Orca said:\n" << Joined(orca.Said());
}

}  // namespace
}  // namespace rechenstab::e2e
