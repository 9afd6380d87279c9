// SPDX-License-Identifier: MIT
// Both programs as a Linux screen reader meets them: each on a real X server with a D-Bus
// session and the accessibility bus, read by an AT-SPI client (python3-pyatspi) while real X
// keys move the rule. What the client hears is checked against the models.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "foldedrule/model.h"
#include "schoolrule/description.h"
#include "schoolrule/model.h"
#include "sliderule/memory_grid.h"
#include "sliderule/model.h"
#include "sliderule/readings.h"
#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/x_session.h"

namespace rechenstab::e2e {
namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    // getline gives no field after a last tab, where an empty one ends the line.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// What the client printed, by kind: "slider", "table", "hidden", "focus", "key"; the tree
// client's "node".
struct Heard {
    std::vector<std::vector<std::string>> lines;
    std::string all;

    std::vector<std::vector<std::string>> Of(const std::string& kind) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& fields : lines) {
            if (!fields.empty() && fields[0] == kind)
                found.push_back(fields);
        }
        return found;
    }
};

struct KeyStep {
    std::string xdotool;
    KeyPress press;
};

const std::vector<KeyStep> kKeys{
    {"Right", {RuleKey::Right}},
    {"shift+Right", {RuleKey::Right, true}},
    {"ctrl+Right", {RuleKey::Right, false, true}},
    {"Home", {RuleKey::Home}},
    {"End", {RuleKey::End}},
};

class ScreenReader : public ::testing::Test {
protected:
    // Starts the program under the accessibility bus and has the client press kKeys.
    void Listen(const std::string& program, const std::string& title) {
        std::vector<std::string> keys;
        for (const KeyStep& key : kKeys)
            keys.push_back(key.xdotool);
        Run(program, title, ATSPI_CLIENT, keys);
    }

    // Starts the program under the accessibility bus and has `client` press `keys`.
    void Run(const std::string& program, const std::string& title, const std::string& client,
             const std::vector<std::string>& keys) {
        ASSERT_TRUE(bus.Start()) << "no D-Bus session";
        ASSERT_TRUE(session.Start(
            program, title,
            {{"DBUS_SESSION_BUS_ADDRESS=" + bus.Address(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
             ""}))
            << session.Error();
        session.FocusWindow();
        char path[] = "/tmp/rechenstab-atspi-XXXXXX";
        const int out = mkstemp(path);
        ASSERT_GE(out, 0);
        std::vector<std::string> argv{"/usr/bin/python3", client, "Rechenstab"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        ChildProcess reader(
            argv, {"DISPLAY=" + session.DisplayName(), "DBUS_SESSION_BUS_ADDRESS=" + bus.Address()},
            SIGKILL, out);
        close(out);
        const std::optional<int> status = reader.WaitForExit(milliseconds(90000));
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            heard.all += line + "\n";
            heard.lines.push_back(Fields(line));
        }
        unlink(path);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "the client failed:\n"
            << heard.all;
    }

    // The slider as the client found it, then after each key, against the model driven by the
    // same keys.
    void ExpectTheSliderFollows(RuleModel& model) {
        model.FormActivate();
        model.PB1Paint();
        const auto sliders = heard.Of("slider");
        ASSERT_EQ(sliders.size(), 1u) << heard.all;
        const std::vector<std::string>& slider = sliders.front();
        ASSERT_EQ(slider.size(), 7u) << heard.all;
        EXPECT_EQ(slider[1], model.RuleName());
        EXPECT_EQ(slider[2], model.SettingText());
        // D's reading under the hairline, on D's numbering.
        EXPECT_DOUBLE_EQ(std::stod(slider[3]), model.ReadingOnD().Value);
        EXPECT_EQ(std::stod(slider[4]), 1.0);
        EXPECT_EQ(std::stod(slider[5]), 10.0);
        EXPECT_EQ(std::stod(slider[6]), 0.01);

        const auto keys = heard.Of("key");
        ASSERT_EQ(keys.size(), kKeys.size()) << heard.all;
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            SCOPED_TRACE(kKeys[i].xdotool);
            const double before = model.ReadingOnD().Value;
            const std::string wordsBefore = model.SettingText();
            model.PB1KeyDown(kKeys[i].press);
            const bool newWords = model.SettingText() != wordsBefore;
            const std::vector<std::string>& key = keys[i];
            ASSERT_EQ(key.size(), 6u) << heard.all;
            EXPECT_EQ(key[1], kKeys[i].xdotool);
            // The value is told when D's reading changed; the words once when they changed, and
            // not again when a step left them as they were.
            EXPECT_EQ(key[2], model.ReadingOnD().Value != before ? "1" : "0");
            EXPECT_EQ(key[3], newWords ? "1" : "0");
            EXPECT_DOUBLE_EQ(std::stod(key[4]), model.ReadingOnD().Value);
            EXPECT_EQ(key[5], newWords ? model.SettingText() : "");
        }
        // Nothing in the tree that the screen does not show.
        EXPECT_TRUE(heard.Of("hidden").empty()) << heard.all;
    }

    // Alt+L twice through the tree client: the loupe's strip stands in the tree, visible and
    // under its name, only between the two, and nothing in it is hidden at any time. The
    // button is there all along, or with `buttonWithStrip` only with the strip.
    void ExpectTheLoupeOnlyWhileShown(const std::string& program, const std::string& title,
                                      bool buttonWithStrip) {
        ASSERT_NO_FATAL_FAILURE(Run(program, title, ATSPI_TREE_CLIENT, {"alt+l", "alt+l"}));
        for (const std::string step : {"0", "1", "2"}) {
            SCOPED_TRACE("step " + step);
            std::vector<std::vector<std::string>> loupes;
            int nodes = 0;
            for (const auto& node : heard.Of("node")) {
                ASSERT_EQ(node.size(), 6u) << heard.all;
                if (node[1] != step)
                    continue;
                ++nodes;
                EXPECT_EQ(node[4], "1") << node[2] << " " << node[3] << " is hidden";
                if (node[3] == Text("LoupeName"))
                    loupes.push_back(node);
            }
            EXPECT_GT(nodes, 1) << heard.all;
            const std::size_t strips = std::count_if(
                loupes.begin(), loupes.end(), [](const auto& node) { return node[2] == "image"; });
            EXPECT_EQ(loupes.size() - strips, !buttonWithStrip || step == "1" ? 1u : 0u)
                << heard.all;
            EXPECT_EQ(strips, step == "1" ? 1u : 0u) << heard.all;
            for (const auto& node : loupes) {
                if (node[2] == "image") {
                    EXPECT_EQ(node[5], Text("LoupeHelp"));
                }
            }
        }
    }

    AccessibilityBus bus;
    XSession session;
    Heard heard;
};

// Header texts as the client joins them.
std::string HeaderLine(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            line += '|';
        line += texts[i];
    }
    return line;
}

