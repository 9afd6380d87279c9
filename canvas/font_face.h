// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// FreeType's face record, kept out of this header so that users need no FreeType headers.
struct FT_FaceRec_;

namespace rechenstab {

// The character cell above and below the baseline, in pixels.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
};

// An anti-aliased glyph: `coverage` holds width * height values 0 .. 255, row by row; its
// top-left pixel lies `left` pixels right of the pen and `top` pixels above the baseline.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

// Larger ems are refused: their glyph bitmaps would run to many megabytes each.
constexpr int kLargestFontPixels = 2048;

// One font file opened with FreeType; glyphs are rendered once per pixel size and code point.
class FontFace {
public:
    FontFace(FT_FaceRec_* face, std::string file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& File() const { return file_; }
    // Windows' cell: the OS/2 table's win ascent and descent scaled to the em and rounded, or
    // FreeType's ascender and descender for faces without that table.
    // Empty for a size outside 1 .. kLargestFontPixels.
    CellMetrics Cell(int pixelSize);
    // The reference stays valid as long as the face. A glyph the face cannot render, or one at
    // a size outside 1 .. kLargestFontPixels, is empty.
    const GlyphBitmap& Glyph(int pixelSize, char32_t codePoint);

private:
    CellMetrics Measure(int pixelSize) const;

    FT_FaceRec_* face_;
    std::string file_;
    std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
    std::unordered_map<int, CellMetrics> cells_;
};

// The face LocateFontFile finds for `family`, or the closest one the system has; none when there
// is no usable font at all. Looked up once per family for the whole process.
FontFace* FindFontFace(std::string_view family);

}  // namespace rechenstab
