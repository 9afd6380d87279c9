// SPDX-License-Identifier: MIT
#include "canvas/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    EXPECT_EQ(WritePng(Image(0, 4), emptyPath).error, "the image is empty");
    EXPECT_FALSE(std::filesystem::exists(emptyPath));
    EXPECT_EQ(WritePng(Image(3, 2), TempPath("no_such_folder/canvas.png")).error,
              "No such file or directory");
}

namespace fs = std::filesystem;

// A folder of its own per test, so that what a write leaves beside its file can be listed.
class PngFileInFolder : public testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::path(testing::TempDir()) /
            ("png_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

// A device that takes no byte: the error says so, and the link that led there stays, as does the
// device; no half-written file is left beside the link.
TEST_F(PngFileInFolder, AFailedWriteRemovesNothingThatStoodAtThePath) {
    ASSERT_TRUE(fs::exists("/dev/full"));
    const fs::path link = dir_ / "full.png";
    fs::create_symlink("/dev/full", link);
    EXPECT_EQ(WritePng(Image(40, 30), link.string()).error, "No space left on device");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "/dev/full");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(Names(), std::vector<std::string>{"full.png"});
}

// A file replaced whole keeps its permissions; a write through a link replaces the file linked
// to and leaves the link a link.
TEST_F(PngFileInFolder, AReplacedFileKeepsItsModeAndItsLink) {
    const fs::path file = dir_ / "rule.png";
    const fs::path link = dir_ / "link.png";
    { std::ofstream(file) << "old"; }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("rule.png", link);
    ASSERT_TRUE(WritePng(Image(4, 3), link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(file).substr(1, 3), "PNG");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.png", "rule.png"}));
}

// A new file gets the mode any program's new file gets: what the umask leaves of rw-rw-rw-,
// not the temporary file's owner-only one.
TEST_F(PngFileInFolder, ANewFileGetsTheUmasksMode) {
    const mode_t mask = umask(027);
    const fs::path file = dir_ / "new.png";
    const PngWritten written = WritePng(Image(4, 3), file.string());
    umask(mask);
    ASSERT_TRUE(written) << written.error;
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A folder at the path is not a file to replace, nor one to remove.
TEST_F(PngFileInFolder, AFolderAtThePathIsLeftAsItIs) {
    const fs::path folder = dir_ / "rule.png";
    fs::create_directory(folder);
    EXPECT_EQ(WritePng(Image(4, 3), folder.string()).error, "Is a directory");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Names(), std::vector<std::string>{"rule.png"});
}

}  // namespace
}  // namespace rechenstab
