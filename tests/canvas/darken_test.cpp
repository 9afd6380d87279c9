// SPDX-License-Identifier: MIT
#include "canvas/darken.h"
#include "canvas/tint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace rechenstab {
namespace {

// Checks DarkenPixels and TintPixels channel by channel against plain integer formulas, under all
// 256 coverages. Both tests build the same 256-pixel ramp, keep a copy from before the call and
// work out the expected channels from that copy. The first varies the count and mixes coverages
// within a row; the second holds one coverage per row and takes DarkenPixels as the reference for
// black.
std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

std::uint32_t Expected(std::uint32_t channel, std::uint32_t coverage) {
    // Adding 127 rounds to the nearest whole; 255 is odd, so no tie arises. Channel 200 under
    // coverage 128: 25400 + 127 = 25527, divided by 255 gives 100.
    return (channel * (255 - coverage) + 127) / 255;
}

// Every channel value under every coverage, with neighbours of other coverages, so that pixels
// worked out in pairs and the odd one at the end are all checked against plain arithmetic.
TEST(DarkenPixels, EveryChannelUnderEveryCoverageMatchesTheRoundedProduct) {
    for (const std::size_t count :
         {std::size_t{256}, std::size_t{255}, std::size_t{254}, std::size_t{253}}) {
        for (std::uint32_t coverage = 0; coverage < 256; ++coverage) {
            std::array<std::uint32_t, 256> pixels{};
            std::array<std::uint8_t, 256> coverages{};
            for (std::uint32_t c = 0; c < 256; ++c) {
                // 37 is odd, so c * 37 modulo 256 takes each value once: blue covers the full
                // range as red and green do, but in scattered order.
                pixels[c] = 0xFF000000u | (c << 16) | ((255 - c) << 8) | ((c * 37) & 0xFFu);
                // 13 is odd too, so each odd pixel still meets every coverage once as the loop
                // runs.
                coverages[c] = std::uint8_t(c % 2 == 0 ? coverage : (coverage * 13 + c) & 0xFFu);
            }
            const auto before = pixels;
            DarkenPixels(pixels.data(), coverages.data(), count);
            for (std::size_t i = 0; i < 256; ++i) {
                // Pixels from count on are expected as under coverage 0, where Expected returns
                // the channel unchanged, so a write past count fails.
                const std::uint32_t a = i < count ? coverages[i] : 0;
                SCOPED_TRACE(testing::Message() << "pixel " << i << " of " << count << ", coverage "
                                                << a << ", before " << std::hex << before[i]);
                ASSERT_EQ(pixels[i] >> 24, 0xFFu);
                for (const int shift : {16, 8, 0})
                    ASSERT_EQ(Channel(pixels[i], shift), Expected(Channel(before[i], shift), a))
                        << "channel at bit " << shift;
            }
        }
    }
}

// Black through the tint is the darkening; another colour moves each channel toward its own by
// the coverage.
TEST(TintPixels, MovesEachChannelTowardTheColourByTheCoverage) {
    for (const Color color : {kBlack, Color{0xFF0000}, Color{0x1080F0}}) {
        SCOPED_TRACE(testing::Message() << "colour " << std::hex << color);
        for (std::uint32_t coverage = 0; coverage < 256; ++coverage) {
            std::array<std::uint32_t, 256> pixels{};
            const std::array<std::uint8_t, 256> coverages = [&] {
                std::array<std::uint8_t, 256> all{};
                all.fill(std::uint8_t(coverage));
                return all;
            }();
            for (std::uint32_t c = 0; c < 256; ++c)
                pixels[c] = 0xFF000000u | (c << 16) | ((255 - c) << 8) | ((c * 37) & 0xFFu);
            auto darkened = pixels;
            const auto before = pixels;
            TintPixels(pixels.data(), coverages.data(), pixels.size(), color);
            DarkenPixels(darkened.data(), coverages.data(), darkened.size());
            for (std::size_t i = 0; i < 256; ++i) {
                ASSERT_EQ(pixels[i] >> 24, 0xFFu);
                if (color == kBlack) {
                    ASSERT_EQ(pixels[i], darkened[i]) << "pixel " << i << ", coverage " << coverage;
                    continue;
                }
                for (const int shift : {16, 8, 0}) {
                    const std::uint32_t below = Channel(before[i], shift);
                    const std::uint32_t over = Channel(color, shift);
                    // Both products are summed before the one rounding. Green 55 toward 128 at
                    // coverage 100: 8525 + 12800 + 127 = 21452, giving 84.
                    ASSERT_EQ(Channel(pixels[i], shift),
                              (below * (255 - coverage) + over * coverage + 127) / 255)
                        << "pixel " << i << ", coverage " << coverage << ", bit " << shift;
                }
            }
        }
    }
}

}  // namespace
}  // namespace rechenstab
