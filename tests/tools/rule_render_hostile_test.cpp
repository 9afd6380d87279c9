// SPDX-License-Identifier: MIT
// rule-render under hostile input: degenerate and large pictures, slide and cursor at the ends
// of an int, thousands of mouse events at extreme coordinates and malformed arguments. Each run
// must end by itself with the right exit code, and nothing it prints may be a non-number.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

// Printed numbers that are no numbers: what printf and friends write for NaN and infinities,
// and the sign FormatNumber writes for an infinity.
bool ShowsNonNumber(const std::string& text) {
    // Lower-casing first lets one search find "NaN" and "nan" alike. The search is for substrings,
    // so a report with an ordinary word such as "info" would be flagged too.
    std::string lower = text;
    // The cast to unsigned char is needed because tolower is undefined for negative values, and
    // the bytes of a UTF-8 infinity sign are negative where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos ||
           lower.find("\u221E") != std::string::npos;
}

// Joins the arguments for failure messages. Each is cut to 60 bytes, as an event script of
// thousands of events would bury the message.
std::string Shown(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        if (!text.empty())
            text += ' ';
        text.append(arg, 0, 60);
    }
    return text;
}

class RuleRenderHostile : public RuleRenderRun {
protected:
    // A finished run: exit 0, the PNG written at the size asked for, and a report without
    // non-numbers. Returns the report's slide and cursor.
    std::pair<std::int64_t, std::int64_t> ExpectRendered(const std::vector<std::string>& args,
                                                         int width, int height,
                                                         const RunResult& run) const {
        const std::string shown = Shown(args);
        EXPECT_EQ(0, run.exitCode) << shown << "\n" << run.err;
        EXPECT_EQ(std::make_pair(width, height), PngSize()) << shown;
        EXPECT_EQ("", run.err) << shown;
        EXPECT_FALSE(ShowsNonNumber(run.out)) << shown << "\n" << run.out;
        std::istringstream report(run.out);
        std::string slideWord, cursorWord;
        std::int64_t slide = 0, cursor = 0;
        EXPECT_TRUE(report >> slideWord >> slide >> cursorWord >> cursor && slideWord == "slide" &&
                    cursorWord == "cursor")
            << shown << "\n"
            << run.out;
        return {slide, cursor};
    }
};

// Kept in 64 bits to match the coordinates and reported values they are mixed with, which also
// leaves room for arithmetic beyond int.
constexpr std::int64_t kMax = INT_MAX;
constexpr std::int64_t kMin = INT_MIN;

// One program and mode to run the size test with. The pointers refer to string literals, so they
// stay valid until the tests run.
struct Look {
    const char* program;
    const char* mode;
};

// RuleRenderHostile supplies Render and the checks, WithParamInterface supplies GetParam.
class DegenerateSizes : public RuleRenderHostile, public testing::WithParamInterface<Look> {};

TEST_P(DegenerateSizes, AndLargeOnesWithSlideAndCursorAtTheEndsOfAnInt) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{1, 1}, {79, 63}, {80, 64}, {3000, 2000}, {16384, 1}, {1, 16384}};
    struct Start {
        std::int64_t slide, cursor;
    };
    const Start starts[] = {{0, 150}, {kMax, kMax}, {kMin, kMin}, {-kMax, kMax}, {kMax, kMin}};
    const Look look = GetParam();
    for (const Size& size : sizes) {
        for (const Start& start : starts) {
            // The large picture costs most; the small ones go through every extreme.
            if (size.width * size.height >= 1000000 && start.slide != 0 && start.slide != kMax)
                continue;
            const std::vector<std::string> args = {
                "--program", look.program,
                "--mode",    look.mode,
                "--size",    std::to_string(size.width) + "x" + std::to_string(size.height),
                "--slide",   std::to_string(start.slide),
                "--cursor",  std::to_string(start.cursor),
                "--out",     png_.string()};
            const RunResult run = Render(args);
            const auto [slide, cursor] = ExpectRendered(args, size.width, size.height, run);
            // Without mouse events the start state is what is reported.
            EXPECT_EQ(start.slide, slide) << Shown(args);
            EXPECT_EQ(start.cursor, cursor) << Shown(args);
            if (std::string(look.program) == "sliderule") {
                EXPECT_EQ(6, std::count(run.out.begin(), run.out.end(), '\n')) << run.out;
            }
        }
    }
}

