// SPDX-License-Identifier: MIT
// --scale: the picture's device size, the limit on it, the print resolution the PNG records,
// and readings that stay in logical pixels.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

namespace fs = std::filesystem;

using RuleRenderScale = RuleRenderRun;

// Runs rule-render with one --scale after another and judges it from outside, by exit code,
// printed report and the header of the PNG at `png_`. The argument lists leave out --out; each
// loop adds it to its own copy of the case, because the scratch path exists only once the fixture
// has set up. The accepted sizes and the refused ones meet at the same limits, a side of 16384
// pixels and a scale from 0.25 to 16, so moving a limit means changing both tables.
TEST_F(RuleRenderScale, PictureIsTheBoxTimesTheScaleRoundedHalfToEven) {
    struct Case {
        std::vector<std::string> args;
        int width, height;
    };
    // The odd sizes at scale 1.5 pin the rounding of exact halves: 333 x 101 gives 499.5 and
    // 151.5, which go up to 500 and 152, while 331 x 99 gives 496.5 and 148.5, which go down to
    // 496 and 148. Rounding halves up would give 497 and 149. The two rows with a side of 1024 end
    // exactly on the largest side, 16384.
    const std::vector<Case> cases = {
        // 1164 x 539 and 911 x 428 at their layouts.
        {{"--program", "sliderule", "--scale", "3,125"}, 3638, 1684},
        {{"--program", "foldedrule", "--scale", "2"}, 1822, 856},
        {{"--program", "sliderule", "--size", "600x300", "--scale", "0.25"}, 150, 75},
        {{"--program", "sliderule", "--size", "333x101", "--scale", "1,5"}, 500, 152},
        {{"--program", "foldedrule", "--size", "331x99", "--scale", "1.5"}, 496, 148},
        {{"--program", "sliderule", "--size", "1024x1", "--scale", "16"}, 16384, 16},
        {{"--program", "foldedrule", "--size", "1x1024", "--scale", "16"}, 16, 16384},
    };
    for (Case c : cases) {
        c.args.insert(c.args.end(), {"--out", png_.string()});
        const RunResult run = Render(c.args);
        ASSERT_EQ(0, run.exitCode) << c.args[1] << " " << c.args.back() << "\n" << run.err;
        EXPECT_EQ(std::make_pair(c.width, c.height), PngSize()) << c.args[1] << " " << c.args[3];
    }
}

TEST_F(RuleRenderScale, RefusesAPictureLargerThanTheLimitOrAScaleOutOfRange) {
    // Either side alone can break the limit: 1025 x 16 is 16400, and 1164 x 14.1 is about 16412. A
    // size already at 16384 leaves no room even for 1.0001. The last rows are not about the
    // picture: 0.24 and 16.01 lie just outside the range, and exponents, words, trailing letters
    // and an empty value are not numbers here.
    const std::vector<std::vector<std::string>> cases = {
        {"--program", "sliderule", "--scale", "16"},
        {"--program", "sliderule", "--scale", "14,1"},
        {"--program", "sliderule", "--size", "1025x1", "--scale", "16"},
        {"--program", "foldedrule", "--size", "1x1025", "--scale", "16"},
        {"--program", "foldedrule", "--size", "16384x1", "--scale", "1,0001"},
        {"--program", "sliderule", "--size", "16384x16384", "--scale", "2", "--multiply", "2", "4"},
        {"--program", "sliderule", "--scale", "0,24"},
        {"--program", "sliderule", "--scale", "16.01"},
        {"--program", "sliderule", "--scale", "0"},
        {"--program", "sliderule", "--scale", "-2"},
        {"--program", "sliderule", "--scale", "2x"},
        {"--program", "sliderule", "--scale", "1e1"},
        {"--program", "sliderule", "--scale", "nan"},
        {"--program", "sliderule", "--scale", ""},
    };
    for (std::vector<std::string> args : cases) {
        // The path has to go in before `shown` is built, since a case without --size has only four
        // arguments and args[5] would lie past its end.
        args.insert(args.end(), {"--out", png_.string()});
        const std::string shown = args[1] + " " + args[3] + " " + args[5];
        ExpectRefused(Render(args), shown);
    }
    // Runs the first case again for its wording: the message must give the size that was asked
    // for, 1164 x 16 by 539 x 16.
    const RunResult tooLarge =
        Render({"--program", "sliderule", "--scale", "16", "--out", png_.string()});
    EXPECT_NE(std::string::npos, tooLarge.err.find("18624x8624")) << tooLarge.err;
}

// Scale and --dpi multiply before the conversion to metres, so --scale 3,125 at the default 96 and
// a plain --dpi 300 both record 11811. Comparing optionals makes a PNG without the chunk fail as a
// mismatch.
TEST_F(RuleRenderScale, PngRecordsTheDpiTimesTheScaleInPixelsPerMetre) {
    struct Case {
        std::vector<std::string> args;
        std::uint32_t perMetre;
    };
    // 96 / 0,0254 = 3779,5; 300 / 0,0254 = 11811,0; 240 / 0,0254 = 9448,8; 24 / 0,0254 = 944,9.
    const std::vector<Case> cases = {
        {{"--program", "sliderule"}, 3780},
        {{"--program", "sliderule", "--scale", "3,125"}, 11811},
        {{"--program", "foldedrule", "--dpi", "300"}, 11811},
        {{"--program", "foldedrule", "--dpi", "120", "--scale", "2"}, 9449},
        {{"--program", "sliderule", "--size", "200x100", "--scale", "0,25"}, 945},
    };
    for (Case c : cases) {
        c.args.insert(c.args.end(), {"--out", png_.string()});
        const RunResult run = Render(c.args);
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ(std::optional<std::uint32_t>(c.perMetre), PngPixelsPerMetre()) << c.args.back();
    }
}

// The unscaled run is the yardstick: the whole report, state line and readings, must come out byte
// for byte the same at each scale, whether smaller or larger and with comma or point.
TEST_F(RuleRenderScale, ReportStaysInLogicalPixels) {
    const std::vector<std::string> args = {"--program", "sliderule", "--multiply", "2",
                                           "4",         "--out",     png_.string()};
    const RunResult plain = Render(args);
    ASSERT_EQ(0, plain.exitCode) << plain.err;
    for (const char* scale : {"0,5", "2", "3.125"}) {
        std::vector<std::string> scaled = args;
        scaled.insert(scaled.end(), {"--scale", scale});
        const RunResult run = Render(scaled);
        ASSERT_EQ(0, run.exitCode) << scale << "\n" << run.err;
        EXPECT_EQ(plain.out, run.out) << scale;
    }
}

}  // namespace
}  // namespace rechenstab
