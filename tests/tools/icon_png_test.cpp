// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ui/app.h"

namespace {

namespace fs = std::filesystem;

// Runs the ICON_PNG program as a child process and judges the PNG files it leaves behind. Written
// has Run make one picture in the test's own directory and loads it; the tests compare it with the
// window icon, with points of the star's geometry or with a star painted by the toolkit. The last
// test looks at exit codes instead. The directory must exist before Run is called, since error
// output is redirected into it.
class IconPng : public testing::Test {
protected:
    // The process id and the test's name keep tests running at the same time out of each other's
    // directories.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("icon_png_test_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The shell splits args at spaces, so one string carries several arguments or none, and paths
    // in it must need no quoting.
    int Run(const std::string& args) const {
        const std::string command =
            std::string(ICON_PNG) + " " + args + " 2>" + (dir_ / "err").string();
        const int status = std::system(command.c_str());
        // std::system gives a wait status, from which the exit code has to be unpacked. The -1 for
        // an abnormal end matches no code the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // EXPECT, because ASSERT cannot stand in a function that returns a value. Without a readable
    // file the image is null, and the callers' checks on size or coverage stop the test.
    QImage Written(int size) const {
        const fs::path png = dir_ / ("icon" + std::to_string(size) + ".png");
        EXPECT_EQ(0, Run(std::to_string(size) + " " + png.string())) << size;
        return QImage(QString::fromStdString(png.string()));
    }

    fs::path dir_;
};

// The share of the square the star covers, soft rim pixels counted by their opacity.
double Coverage(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).alphaF();
    }
    return sum / (image.width() * image.height());
}

int SoftPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.pixelColor(x, y).alpha();
            count += alpha > 0 && alpha < 255;
        }
    }
    return count;
}

TEST_F(IconPng, SixtyFourIsTheWindowIconPixelForPixel) {
    const QImage written = Written(64);
    const QImage shown = rechenstab::ui::ProgramIconImage();
    ASSERT_EQ(QSize(64, 64), written.size());
    ASSERT_TRUE(written.hasAlphaChannel());
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            differing += written.pixel(x, y) != shown.pixel(x, y);
    }
    EXPECT_EQ(0, differing);
}

TEST_F(IconPng, LargerSizesAreTheSameStarDrawnSharp) {
    const QImage small = Written(64);
    const double smallCover = Coverage(small);
    // The rim may grow by less than 2 * unit: 4 times at 128 and 8 times at 256. Repeating the
    // pixels of the 64 picture would give 4 and 16 times, so it fails at both sizes.
    const int smallEdge = SoftPixels(small);
    // Without this floor, empty pictures would pass as having equal coverage.
    ASSERT_GT(smallCover, 0.2);
    for (int size : {128, 256}) {
        const QImage icon = Written(size);
        ASSERT_EQ(QSize(size, size), icon.size());
        const double unit = size / 64.0;
        // Takes places on the 64 grid: at size 256 the unit is 4, so (32, 34) reads pixel (128,
        // 136).
        auto at = [&](double x, double y) { return icon.pixelColor(int(x * unit), int(y * unit)); };
        const QColor middle = at(32, 34);
        EXPECT_EQ(255, middle.alpha()) << size;
        EXPECT_EQ(QColor(0xFF, 0x8C, 0x00).rgb(), middle.rgb()) << size;
        for (double corner : {0.5, 63.0}) {
            EXPECT_EQ(0, at(corner, corner).alpha()) << size;
            EXPECT_EQ(0, at(63.0 - corner, corner).alpha()) << size;
        }
        // Five points filled, the five gaps between them clear.
        for (int i = 0; i < 5; ++i) {
            // Minus a quarter turn points up, as y grows downwards. Radius 22 lies between the
            // inner corners at 13 and the tips at 31, so it is inside the star towards a tip and
            // outside towards a gap.
            const double tip = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            const double gap = tip + std::numbers::pi / 5;
            EXPECT_EQ(255, at(32 + 22 * std::cos(tip), 34 + 22 * std::sin(tip)).alpha())
                << size << " tip " << i;
            EXPECT_EQ(0, at(32 + 22 * std::cos(gap), 34 + 22 * std::sin(gap)).alpha())
                << size << " gap " << i;
        }
        // The same share of the square is covered ...
        EXPECT_NEAR(smallCover, Coverage(icon), 0.005) << size;
        // ... and the soft rim grows with the outline's length, not its area, as it does when
        // drawn at size; a blown-up 64 would grow it with the area.
        EXPECT_LT(SoftPixels(icon), 2 * unit * smallEdge) << size;
    }
}

// The star as the toolkit's antialiased painter draws it: the picture the icon has always been.
QImage ToolkitStar(int size) {
    const double scale = size / 64.0;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainterPath star;
    // The centre sits 2 units below the middle: (32, 34) at 64, (96, 102) at 192.
    const QPointF centre(size / 2.0, size / 2.0 + 2 * scale);
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? 31.0 : 13.0) * scale;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xB3, 0x4D, 0x00), 2 * scale));
    painter.setBrush(QColor(0xFF, 0x8C, 0x00));
    painter.drawPath(star);
    return image;
}

TEST_F(IconPng, IsThePictureTheToolkitDrewAtEverySize) {
    for (int size : {64, 192, 512}) {
        const QImage ours = Written(size);
        const QImage toolkit = ToolkitStar(size);
        ASSERT_EQ(toolkit.size(), ours.size()) << size;
        double alphaDifference = 0;
        int farApart = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor a = ours.pixelColor(x, y);
                const QColor b = toolkit.pixelColor(x, y);
                alphaDifference += std::abs(a.alpha() - b.alpha());
                // Only rim pixels may differ, and only by a part of their coverage.
                const int apart =
                    std::max({std::abs(a.alpha() - b.alpha()),
                              a.alpha() && b.alpha() ? std::abs(a.red() - b.red()) : 0,
                              a.alpha() && b.alpha() ? std::abs(a.green() - b.green()) : 0});
                // Colour counts only where both pixels are visible, and blue not at all: fill and
                // outline have none.
                farApart += apart > 64;
            }
        }
        const double meanDifference = alphaDifference / (size * size) / 255;
        EXPECT_LT(meanDifference, 0.002) << size;
        // The limit grows with the outline, not the area: 8 pixels at 64, 24 at 192, 64 at 512.
        EXPECT_LT(farApart, size / 8) << size;
        std::printf("%d: mean alpha difference %.5f, %d pixels more than 64 apart\n", size,
                    meanDifference, farApart);
    }
}

TEST_F(IconPng, RefusesBadArgumentsWithoutWritingAFile) {
    const fs::path png = dir_ / "icon.png";
    const std::string out = png.string();
    // Too few arguments, a size that is no number, too small or followed by a letter, and one
    // argument too many.
    for (const std::string& args : std::vector<std::string>{
             "", "64", "sixty-four " + out, "8 " + out, "64x " + out, "64 " + out + " extra"}) {
        EXPECT_EQ(2, Run(args)) << args;
        EXPECT_FALSE(fs::exists(png)) << args;
    }
    // Well-formed arguments with a target that cannot be written give 1, not 2.
    EXPECT_EQ(1, Run("64 " + (dir_ / "no-such-dir" / "icon.png").string()));
}

}  // namespace