std::vector<std::string> FocusRoles(const Heard& heard) {
    std::vector<std::string> roles;
    for (const auto& fields : heard.Of("focus"))
        roles.push_back(fields.size() > 1 ? fields[1] : "");
    return roles;
}

TEST_F(ScreenReader, HearsTheSlideRuleAndItsReadingsTable) {
    ASSERT_NO_FATAL_FAILURE(Listen(SLIDERULE_PROGRAM, "Rechenstab"));
    MemoryReadingsGrid grid;
    SlideRuleModel model(grid);
    ExpectTheSliderFollows(model);

    // The table under its name, its top row and left column as the headers.
    const auto tables = heard.Of("table");
    ASSERT_EQ(tables.size(), 1u) << heard.all;
    ASSERT_EQ(tables.front().size(), 4u) << heard.all;
    EXPECT_EQ(tables.front()[1], Text("ReadingsTableName"));
    // The corner heads neither its column nor its row.
    EXPECT_EQ(tables.front()[2], HeaderLine({"", grid.Cell(1, 0), grid.Cell(2, 0)}));
    EXPECT_EQ(tables.front()[3],
              HeaderLine({"", grid.Cell(0, 1), grid.Cell(0, 2), grid.Cell(0, 3)}));

    // The focus starts in the readings table (on its first cell); Tab goes on to the scale
    // choice, the loupe's button, then to the rule.
    const std::vector<std::string> roles = FocusRoles(heard);
    ASSERT_GE(roles.size(), 4u) << heard.all;
    EXPECT_EQ(roles.front(), "table");
    EXPECT_EQ(roles[roles.size() - 3], "radio button");
    EXPECT_EQ(roles[roles.size() - 2], "check box");
    EXPECT_EQ(roles.back(), "slider");
}

TEST_F(ScreenReader, HearsTheSchoolRuleAndItsReadingsTable) {
    ASSERT_NO_FATAL_FAILURE(Listen(SCHOOLRULE_PROGRAM, "Schulrechenstab"));
    SchoolRuleModel model(RietzRuleDescription());
    ExpectTheSliderFollows(model);

    // A row for each scale, headed by its letters; the column by what the hairline reads.
    const auto tables = heard.Of("table");
    ASSERT_EQ(tables.size(), 1u) << heard.all;
    ASSERT_EQ(tables.front().size(), 4u) << heard.all;
    EXPECT_EQ(tables.front()[1], Text("ReadingsTableName"));
    EXPECT_EQ(tables.front()[2], HeaderLine({"", Text("CursorRowHeader")}));
    EXPECT_EQ(tables.front()[3],
              HeaderLine({"", "L", "K", "A", "B", "CI", "C", "D", "S", "ST", "T"}));
    // The window opens on the rule.
    EXPECT_EQ(FocusRoles(heard), std::vector<std::string>{"slider"}) << heard.all;
}

TEST_F(ScreenReader, HearsTheFoldedRule) {
    ASSERT_NO_FATAL_FAILURE(Listen(FOLDEDRULE_PROGRAM, "Rechenstab mit CF/DF-Skalen"));
    FoldedRuleModel model;
    ExpectTheSliderFollows(model);
    // The rule is all there is to focus.
    EXPECT_EQ(FocusRoles(heard), std::vector<std::string>{"slider"}) << heard.all;
}

TEST_F(ScreenReader, HearsTheSlideRulesLoupeOnlyWhileItIsShown) {
    ExpectTheLoupeOnlyWhileShown(SLIDERULE_PROGRAM, "Rechenstab", false);
}

TEST_F(ScreenReader, HearsTheFoldedRulesLoupeOnlyWhileItIsShown) {
    // foldedrule's button comes on the bar under the strip.
    ExpectTheLoupeOnlyWhileShown(FOLDEDRULE_PROGRAM, "Rechenstab mit CF/DF-Skalen", true);
}

}  // namespace
}  // namespace rechenstab::e2e
