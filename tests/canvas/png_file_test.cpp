// SPDX-License-Identifier: MIT
#include "canvas/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace rechenstab {
namespace {

// Writes small images with WritePng and reads them back through libpng directly, so that the
// writer is judged by a separate reader. Pixels come back through libpng's simplified interface,
// the resolution through ReadPhys. The tests use different names in the temporary folder, so they
// do not overwrite each other's files.
std::string TempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / name).string();
}

TEST(PngFile, WrittenPixelsReadBackUnchanged) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The channels vary differently with x and y, so swapped axes or channels show. At (4,
            // 2) they are 240, 75 and 41, the last being 297 wrapped to a byte.
            image.Row(y)[x] = 0xFF000000u | Rgb(std::uint8_t(x * 60), std::uint8_t(255 - y * 90),
                                                std::uint8_t(x * y * 37 + 1));
        }
    }
    const std::string path = TempPath("canvas_round_trip.png");
    ASSERT_TRUE(WritePng(image, path));

    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str())) << read.message;
    ASSERT_EQ(read.width, 5u);
    ASSERT_EQ(read.height, 3u);
    // The format must be set before PNG_IMAGE_SIZE is used, which derives the buffer size from it:
    // 5 * 3 * 3 = 45 bytes.
    read.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, bytes.data(), 0, nullptr)) << read.message;
    std::remove(path.c_str());

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const png_byte* rgb = bytes.data() + (y * 5 + x) * 3;
            EXPECT_EQ(Rgb(rgb[0], rgb[1], rgb[2]), image.Pixel(x, y)) << x << "," << y;
        }
    }
}

// The pHYs chunk as libpng reads it back: x and y pixels per unit and the unit; none without
// the chunk.
std::optional<std::tuple<png_uint_32, png_uint_32, int>> ReadPhys(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened looks like a missing chunk, so callers first assert that
    // writing succeeded.
    if (!file)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::optional<std::tuple<png_uint_32, png_uint_32, int>> phys;
    // A libpng error jumps back here with a nonzero value, which skips the reading, leaves phys
    // empty and still reaches the cleanup.
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_uint_32 x = 0, y = 0;
        int unit = 0;
        if (png_get_pHYs(png, info, &x, &y, &unit))
            phys = std::make_tuple(x, y, unit);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return phys;
}

TEST(PngFile, RecordsThePrintResolutionInPixelsPerMetre) {
    struct Case {
        double pixelsPerInch;
        png_uint_32 perMetre;
    };
    // ppi / 0,0254 m, to the nearest whole: 3779,5; 11811,02; 2834,6; 944,9; 1511811,02.
    for (const Case& c :
         {Case{96, 3780}, Case{300, 11811}, Case{72, 2835}, Case{24, 945}, Case{38400, 1511811}}) {
        const std::string path = TempPath("canvas_phys.png");
        ASSERT_TRUE(WritePng(Image(2, 2), path, c.pixelsPerInch));
        EXPECT_EQ(std::make_tuple(c.perMetre, c.perMetre, int(PNG_RESOLUTION_METER)),
                  ReadPhys(path))
            << c.pixelsPerInch;
        std::remove(path.c_str());
    }
}

TEST(PngFile, WritesNoResolutionWithoutOne) {
    const std::string path = TempPath("canvas_no_phys.png");
    // Zero and negative values both mean that no resolution is recorded.
    for (const double none : {0.0, -96.0}) {
        ASSERT_TRUE(WritePng(Image(2, 2), path, none));
        EXPECT_EQ(std::nullopt, ReadPhys(path)) << none;
    }
    ASSERT_TRUE(WritePng(Image(2, 2), path));
    EXPECT_EQ(std::nullopt, ReadPhys(path));
    std::remove(path.c_str());
}

TEST(PngFile, FailsWithoutLeavingAFile) {
    const std::string emptyPath = TempPath("canvas_empty.png");
    // PNG has no images of zero width, so this call must fail because of the image, whereas the
    // last one fails because of the missing folder.
    EXPECT_FALSE(WritePng(Image(0, 4), emptyPath));
    EXPECT_FALSE(std::filesystem::exists(emptyPath));
    EXPECT_FALSE(WritePng(Image(3, 2), TempPath("no_such_folder/canvas.png")));
}

}  // namespace
}  // namespace rechenstab
