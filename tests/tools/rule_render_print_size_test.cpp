// SPDX-License-Identifier: MIT
// --width-mm: a picture so many millimetres wide on paper, at --dpi as the print resolution, with
// the screen's layout drawn finer rather than larger texts; and --least-pen, the lines' least
// width that paper and a web page's shrunk rule both need.

#include <gtest/gtest.h>
#include <png.h>

#include "tests/tools/rule_render_run.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

using RuleRenderPrintSize = RuleRenderRun;

// The PNG's pixels as 8-bit RGBA, empty when it cannot be read.
std::vector<std::uint8_t> PngPixels(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    return pixels;
}

TEST_F(RuleRenderPrintSize, PictureIsAsWideOnPaperAsAsked) {
    struct Case {
        std::vector<std::string> args;
        double millimetres;
        int width, height;
        std::uint32_t perMetre;
    };
    // 180 mm at 300 dpi are 2125,98 pixels; at 600 dpi 4251,97; 50,8 mm at 150 dpi exactly 300.
    const std::vector<Case> cases = {
        {{"--program", "sliderule", "--width-mm", "180"}, 180, 2126, 984, 11811},
        {{"--program", "foldedrule", "--width-mm", "180", "--dpi", "600"}, 180, 4252, 1998, 23622},
        {{"--program", "sliderule", "--size", "600x300", "--width-mm", "50,8", "--dpi", "150"},
         50.8,
         300,
         150,
         5906},
        {{"--solve", "2,3 · 3,4", "--width-mm", "260.5"}, 260.5, 3077, 1425, 11811},
    };
    for (Case c : cases) {
        c.args.insert(c.args.end(), {"--out", png_.string()});
        const std::string shown = c.args[1] + " " + c.args[3];
        const RunResult run = Render(c.args);
        ASSERT_EQ(0, run.exitCode) << shown << "\n" << run.err;
        EXPECT_EQ(std::make_pair(c.width, c.height), PngSize()) << shown;
        ASSERT_EQ(std::optional<std::uint32_t>(c.perMetre), PngPixelsPerMetre()) << shown;
        // What a printer makes of it: within half a pixel of the millimetres asked for.
        const double printedMm = 1000.0 * c.width / double(c.perMetre);
        EXPECT_NEAR(c.millimetres, printedMm, 500.0 / c.perMetre + 0.01) << shown;
    }
}

TEST_F(RuleRenderPrintSize, TextsKeepTheScreensLayoutAndDrawFiner) {
    // 50,8 mm at 96 dpi on a 600-pixel box is the scale 0,32, with one-pixel pens either way:
    // the same picture as --scale 0,32, where --dpi 96 alone would draw it at the box's size.
    const std::vector<std::string> box = {"--program", "sliderule",  "--size",
                                          "600x300",   "--multiply", "2",
                                          "4",         "--out",      png_.string()};
    std::vector<std::string> printed = box;
    printed.insert(printed.end(), {"--width-mm", "50,8", "--dpi", "96"});
    ASSERT_EQ(0, Render(printed).exitCode);
    ASSERT_EQ(std::make_pair(192, 96), PngSize());
    const std::vector<std::uint8_t> atWidth = PngPixels(png_);

    std::vector<std::string> scaled = box;
    scaled.insert(scaled.end(), {"--scale", "0,32"});
    ASSERT_EQ(0, Render(scaled).exitCode);
    ASSERT_FALSE(atWidth.empty());
    EXPECT_TRUE(atWidth == PngPixels(png_)) << "--width-mm drew another picture than --scale";

    std::vector<std::string> largerTexts = box;
    largerTexts.insert(largerTexts.end(), {"--dpi", "150", "--scale", "0,32"});
    ASSERT_EQ(0, Render(largerTexts).exitCode);
    EXPECT_FALSE(atWidth == PngPixels(png_)) << "--dpi did not size the texts";
}

// The width of the grey outline where row `y` first meets it from the left.
int OutlineWidth(const std::vector<std::uint8_t>& rgba, int width, int y) {
    const auto grey = [&](int x) {
        const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return p[0] == 0x80 && p[1] == 0x80 && p[2] == 0x80;
    };
    int x = 0;
    while (x < width && !grey(x))
        ++x;
    int run = 0;
    while (x + run < width && grey(x + run))
        ++run;
    return run;
}