// The folded rule has no linear entry because that combination is refused, as the
// malformed-argument cases below expect.
INSTANTIATE_TEST_SUITE_P(RuleRenderHostile, DegenerateSizes,
                         testing::Values(Look{"sliderule", "log"}, Look{"sliderule", "linear"},
                                         Look{"foldedrule", "log"}),
                         [](const testing::TestParamInfo<Look>& info) {
                             // Gives names such as sliderule_log. A test name may hold only
                             // letters, digits and underscores and must be unique within the
                             // suite.
                             return std::string(info.param.program) + "_" + info.param.mode;
                         });

// 1 and 2400 are the ends of the accepted range; 2401 is among the malformed arguments below. Each
// is tried on a tiny and on an ordinary picture, for both programs.
TEST_F(RuleRenderHostile, TextsAtTheSmallestAndLargestDpi) {
    for (const char* program : {"sliderule", "foldedrule"}) {
        for (const char* dpi : {"1", "2400"}) {
            for (const char* size : {"80x64", "1164x539"}) {
                const std::vector<std::string> args = {
                    "--program", program, "--dpi", dpi, "--size", size, "--out", png_.string()};
                const RunResult run = Render(args);
                // stoi stops at the first character that is no digit, so "1164x539" gives 1164
                // here, and the part after the x gives 539.
                const int width = std::stoi(size);
                const int height =
                    std::stoi(std::string(size).substr(std::string(size).find('x') + 1));
                ExpectRendered(args, width, height, run);
            }
        }
    }
}

// Thousands of presses, moves and releases, many far outside the picture or at the ends of an
// int, from a fixed seed.
std::string HostileScript(std::uint64_t seed, int count, int width, int height) {
    // The generator is freshly seeded on each call, so within one build the same arguments give
    // the same script. The standard leaves the algorithm of uniform_int_distribution open, so
    // another library may produce a different one.
    std::mt19937_64 random(seed);
    auto between = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    // Of six equally likely draws, two give a point inside the picture, one a point up to 60
    // pixels around it, one a point up to a million away, and two a value at or next to an end of
    // int, or -1 or 0.
    auto coordinate = [&](int extent) -> std::int64_t {
        switch (between(0, 5)) {
            case 0:
            case 1:
                // For an extent of 0 the upper bound would be -1, and a distribution whose low end
                // exceeds its high end is undefined; max makes the range 0 to 0.
                return between(0, std::max(extent - 1, 0));
            case 2:
                return between(-60, extent + 60);
            case 3:
                return between(-1000000, 1000000);
            default: {
                const std::int64_t ends[] = {kMin, kMin + 1, -1, 0, kMax - 1, kMax};
                return ends[between(0, 5)];
            }
        }
    };
    // "move" stands twice, so that about half of the events are moves.
    const char* kinds[] = {"down", "move", "move", "up"};
    std::string script;
    for (int i = 0; i < count; ++i) {
        script += kinds[between(0, 3)];
        script +=
            ' ' + std::to_string(coordinate(width)) + ' ' + std::to_string(coordinate(height));
        // Each event, the last included, ends in a separator, so callers can append another event
        // directly.
        script += "; ";
    }
    return script;
}

