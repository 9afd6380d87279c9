// SPDX-License-Identifier: MIT
// --ticks on the school rules: every numbered tick where the scale's own formula puts its value,
// with the number its value has, and every tick listed drawn in the picture.

#include <gtest/gtest.h>
#include <png.h>

#include "tests/tools/rule_render_run.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

using RuleRenderTicks = RuleRenderRun;

using std::log10;

// Where a value stands, as a fraction of the scale length from the left index; angles in
// decimal degrees.
long double Degrees(long double v) {
    // The sine and tangent take radians, so 90 degrees become π/2.
    return v * std::numbers::pi_v<long double> / 180;
}

// A result of 0 means the left index and 1 the right one. The value 2 stands at 0.301 on D and,
// since CI runs backwards, at 0.699 there. On S, 30 degrees have the sine 0.5 and stand at
// log10(5), also 0.699. On LL3, e stands at 0 because its natural logarithm is 1. A scale that
// gains numbered ticks needs an entry here, or the test stops at it.
const std::map<std::string, std::function<long double(long double)>> kPositions = {
    {"C", [](long double v) { return log10(v); }},
    {"D", [](long double v) { return log10(v); }},
    {"CI", [](long double v) { return 1 - log10(v); }},
    {"A", [](long double v) { return log10(v) / 2; }},
    {"B", [](long double v) { return log10(v) / 2; }},
    {"K", [](long double v) { return log10(v) / 3; }},
    {"L", [](long double v) { return v; }},
    {"S", [](long double v) { return log10(10 * std::sin(Degrees(v))); }},
    {"T", [](long double v) { return log10(10 * std::tan(Degrees(v))); }},
    {"ST", [](long double v) { return log10(100 * Degrees(v)); }},
    {"P", [](long double v) { return log10(10 * std::sqrt(1 - v * v)); }},
    {"LL1", [](long double v) { return log10(100 * std::log(v)); }},
    {"LL2", [](long double v) { return log10(10 * std::log(v)); }},
    {"LL3", [](long double v) { return log10(std::log(v)); }},
};

// Mirrors one line of the --ticks listing, with the fields in the order they are printed.
struct Tick {
    std::string scale;
    long double value;
    int x;
    // The rows from top to bottom include both ends, which Shows relies on when counting.
    int top;
    int bottom;
    // Stays empty for a tick without a number.
    std::string text;
};

// The lines after the report that have a tick's five fields.
std::vector<Tick> ListedTicks(const std::string& out) {
    std::vector<Tick> ticks;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Tick tick;
        // The state line is skipped by this test: "slide 0 cursor 150" yields a name and a value,
        // but "cursor" is no integer for x.
        if (!(fields >> tick.scale >> tick.value >> tick.x >> tick.top >> tick.bottom))
            continue;
        // Left unchecked on purpose of the format: a missing text fails the read and leaves the
        // field empty. One word is read, so a text is taken up to the first blank.
        fields >> tick.text;
        ticks.push_back(tick);
    }
    return ticks;
}

// A picture that could not be read has empty rgb, and the test asserts on that before it looks at
// pixels.
struct Picture {
    int width = 0;
    std::vector<std::uint8_t> rgb;

    std::uint32_t At(int x, int y) const {
        // Rows follow one another without padding, three bytes to a pixel. At width 1200 the pixel
        // (5, 2) starts at (2 · 1200 + 5) · 3 = 7215. The coordinates must lie inside the picture,
        // as they are used unchecked.
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        // Packs the channels as 0xRRGGBB, so a colour can be compared with a plain hexadecimal
        // literal.
        return std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

Picture ReadPicture(const std::filesystem::path& path) {
    png_image image{};
    // libpng's simplified interface needs the version set and the rest of the structure zeroed
    // before the first call.
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return picture;
    // Reading the header fills in the image's own format. It is replaced here, before the size is
    // computed, because PNG_IMAGE_SIZE depends on it and At expects three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows. Clearing the buffer on failure turns a
    // half-read picture into the empty one the caller tests for.
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr))
        picture.rgb.clear();
    return picture;
}

// At least half its rows in the ticks' maroon: texts and lines may cross a tick, not hide it.
bool Shows(const Picture& picture, const Tick& tick) {
    // Only the single column at x is looked at, in the exact colour 0x800000, so a smoothed or
    // shifted tick would not count.
    int maroon = 0;
    for (int y = tick.top; y <= tick.bottom; ++y)
        maroon += picture.At(tick.x, y) == 0x800000;
    // Doubling avoids a division that would round: of five rows three must match, since 2 · 2 = 4
    // is less than 5.
    return 2 * maroon >= tick.bottom - tick.top + 1;
}

// "1,5" as 1.5 and its last decimal's place; false for a text that is no number, as "e".
bool ReadNumber(const std::string& text, long double& value, long double& place) {
    std::string digits = text;
    const std::size_t comma = digits.find(',');
    place = 1;
    if (comma != std::string::npos) {
        // Counts the digits after the comma: "1,5" has one and gives 0.1, "1,25" has two and gives
        // 0.01. Without a comma the place stays 1.
        place = std::pow(10.0L, -static_cast<long double>(digits.size() - comma - 1));
        digits[comma] = '.';
    }
    std::istringstream in(digits);
    // The number must use up the whole text, so digits followed by anything else are rejected.
    return bool(in >> value) && in.peek() == EOF;
}

