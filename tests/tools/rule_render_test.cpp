// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

using RuleRender = RuleRenderRun;

// Without options the picture takes the size of the rule's own layout, and the report opens with
// slide 0 and cursor 150, the start values that the replayed events further down count from.
TEST_F(RuleRender, DefaultsGiveTheLayoutSizeAndStartState) {
    struct Case {
        std::string program;
        int width, height;
    };
    for (const Case& c : {Case{"sliderule", 1164, 539}, Case{"foldedrule", 911, 428}}) {
        const RunResult run = Render({"--program", c.program, "--out", png_.string()});
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ(std::make_pair(c.width, c.height), PngSize()) << c.program;
        // Searching backwards from position 0 can match at the very start only, so this tests how
        // the output begins. The line break in the pattern keeps "cursor 1500" from passing.
        EXPECT_EQ(0u, run.out.rfind("slide 0 cursor 150\n", 0)) << run.out;
        // Removes the picture so that the second program cannot pass on the file left by the
        // first.
        fs::remove(png_);
    }
}

// The options are given together in one run, so one that disturbs another shows up as well.
TEST_F(RuleRender, SizeAndStateOptions) {
    const RunResult run =
        Render({"--program", "sliderule", "--size", "600x300", "--slide", "-40", "--cursor", "77",
                "--mode", "linear", "--dpi", "120", "--out", png_.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ(std::make_pair(600, 300), PngSize());
    EXPECT_EQ(0u, run.out.rfind("slide -40 cursor 77\n", 0)) << run.out;
    // The linear mode labels its row with "Null", where the default mode prints "obere Einheit".
    EXPECT_NE(std::string::npos, run.out.find("obere Null")) << run.out;
}

TEST_F(RuleRender, SliderulePrintsTheGridRowsAndTaskLine) {
    const RunResult run = Render({"--program", "sliderule", "--out", png_.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    std::vector<std::string> lines;
    std::string line;
    // A line is stored when its line break arrives, so text left over without one would not be
    // counted.
    for (char c : run.out) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Has to stop the test on a wrong count, because the lines are indexed below.
    ASSERT_EQ(6u, lines.size()) << run.out;
    // The header opens with a tab because the column of row labels has no heading.
    EXPECT_EQ("\tobere Skale\tuntere Skale", lines[1]);
    EXPECT_EQ(0u, lines[2].rfind("obere Einheit\t", 0)) << lines[2];
    EXPECT_EQ(0u, lines[4].rfind("Läufer\t", 0)) << lines[4];
}

// Runs start from slide 0 and cursor 150, and the state in the report shows the sum of the
// replayed events.
TEST_F(RuleRender, ReplaysKeysAndShiftDrags) {
    struct Case {
        const char* program;
        const char* events;
        const char* state;
    };
    // In the first row Right moves the cursor by 1 to 151, Shift+Right by 10 to 161, and Ctrl
    // turns the last key into a step of the slide, to −1. In the row with Up and PageUp the cursor
    // goes 151, 161, 160 and the slide −10, −9. Shift and Ctrl may come in either order. End puts
    // the cursor at 1064, which is the width of 1164 less 100.
    const Case cases[] = {
        {"sliderule", "key Right; key Shift+Right; key Ctrl+Left", "slide -1 cursor 161"},
        {"sliderule", "key Shift+Ctrl+Right; key Ctrl+Shift+Right", "slide 20 cursor 150"},
        {"sliderule", "key End", "slide 0 cursor 1064"},
        {"sliderule", "key Up; key PageUp; key Down; key Ctrl+PageDown; key Ctrl+Up",
         "slide -9 cursor 160"},
        {"foldedrule", "key Shift+PageDown; key Shift+Ctrl+Down", "slide -10 cursor 140"},
        {"foldedrule", "key End; key Home; key Shift+Left", "slide 0 cursor -20"},
        // 100 pixels with Shift move the slide 10, the release without it 10 more.
        {"sliderule", "down 300 80; move 400 80 shift; up 410 80", "slide 20 cursor 150"},
        {"sliderule", "down 300 80; move 400 80 shift; up 405 80 shift", "slide 10 cursor 150"},
        // Keys during a drag do nothing.
        {"foldedrule", "down 212 10; key End; move 262 10", "slide 0 cursor 200"},
    };
    for (const Case& c : cases) {
        const RunResult run =
            Render({"--program", c.program, "--events", c.events, "--out", png_.string()});
        ASSERT_EQ(0, run.exitCode) << c.events << ": " << run.err;
        // The added line break makes the whole state line count, so "cursor 16" could not pass for
        // 161.
        EXPECT_EQ(0u, run.out.rfind(std::string(c.state) + "\n", 0)) << c.events << ": " << run.out;
    }
}

// PNG holds no picture without pixels: a box or a scale that leaves none is refused before
// anything is drawn, rather than reported as drawn.
TEST_F(RuleRender, PicturesWithoutPixelsAreRefused) {
    // The last two rows use sizes that are allowed in themselves and vanish only through the
    // scale: 300x1 at 0.4 gives 120 by 0.4, and the fraction is dropped to leave 120x0.
    ExpectAllRefused({
        {{"--program", "sliderule", "--size", "0x0", "--out", png_.string()}, "each 1 to 16384"},
        {{"--program", "foldedrule", "--size", "0x100", "--out", png_.string()}, "each 1 to"},
        {{"--program", "sliderule", "--size", "100x0", "--out", png_.string()}, "each 1 to"},
        {{"--program", "sliderule", "--size", "1x1", "--scale", "0.25", "--out", png_.string()},
         "a picture of 0x0 device pixels is too small to draw"},
        {{"--program", "foldedrule", "--size", "300x1", "--scale", "0.4", "--out", png_.string()},
         "a picture of 120x0 device pixels is too small to draw"},
    });
}

// Where the task tests look at wording, this one pins the general contract of a refusal: exit code
// 2, one line of error text, an empty standard output and no picture.
TEST_F(RuleRender, BadArgumentsExitWithTwoAndWriteNothing) {
    const std::string out = png_.string();
    // Several values sit one step past a limit: 2147483648 and -2147483649 just leave the range of
    // a 32-bit int, and 16385 the largest side. The events show how strict the reader is: shift is
    // refused after down though move and up take it, key names are case-sensitive, and a modifier
    // may not be repeated. The last three rows lack an output, lack a program, or carry a stray
    // word.
    const std::vector<std::vector<std::string>> cases = {
        {"--program", "sliderule", "--out", out, "--frobnicate", "1"},
        {"--program", "sliderule", "--out", out, "--slide"},
        {"--program", "sliderule", "--out", out, "--slide", "2147483648"},
        {"--program", "sliderule", "--out", out, "--cursor", "-2147483649"},
        {"--program", "sliderule", "--out", out, "--slide", "12abc"},
        {"--program", "sliderule", "--out", out, "--size", "-1x10"},
        {"--program", "sliderule", "--out", out, "--size", "16385x10"},
        {"--program", "sliderule", "--out", out, "--size", "100"},
        {"--program", "slipstick", "--out", out},
        {"--program", "sliderule", "--out", out, "--mode", "cubic"},
        {"--program", "sliderule", "--out", out, "--dpi", "0"},
        {"--program", "sliderule", "--out", out, "--events", "down 1"},
        {"--program", "sliderule", "--out", out, "--events", "drag 1 2"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2 3"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2;; up 1 2"},
        {"--program", "sliderule", "--out", out, "--events", "move 1 99999999999"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2 shift"},
        {"--program", "sliderule", "--out", out, "--events", "move 1 2 ctrl"},
        {"--program", "sliderule", "--out", out, "--events", "up 1 2 shift shift"},
        {"--program", "sliderule", "--out", out, "--events", "key"},
        {"--program", "sliderule", "--out", out, "--events", "key Insert"},
        {"--program", "sliderule", "--out", out, "--events", "key pageup"},
        {"--program", "sliderule", "--out", out, "--events", "key Alt+Left"},
        {"--program", "sliderule", "--out", out, "--events", "key Shift+Shift+Left"},
        {"--program", "sliderule", "--out", out, "--events", "key left"},
        {"--program", "sliderule", "--out", out, "--events", "key Left 3"},
        {"--program", "sliderule"},
        {"--out", out},
        {"stray", "--program", "sliderule", "--out", out},
    };
    for (const std::vector<std::string>& args : cases) {
        // Collects the arguments for the messages, which would otherwise not tell the rows apart.
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        const RunResult run = Render(args);
        EXPECT_EQ(2, run.exitCode) << shown;
        // Depends on png_ not existing beforehand. A file written by one row would make the rows
        // after it fail too, so the first failure is the one to look at.
        EXPECT_FALSE(fs::exists(png_)) << shown;
        EXPECT_EQ("", run.out) << shown;
        // An empty text would make size() - 1 below wrap around, so the test ends here instead.
        ASSERT_FALSE(run.err.empty()) << shown;
        // If the first line break is also the last character, the text is exactly one line.
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "one line: " << run.err;
    }
}

}  // namespace
}  // namespace rechenstab