// One picture and cursor start for the long scripts, with the outcome to expect of the first
// press.
struct ScriptCase {
    const char* program;
    int width, height;
    // Where the cursor starts. Where the box is large enough to show it, outside the range a
    // drag keeps it in, so that it can only end in that range by being dragged.
    std::int64_t cursor;
    // Whether the first press takes hold of the cursor. It decides which of the final positions
    // the test demands.
    bool grabbed;
    // Differs from case to case, so each picture meets its own sequence of events.
    std::uint64_t seed;
};

class LongScripts : public RuleRenderHostile, public testing::WithParamInterface<ScriptCase> {};

// Runs one long script three ways: twice unchanged, to compare the runs, and then with its drag
// ended, to see that later moves have no effect.
TEST_P(LongScripts, ThousandsOfEventsAtExtremeCoordinates) {
    const ScriptCase c = GetParam();
    // The press lands on the cursor frame's yellow, 12 rows down at the cursor's own x, so that
    // the random events after it start with the cursor held.
    const std::string script = "down " + std::to_string(c.cursor) + " 12; " +
                               HostileScript(c.seed, 3000, c.width, c.height);
    const std::vector<std::string> args = {
        "--program", c.program,
        "--size",    std::to_string(c.width) + "x" + std::to_string(c.height),
        "--cursor",  std::to_string(c.cursor),
        "--events",  script,
        "--out",     png_.string()};
    const RunResult run = Render(args);
    const auto [slide, cursor] = ExpectRendered(args, c.width, c.height, run);
    (void)slide;
    // The drag range is -20 to width - 100. For a width of 640 that is -20 to 540, and the start
    // at 600 lies outside it, so passing proves that the cursor was dragged. At 80 both bounds are
    // -20; at 79 the upper one is -21, below the lower.
    if (c.grabbed && c.width >= 80) {
        EXPECT_GE(cursor, -20);
        EXPECT_LE(cursor, c.width - 100);
    } else if (c.grabbed) {
        // No room between the indices: the upper bound wins.
        EXPECT_EQ(cursor, c.width - 100);
    } else {
        // Here the cursor starts at an end of int beside an empty or one-pixel picture. The press
        // must miss it, and the 3000 events after it must leave it where it was.
        EXPECT_EQ(cursor, c.cursor);
    }
    // Has to be read now, since the next Render deletes the file.
    const std::string firstPng = ReadFile(png_);

    // The same run again gives the same report and picture.
    const RunResult repeated = Render(args);
    EXPECT_EQ(run.out, repeated.out);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary contents of both
    // files.
    EXPECT_TRUE(ReadFile(png_) == firstPng) << "the picture differs between two runs";

    // Once every drag has been ended, moves and releases anywhere change nothing.
    std::vector<std::string> ended = args;
    // Index 7 is the value after "--events" in args, so a change to the order of that list has to
    // be followed here. The script already ends in a separator, and "up 5 5" releases whatever is
    // still held.
    ended[7] = script + "up 5 5";
    const RunResult endedRun = Render(ended);
    ASSERT_EQ(0, endedRun.exitCode) << endedRun.err;
    const std::string endedPng = ReadFile(png_);
    // No press is among the added events, so they have nothing to drag, however far out they
    // point.
    ended[7] += "; move -2147483648 3; up 2147483647 -1; move 1000000 1000000";
    const RunResult after = Render(ended);
    ASSERT_EQ(0, after.exitCode) << after.err;
    EXPECT_EQ(endedRun.out, after.out);
    EXPECT_TRUE(ReadFile(png_) == endedPng) << "the picture changed";
}

