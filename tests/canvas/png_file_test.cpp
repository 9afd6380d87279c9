#include "canvas/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace rechenstab {
namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / name).string();
}

TEST(PngFile, WrittenPixelsReadBackUnchanged) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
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

TEST(PngFile, FailsWithoutLeavingAFile) {
    const std::string emptyPath = TempPath("canvas_empty.png");
    EXPECT_FALSE(WritePng(Image(0, 4), emptyPath));
    EXPECT_FALSE(std::filesystem::exists(emptyPath));
    EXPECT_FALSE(WritePng(Image(3, 2), TempPath("no_such_folder/canvas.png")));
}

}  // namespace
}  // namespace rechenstab
