// SPDX-License-Identifier: MIT
#include "canvas/text_paint.h"

#include <algorithm>
#include <vector>

#include "canvas/darken.h"
#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

void BlendGlyph(Image& image, const GlyphBitmap& glyph, std::int64_t left, std::int64_t top) {
    const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
    const std::int64_t lastRow = std::min<std::int64_t>(glyph.height, image.Height() - top) - 1;
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t lastColumn = std::min<std::int64_t>(glyph.width, image.Width() - left) - 1;
    if (firstColumn > lastColumn)
        return;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + row * glyph.width;
        std::uint32_t* pixels = image.Row(int(top + row));
        DarkenPixels(pixels + left + firstColumn, coverage + firstColumn,
                     std::size_t(lastColumn - firstColumn + 1));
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