INSTANTIATE_TEST_SUITE_P(RuleRenderHostile, LongScripts,
                         testing::Values(ScriptCase{"sliderule", 640, 300, 600, true, 7},
                                         ScriptCase{"sliderule", 79, 63, 10, true, 8},
                                         ScriptCase{"sliderule", 80, 64, 10, true, 9},
                                         ScriptCase{"sliderule", 1, 1, kMin, false, 10},
                                         ScriptCase{"foldedrule", 520, 260, 480, true, 11},
                                         ScriptCase{"foldedrule", 79, 63, 10, true, 12},
                                         ScriptCase{"foldedrule", 120, 100, 60, true, 13},
                                         ScriptCase{"foldedrule", 1, 1, kMax, false, 14}),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.program) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(RuleRenderHostile, MalformedArgumentsAreRejectedWithOneLine) {
    const std::string out = png_.string();
    const std::vector<std::vector<std::string>> cases = {
        {"--program", "sliderule", "--out", out, "--size", "0x"},
        {"--program", "sliderule", "--out", out, "--size", "x0"},
        {"--program", "sliderule", "--out", out, "--size", "1x1x1"},
        {"--program", "sliderule", "--out", out, "--size", "+5x5"},
        {"--program", "sliderule", "--out", out, "--size", " 5x5"},
        {"--program", "sliderule", "--out", out, "--size", "2147483648x1"},
        {"--program", "sliderule", "--out", out, "--size", "5X5"},
        {"--program", "sliderule", "--out", out, "--slide", ""},
        {"--program", "sliderule", "--out", out, "--slide", "-"},
        {"--program", "sliderule", "--out", out, "--slide", "0x10"},
        {"--program", "sliderule", "--out", out, "--slide", "1e3"},
        {"--program", "sliderule", "--out", out, "--slide", "99999999999999999999999"},
        {"--program", "sliderule", "--out", out, "--cursor", "-2147483649"},
        {"--program", "sliderule", "--out", out, "--cursor", "nan"},
        {"--program", "sliderule", "--out", out, "--dpi", "2401"},
        {"--program", "sliderule", "--out", out, "--dpi", "-96"},
        {"--program", "sliderule", "--out", out, "--events", "down 2147483648 0"},
        {"--program", "sliderule", "--out", out, "--events", "up 0 -2147483649"},
        {"--program", "sliderule", "--out", out, "--events", "down 1.5 2"},
        {"--program", "sliderule", "--out", out, "--events", "DOWN 1 2"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2\nup 3 4"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2; " + std::string(5000, 'x')},
        {"--program", "foldedrule", "--mode", "linear", "--out", out},
        {"--program", "slide\nrule", "--out", out},
        {"--program", "sliderule", "--mode", "log\r\nlinear", "--out", out},
        {"--program", "sliderule", "--out", out, "--size", "\xff\xfe"},
        {"--program", "sliderule", "--out", out, "--slide\n", "1"},
        {"--program", "sliderule", "--out", out, "--events", "down 1 2;\n;up 1 2"},
        // rule-render starts no toolkit, so the toolkit's options are no options of its own.
        {"--program", "sliderule", "--out", out, "-platform", "nonsense"},
        {"--program", "sliderule", "--out", ""},
        {"--program"},
        {},
    };
    for (const std::vector<std::string>& args : cases) {
        const std::string shown = Shown(args);
        ExpectRefused(Render(args), shown);
    }
}

TEST_F(RuleRenderHostile, ControlCharactersOfAnArgumentAreQuotedAsEscapes) {
    // The string holds a real line feed, a byte of value 1 and a carriage return. The message has
    // to spell them as \n, \x01 and \r, between single quotes.
    const RunResult run = Render({"--program", "slide\nrule\x01\r", "--out", png_.string()});
    EXPECT_EQ(2, run.exitCode);
    EXPECT_NE(std::string::npos, run.err.find("'slide\\nrule\\x01\\r'")) << run.err;
}

TEST_F(RuleRenderHostile, AnUnwritableOutputFailsWithOneAndNoReport) {
    // Two ways for opening the file to fail: the first target is itself a directory, the second
    // lies in a directory that does not exist.
    for (const fs::path& target : {dir_, dir_ / "missing" / "rule.png"}) {
        const RunResult run =
            Render({"--program", "sliderule", "--size", "100x80", "--out", target.string()});
        // Exit code 1 is for arguments that were fine but could not be carried out; refused
        // arguments give 2.
        EXPECT_EQ(1, run.exitCode) << target << "\n" << run.err;
        EXPECT_EQ("", run.out);
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "not one line: " << run.err;
    }
}