// Runs each rule at three sizes and checks the listing twice over, against the picture's pixels
// and against the formulas in kPositions.
TEST_F(RuleRenderTicks, NumberedTicksStandWhereTheirScalesPutTheirValuesAndAreDrawn) {
    struct Case {
        std::vector<std::string> rule;
        int width, height;
    };
    const std::vector<std::vector<std::string>> rules = {
        {"--system", "rietz"},
        {"--system", "darmstadt"},
        {"--system", "darmstadt", "--turn"},
    };
    std::vector<Case> cases;
    for (const auto& rule : rules) {
        // Sizes with other proportions bring other roundings of the tick positions.
        for (const auto& [w, h] : {std::pair{1200, 500}, {911, 428}, {2000, 900}})
            cases.push_back({rule, w, h});
    }
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        // The second argument is the system's name, and a third one can only be --turn.
        const std::string shown = c.rule[1] + (c.rule.size() > 2 ? " turned " : " ") + size;
        SCOPED_TRACE(shown);
        // The scales leave 40 pixels free on either side, so a width of 1200 gives a scale length
        // of 1120.
        const long double s = c.width - 80;
        // The cursor's frame covers what lies under it: once at either end of its travel, each
        // tick lies clear of it once.
        std::vector<Tick> listed;
        std::vector<Picture> pictures;
        for (const int cursor : {-20, c.width - 100}) {
            std::vector<std::string> args = {"--program", "schoolrule", "--size",
                                             size,        "--cursor",   std::to_string(cursor),
                                             "--ticks",   "--out",      png_.string()};
            args.insert(args.end(), c.rule.begin(), c.rule.end());
            const RunResult run = Render(args);
            ASSERT_EQ(0, run.exitCode) << run.err;
            // Replaced on each pass, so the second run's list is compared with both pictures. This
            // holds as long as the tick positions do not depend on the cursor.
            listed = ListedTicks(run.out);
            pictures.push_back(ReadPicture(png_));
            ASSERT_FALSE(pictures.back().rgb.empty());
        }
        // Keeps an empty or badly parsed listing from passing, since the loop below would then
        // check nothing.
        ASSERT_GT(listed.size(), 2000u);
        int numbered = 0;
        std::map<std::string, int> numberedOn;
        for (const Tick& tick : listed) {
            SCOPED_TRACE(tick.scale + " " + std::to_string(double(tick.value)) + " " + tick.text);
            // Either picture will do, because a tick hidden by the cursor in one is clear of it in
            // the other.
            EXPECT_TRUE(Shows(pictures[0], tick) || Shows(pictures[1], tick))
                << "at x " << tick.x << ", rows " << tick.top << " … " << tick.bottom;
            // Ticks without a text are tested for being drawn and not for their position.
            if (tick.text.empty())
                continue;
            ++numbered;
            ++numberedOn[tick.scale];
            // Comes before at(), which would throw for an unknown scale.
            ASSERT_TRUE(kPositions.contains(tick.scale));
            // For the value 2 on D at width 1200 this gives 40 + 0.30103 · 1120 = 377.15, so the
            // tick belongs in column 377.
            const long double x = 40 + kPositions.at(tick.scale)(tick.value) * s;
            // Rounding to a whole pixel can move a tick by half a pixel at most.
            EXPECT_LE(std::fabs(double(x - tick.x)), 0.5) << "formula's x " << double(x);
            long double written = 0, place = 1;
            // A number may be rounded to its last printed decimal: "1,5" fits values from 1.45 to
            // 1.55. Texts such as π or e are not numbers and skip this test.
            if (ReadNumber(tick.text, written, place))
                EXPECT_LE(std::fabs(double(written - tick.value)), double(place) / 2);
        }
        EXPECT_GT(numbered, 100);
        // Every scale of the side shown is numbered.
        EXPECT_EQ(numberedOn.size(), 10u);
    }
}

// Looks at the turned side of one system and picks the ticks whose text is one of four marks.
TEST_F(RuleRenderTicks, GaugeMarksAndIndexLettersAreListedWithTheirTexts) {
    const RunResult run = Render({"--program", "schoolrule", "--system", "darmstadt", "--turn",
                                  "--ticks", "--out", png_.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    std::map<std::string, std::vector<long double>> marked;
    for (const Tick& tick : ListedTicks(run.out)) {
        // Keyed by scale and text together, since π and e each stand on two scales.
        if (tick.text == "π" || tick.text == "c" || tick.text == "c₁" || tick.text == "e")
            marked[tick.scale + " " + tick.text].push_back(tick.value);
    }
    const long double pi = std::numbers::pi_v<long double>;
    const long double e = std::numbers::e_v<long double>;
    // The square root of 4/π is about 1.128 and that of 40/π about 3.568, so both fall within the
    // 1 to 10 of D.
    const std::map<std::string, long double> expected = {
        {"A π", pi},  {"D π", pi}, {"D c", std::sqrt(4 / pi)}, {"D c₁", std::sqrt(40 / pi)},
        {"LL2 e", e}, {"LL3 e", e}};
    for (const auto& [mark, value] : expected) {
        // Looking up a missing mark adds an empty list, so it is reported as a count of 0, and a
        // mark listed twice fails as well. The assertion also guards the access to the first
        // element.
        ASSERT_EQ(marked[mark].size(), 1u) << mark;
        // The tolerance is far finer than a pixel, so the listing has to print the values with
        // enough digits.
        EXPECT_NEAR(double(marked[mark][0]), double(value), 1e-9) << mark;
    }
}

}  // namespace
}  // namespace rechenstab