TEST_F(RuleRenderPrintSize, PensAreNoThinnerThanAFifthOfAMillimetre) {
    struct Case {
        std::vector<std::string> args;
        // Device pixels across the D band's left outline, a one-pixel pen on the screen.
        int pen;
    };
    const std::vector<Case> cases = {
        // The scale 1,83 rounds the pen to 2 pixels, 0,17 mm; 0,2 mm at 300 dpi are 2,4 pixels.
        {{"--scale", "1,8265"}, 2},
        {{"--width-mm", "180"}, 3},
        // 0,2 mm at 600 dpi are 4,7 pixels; the scale 3,65 would make 4.
        {{"--width-mm", "180", "--dpi", "600"}, 5},
        // Where the scale alone makes pens wide enough, they stay as it makes them.
        {{"--width-mm", "400", "--dpi", "300"}, 4},
    };
    for (Case c : cases) {
        c.args.insert(c.args.begin(), {"--program", "sliderule", "--out", png_.string()});
        const std::string shown = c.args[3] + " " + c.args[4];
        ASSERT_EQ(0, Render(c.args).exitCode) << shown;
        const int width = PngSize().first;
        const double scale = width / 1164.0;
        EXPECT_EQ(c.pen, OutlineWidth(PngPixels(png_), width, int(200 * scale))) << shown;
    }
}

TEST_F(RuleRenderPrintSize, LeastPenKeepsAShrunkRulesLinesThatWide) {
    struct Case {
        std::vector<std::string> args;
        int pen;
    };
    const std::vector<Case> cases = {
        // A phone's rule: 0,96 device pixels per pixel, three to a CSS pixel.
        {{"--scale", "0,96"}, 1},
        {{"--scale", "0,96", "--least-pen", "3"}, 3},
        // Where the scale alone makes pens wider, they stay as it makes them.
        {{"--scale", "4", "--least-pen", "3"}, 4},
    };
    for (Case c : cases) {
        c.args.insert(c.args.begin(), {"--program", "sliderule", "--out", png_.string()});
        std::string shown;
        for (std::size_t i = 3; i < c.args.size(); ++i)
            shown += c.args[i] + " ";
        ASSERT_EQ(0, Render(c.args).exitCode) << shown;
        const int width = PngSize().first;
        EXPECT_EQ(c.pen, OutlineWidth(PngPixels(png_), width, int(200 * width / 1164.0))) << shown;
    }
    ExpectAllRefused({
        {{"--program", "sliderule", "--least-pen", "0", "--out", png_.string()},
         "bad least pen '0'"},
        {{"--program", "sliderule", "--least-pen", "65", "--out", png_.string()}, "bad least pen"},
        {{"--program", "sliderule", "--least-pen", "2,5", "--out", png_.string()}, "bad least pen"},
        {{"--program", "sliderule", "--width-mm", "180", "--least-pen", "2", "--out",
          png_.string()},
         "leave out --least-pen"},
        {{"--series", "mul", "--least-pen", "2"}, "leave out --least-pen"},
    });
}

TEST_F(RuleRenderPrintSize, RefusesWidthsItCannotDraw) {
    ExpectAllRefused({
        {{"--program", "sliderule", "--width-mm", "0", "--out", png_.string()}, "bad width '0'"},
        {{"--program", "sliderule", "--width-mm", "-5", "--out", png_.string()}, "bad width"},
        {{"--program", "sliderule", "--width-mm", "10001", "--out", png_.string()}, "bad width"},
        {{"--program", "sliderule", "--width-mm", "18 cm", "--out", png_.string()}, "bad width"},
        {{"--program", "sliderule", "--width-mm", "nan", "--out", png_.string()}, "bad width"},
        {{"--program", "sliderule", "--width-mm", "180", "--scale", "2", "--out", png_.string()},
         "leave out --scale"},
        {{"--series", "mul", "--width-mm", "180"}, "leave out --width-mm"},
        // 10 mm at 300 dpi are 118 pixels for 1164: a scale of 0,101.
        {{"--program", "sliderule", "--width-mm", "10", "--out", png_.string()},
         "needs a scale of 0.101, outside 0.25 to 16"},
        {{"--program", "foldedrule", "--width-mm", "2000", "--dpi", "2400", "--out", png_.string()},
         "outside 0.25 to 16"},
        {{"--program", "sliderule", "--width-mm", "1400", "--out", png_.string()},
         "more than 16384 on a side"},
        {{"--program", "sliderule", "--size", "0x100", "--width-mm", "180", "--out", png_.string()},
         "each 1 to 16384"},
    });
}

}  // namespace
}  // namespace rechenstab
