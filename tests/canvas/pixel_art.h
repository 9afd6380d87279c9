// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/image.h"

namespace rechenstab::test {

// Colours with a character each in pixel art: '.' white, '#' black, 'o' the fill colour the
// tests use, '-' a background that no drawing produces on its own.
constexpr Color kFill = 0x3366CC;
constexpr Color kBackground = 0xC8E6A0;

// Rows joined by line breaks, so that a failing comparison shows a picture.
std::string Art(std::initializer_list<std::string_view> rows);
// A colour without a character shows as '?'.
std::string ArtOf(const Image& image);
Image ImageFromArt(std::initializer_list<std::string_view> rows);

// The pixels reachable from (x, y) through horizontal and vertical steps that avoid `wall`;
// true at [y * width + x]. Kept independent of Canvas::FloodFill so that it can judge it.
std::vector<bool> Reachable(const Image& image, int x, int y, Color wall);

}  // namespace rechenstab::test
