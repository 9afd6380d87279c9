// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "canvas/device_scale.h"
#include "core/extended.h"
#include "foldedrule/scene.h"
#include "sliderule/memory_grid.h"
#include "sliderule/scene.h"
#include "tests/support/picture_fingerprint.h"

namespace rechenstab {
namespace {

enum class Rule { Slide, SlideLinear, Folded };

std::uint64_t Digest(Rule rule, int width, int height, double scale, std::int32_t slide,
                     std::int32_t cursor) {
    Image image(ToDevicePixels(width, scale), ToDevicePixels(height, scale));
    FingerprintCanvas canvas(image, width, height, scale);
    const DragState drag{slide, cursor};
    if (rule == Rule::Folded) {
        PaintFoldedRuleScene(canvas, drag);
    } else {
        MemoryReadingsGrid readings;
        PaintSlideRuleScene(canvas, drag,
                            rule == Rule::SlideLinear ? ScaleMode::Linear : ScaleMode::Logarithmic,
                            readings);
    }
    return canvas.Digest(image);
}

struct Picture {
    Rule rule;
    int width, height;
    double scale;
    std::int32_t slide, cursor;
    std::uint64_t digest;
};

// Digests of the scenes as the bands were drawn before their scales became Scale values, at the
// sizes the other picture tests use: both programs' layout sizes, small and narrow boxes, boxes
// too low or too narrow for a fold, hostile positions and device scales. The tick positions
// were pinned with x87 arithmetic, as extended.h tells.
TEST(BandPictures, ScenesDrawTheRecordedPictures) {
    if (!kExtendedIsX87)
        GTEST_SKIP() << "recorded with a 64-bit significand";
    const std::vector<Picture> pictures = {
        {Rule::Slide, 1164, 539, 1.0, 0, 150, 0xd79497fd2bf9b999ull},
        {Rule::Slide, 1164, 539, 1.0, 326, 959, 0x18fbc243086128b1ull},
        {Rule::SlideLinear, 1164, 539, 1.0, 325, 739, 0x59e10165316b2213ull},
        {Rule::Slide, 1164, 539, 1.0, 120, 600, 0xb363dbdecb242375ull},
        {Rule::Slide, 1164, 539, 1.0, 0, 1064, 0x15bc2bb0f16bf4efull},
        {Rule::Slide, 1164, 684, 1.0, 0, 150, 0x59a69349670f7ca5ull},
        {Rule::SlideLinear, 1164, 684, 1.0, 0, 150, 0xa6e9c57992f833bdull},
        {Rule::Slide, 600, 300, 1.0, -77, -20, 0x7c8e6ebe43c9978aull},
        {Rule::SlideLinear, 601, 301, 1.0, 500, 480, 0x029c7b3192e0ce5bull},
        {Rule::Slide, 81, 63, 1.0, 5, 150, 0x2de0d17162c89068ull},
        {Rule::Slide, 80, 64, 1.0, -5, -20, 0xfefa2dee3b311da9ull},
        {Rule::Slide, 300, 200, 1.0, 2147483647, -2147483647 - 1, 0xf66407f70187b732ull},
        {Rule::Slide, 1164, 539, 2.0, 326, 959, 0x8512f0a3fa925569ull},
        {Rule::SlideLinear, 1164, 539, 1.5, 325, 739, 0x1e5b86c29ac0277aull},
        {Rule::Folded, 911, 428, 1.0, 0, 150, 0x3bc33f364d4b9c06ull},
        {Rule::Folded, 911, 428, 1.0, 100, 700, 0xa0b014726fb55458ull},
        {Rule::Folded, 80, 428, 1.0, -30, 150, 0x59f20e5ea1ff49b9ull},
        {Rule::Folded, 79, 428, 1.0, 0, 150, 0xc7e76f2bd0285ab5ull},
        {Rule::Folded, 81, 428, 1.0, 0, 150, 0xfe583f204bf56511ull},
        {Rule::Folded, 60, 428, 1.0, 0, 150, 0x2dc6a70908a42d50ull},
        {Rule::Folded, 1500, 397, 1.0, 413, 1450, 0xa1af3e13dc0ee2e0ull},
        {Rule::Folded, 300, 10, 1.0, 2147483647, -2147483647 - 1, 0xef51ddd14ad398b1ull},
        {Rule::Folded, 911, 428, 2.0, 100, 700, 0x0fa0df22164b3401ull},
        {Rule::Folded, 911, 428, 1.25, 0, 150, 0x3e1649d8fe0ad341ull},
    };
    for (const Picture& p : pictures)
        EXPECT_EQ(p.digest, Digest(p.rule, p.width, p.height, p.scale, p.slide, p.cursor))
            << int(p.rule) << " " << p.width << " x " << p.height << " at " << p.scale << ", slide "
            << p.slide << ", cursor " << p.cursor;
}

// Every seventh width from 90 to 1600, so that each scale length's own roundings of ticks
// and fold shifts are drawn, in one digest per rule and kind.
TEST(BandPictures, ASweepOfWidthsDrawsTheRecordedPictures) {
    if (!kExtendedIsX87)
        GTEST_SKIP() << "recorded with a 64-bit significand";
    struct Sweep {
        Rule rule;
        std::uint64_t digest;
    };
    const Sweep sweeps[] = {
        {Rule::Slide, 0xb96baf4624f8012eull},
        {Rule::SlideLinear, 0x240d3e8d1724e440ull},
        {Rule::Folded, 0xfe15a5524b812dd1ull},
    };
    for (const Sweep& sweep : sweeps) {
        std::uint64_t total = 14695981039346656037ull;
        for (int w = 90; w <= 1600; w += 7) {
            const std::uint64_t d = Digest(sweep.rule, w, 200 + w % 300, 1, w / 3, w / 2);
            for (int b = 0; b < 8; ++b) {
                total ^= (d >> (8 * b)) & 0xFF;
                total *= 1099511628211ull;
            }
        }
        EXPECT_EQ(sweep.digest, total) << int(sweep.rule);
    }
}

}  // namespace
}  // namespace rechenstab