// An option given twice is refused, not decided by whichever came last.
TEST_F(RuleRenderHostile, AnOptionGivenTwiceIsRefused) {
    const std::string out = png_.string();
    const std::vector<std::string> picture = {"--program", "sliderule", "--out", out};
    auto with = [&](std::vector<std::string> base, const std::vector<std::string>& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    ExpectAllRefused({
        {{"--program", "sliderule", "--program", "foldedrule", "--out", out},
         "--program is given twice"},
        {{"--program", "sliderule", "--out", out, "--out", out + "2"}, "--out is given twice"},
        {with(picture, {"--size", "300x200", "--size=300x200"}), "--size is given twice"},
        {with(picture, {"--slide", "1", "--slide", "2"}), "--slide is given twice"},
        {with(picture, {"--cursor", "1", "--cursor", "1"}), "--cursor is given twice"},
        {with(picture, {"--mode", "linear", "--mode", "log"}), "--mode is given twice"},
        {with(picture, {"--dpi", "96", "--dpi", "120"}), "--dpi is given twice"},
        {with(picture, {"--scale", "2", "--scale", "1"}), "--scale is given twice"},
        {with(picture, {"--width-mm", "100", "--width-mm", "120"}), "--width-mm is given twice"},
        {with(picture, {"--events", "down 1 1", "--events", "up 1 1"}), "--events is given twice"},
        {with(picture, {"--add", "1", "2", "--add", "3", "4"}), "--add is given twice"},
        {{"--solve", "2 * 3", "--solve", "2 * 4", "--out", out}, "--solve is given twice"},
        {{"--check", "2 * 3", "--check", "2 * 4", "--answer", "6"}, "--check is given twice"},
        {{"--check", "2 * 3", "--answer", "6", "--answer", "7"}, "--answer is given twice"},
        {{"--series", "mul", "--series", "add"}, "--series is given twice"},
        {{"--series", "mul", "--level", "1", "--level", "2"}, "--level is given twice"},
        {{"--series", "mul", "--seed", "1", "--seed", "1"}, "--seed is given twice"},
        {{"--series", "mul", "--count", "3", "--count", "4"}, "--count is given twice"},
    });
}

// A write that fails, here for a file-size limit as on a full disk, leaves the file that stood
// at the path as it was and nothing beside it; the line says why.
TEST_F(RuleRenderHostile, AFailedWriteKeepsTheFileThatWasThere) {
    const fs::path kept = dir_ / "kept.png";
    { std::ofstream(kept) << "the picture of yesterday"; }
    const RunResult run = Render({"--program", "sliderule", "--out", kept.string()},
                                 {.env = {}, .fileSizeLimit = 4096, .memoryLimit = {}});
    EXPECT_EQ(1, run.exitCode) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_EQ("rule-render: cannot write '" + kept.string() + "': File too large\n", run.err);
    EXPECT_EQ("the picture of yesterday", ReadFile(kept));
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"err", "kept.png", "out"}), names);

    // Without the limit the same run replaces it whole.
    const RunResult written = Render({"--program", "sliderule", "--out", kept.string()});
    EXPECT_EQ(0, written.exitCode) << written.err;
    EXPECT_EQ("PNG", ReadFile(kept).substr(1, 3));
}

