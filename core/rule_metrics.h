// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rechenstab {

// A band at offset a spans x = a + kBodyLeft .. a + RuleLength + kBodyLeft - 1, with its left
// index at a + kLeftIndex and its right index at a + RuleLength.
constexpr int kBodyLeft = 20;
constexpr int kLeftIndex = 40;
// The hairline stands this far right of CursorX.
constexpr int kHairlineFromCursor = 60;
// Where activation puts the cursor: the hairline at x = 210.
constexpr std::int32_t kStartCursorX = 150;

// One decade of a logarithmic band, ten units of a linear one.
constexpr std::int64_t ScaleLengthOf(std::int64_t ruleLength) {
    return ruleLength - 40;
}

// Rows y with Top < y < Bottom.
struct RowStrip {
    std::int64_t Top;
    std::int64_t Bottom;
    bool Contains(std::int64_t y) const { return Top < y && y < Bottom; }
};

// How a rule shares its paint box's height among its bands: the box less SpareRows, in Bands
// equal band heights.
struct BandDivision {
    int Bands = 4;
    int SpareRows = 60;
};

// The sizes every scene, drag rule and reading derives from a paint box W x H, in pixels.
struct RuleMetrics {
    RuleMetrics(int width, int height, BandDivision division = {})
        : Width(width),
          Height(height),
          RuleLength(std::int64_t{width} - 40),
          ScaleLength(ScaleLengthOf(RuleLength)),
          BandHeight((std::int64_t{height} - division.SpareRows) / division.Bands),
          HalfHeight(height / 2) {}

    int Width;
    int Height;
    std::int64_t RuleLength;
    std::int64_t ScaleLength;
    // Truncated toward zero: zero or negative on a box lower than 64 pixels.
    std::int64_t BandHeight;
    std::int64_t HalfHeight;

    // The cursor's travel keeps the hairline between D's indices, x = 40 .. RuleLength.
    std::int64_t CursorXMin() const { return kLeftIndex - kHairlineFromCursor; }
    std::int64_t CursorXMax() const { return RuleLength - kHairlineFromCursor; }
    // How far a slide set from outside a drag may stand from flush, either way: one scale
    // length, as far as the lower copy continues it. None on a box too narrow for a scale.
    std::int64_t SlideReach() const { return ScaleLength > 0 ? ScaleLength : 0; }
};

}  // namespace rechenstab
