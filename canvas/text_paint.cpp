#include "canvas/text_paint.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "canvas/span_fill.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rechenstab {

namespace {

// Black laid over `pixel` with the given coverage: each channel c becomes
// (c * (255 - coverage) + 127) / 255, rounded down. Red and blue are worked out side by side in
// one word; y / 255 is exactly (y + 1 + (y >> 8)) >> 8 in this range. No coverage keeps c.
std::uint32_t Darken(std::uint32_t pixel, std::uint32_t coverage) {
    const std::uint32_t keep = 255 - coverage;
    const std::uint32_t redBlue = (pixel & 0x00FF00FFu) * keep + 0x007F007Fu;
    const std::uint32_t green = ((pixel >> 8) & 0xFFu) * keep + 0x7Fu;
    const std::uint32_t scaledRedBlue =
        ((redBlue + 0x00010001u + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    const std::uint32_t scaledGreen = (green + 1 + (green >> 8)) >> 8;
    return 0xFF000000u | scaledRedBlue | (scaledGreen << 8);
}

#ifdef __SSE2__
// Darken for two neighbouring pixels at once, each channel in a 16-bit lane: text is most of the
// per-pixel arithmetic of a paint.
void DarkenPair(std::uint32_t* pixels, const std::uint8_t* coverage) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(pair)), zero);
    const __m128i keep = _mm_set_epi16(0, 255 - coverage[1], 255 - coverage[1], 255 - coverage[1],
                                       0, 255 - coverage[0], 255 - coverage[0], 255 - coverage[0]);
    const __m128i y = _mm_add_epi16(_mm_mullo_epi16(channels, keep), _mm_set1_epi16(0x7F));
    const __m128i scaled = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(y, _mm_set1_epi16(1)), _mm_srli_epi16(y, 8)), 8);
    const std::uint64_t result = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(scaled, zero))) |
                                 0xFF000000FF000000u;
    std::memcpy(pixels, &result, sizeof result);
}
#endif

void BlendGlyph(Image& image, const GlyphBitmap& glyph, std::int64_t left, std::int64_t top) {
    const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
    const std::int64_t lastRow = std::min<std::int64_t>(glyph.height, image.Height() - top) - 1;
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t lastColumn = std::min<std::int64_t>(glyph.width, image.Width() - left) - 1;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + row * glyph.width;
        std::uint32_t* pixels = image.Row(int(top + row));
        std::int64_t column = firstColumn;
#ifdef __SSE2__
        for (; column + 1 <= lastColumn; column += 2) {
            // Most of a glyph's box is uncovered, and no coverage keeps a pixel as it is.
            if ((coverage[column] | coverage[column + 1]) != 0)
                DarkenPair(pixels + left + column, coverage + column);
        }
#endif
        for (; column <= lastColumn; ++column) {
            std::uint32_t& pixel = pixels[left + column];
            pixel = Darken(pixel, coverage[column]);
        }
    }
}

}  // namespace

void PaintText(Image& image, FontFace& face, int pixelSize, std::int64_t x, std::int64_t y,
               std::u32string_view text, std::optional<Color> background) {
    std::vector<const GlyphBitmap*> glyphs;
    glyphs.reserve(text.size());
    std::int64_t width = 0;
    for (const char32_t codePoint : text) {
        glyphs.push_back(&face.Glyph(pixelSize, codePoint));
        width += glyphs.back()->advance;
    }
    const CellMetrics cell = face.Cell(pixelSize);
    if (background) {
        const std::int64_t lastRow =
            std::min<std::int64_t>(y + cell.ascent + cell.descent, image.Height()) - 1;
        for (std::int64_t row = std::max<std::int64_t>(y, 0); row <= lastRow; ++row) {
            FillSpan(image, row, x, x + width - 1, *background);
        }
    }
    const std::int64_t baseline = y + cell.ascent;
    std::int64_t penX = x;
    for (const GlyphBitmap* glyph : glyphs) {
        BlendGlyph(image, *glyph, penX + glyph->left, baseline - glyph->top);
        penX += glyph->advance;
    }
}

}  // namespace rechenstab