// A picture the memory cannot hold is one line and exit 1, not an abort in the allocator; a
// smaller one under the same limit is drawn.
TEST_F(RuleRenderHostile, APictureTheMemoryCannotHoldIsOneLineAndExitOne) {
#ifdef RECHENSTAB_SANITIZED
    GTEST_SKIP() << "a sanitized build cannot run under a memory limit";
#endif
    const Setting tight{.env = {}, .fileSizeLimit = {}, .memoryLimit = 600L << 20};
    const RunResult huge =
        Render({"--program", "sliderule", "--size", "16384x16384", "--out", png_.string()}, tight);
    EXPECT_EQ(1, huge.exitCode) << huge.err;
    EXPECT_EQ("rule-render: not enough memory for a picture of 16384x16384 device pixels\n",
              huge.err);
    EXPECT_EQ("", huge.out);
    EXPECT_FALSE(fs::exists(png_));
    const RunResult small =
        Render({"--program", "sliderule", "--size", "2000x1000", "--out", png_.string()}, tight);
    EXPECT_EQ(0, small.exitCode) << small.err;
    EXPECT_EQ(std::make_pair(2000, 1000), PngSize());
}

// A device at the path, reached through a link: the write fails, the link and the device stay.
TEST_F(RuleRenderHostile, AFullDeviceIsNeverRemoved) {
    ASSERT_TRUE(fs::is_character_file("/dev/full"));
    const fs::path link = dir_ / "full.png";
    fs::create_symlink("/dev/full", link);
    const RunResult run = Render({"--program", "foldedrule", "--out", link.string()});
    EXPECT_EQ(1, run.exitCode) << run.err;
    EXPECT_EQ("rule-render: cannot write '" + link.string() + "': No space left on device\n",
              run.err);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Standard output redirected to a file is written to where it stands, the report after the
// picture, not replaced by a new file that the report never reaches.
TEST_F(RuleRenderHostile, StandardOutputInAFileTakesThePictureAndTheReport) {
    const RunResult run =
        Render({"--program", "foldedrule", "--size", "100x80", "--out", "/dev/stdout"});
    EXPECT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ(0u, run.out.rfind("\x89PNG", 0));
    const std::string report = "slide 0 cursor 150\n";
    ASSERT_GT(run.out.size(), report.size());
    EXPECT_EQ(run.out.substr(run.out.size() - report.size()), report);
}

// The name in the error is the one given, with what a terminal would act on written as escapes.
TEST_F(RuleRenderHostile, AnUnwritableNameIsQuotedSafely) {
    const std::string name = (dir_ / "missing" / "a\nb\x1b[2J\xff.png").string();
    const RunResult run = Render({"--program", "sliderule", "--out", name});
    EXPECT_EQ(1, run.exitCode) << run.err;
    EXPECT_EQ("rule-render: cannot write '" + (dir_ / "missing").string() +
                  "/a\\nb\\x1b[2J\\xff.png': No such file or directory\n",
              run.err);
}

// Without any font the rule's numbers cannot be drawn: say so instead of drawing a rule
// without them.
TEST_F(RuleRenderHostile, NoFontIsOneLineAndExitOne) {
    const fs::path config = dir_ / "fonts.conf";
    { std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"; }
    const Setting noFonts{
        .env = {"FONTCONFIG_FILE=" + config.string()}, .fileSizeLimit = {}, .memoryLimit = {}};
    for (const char* program : {"sliderule", "foldedrule"}) {
        const RunResult run = Render({"--program", program, "--out", png_.string()}, noFonts);
        EXPECT_EQ(1, run.exitCode) << program << "\n" << run.err;
        EXPECT_FALSE(fs::exists(png_)) << program;
        EXPECT_EQ("", run.out) << program;
        EXPECT_EQ(0u, run.err.rfind("rule-render: no font found", 0)) << run.err;
        EXPECT_EQ(run.err.size() - 1, run.err.find('\n')) << "not one line: " << run.err;
    }
    // A check draws nothing, so it needs no font.
    const std::vector<std::string> check = {"--check", "2 * 3", "--slide", "250", "--answer", "6"};
    const RunResult withFonts = Render(check);
    const RunResult without = Render(check, noFonts);
    EXPECT_EQ(0, without.exitCode) << without.err;
    EXPECT_EQ(withFonts.out, without.out);
}

}  // namespace
}  // namespace rechenstab
