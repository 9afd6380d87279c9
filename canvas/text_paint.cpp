// SPDX-License-Identifier: MIT
#include "canvas/text_paint.h"

#include <algorithm>

#include "canvas/darken.h"
#include "canvas/span_fill.h"
#include "canvas/tint.h"

namespace rechenstab {

namespace {

// Sets a line of text and blends it into a view. LayOutText gathers the glyphs and their total
// width; TextBounds and PaintText then walk that layout by the same rule, placing each glyph from
// the pen and moving the pen by its advance, so the bounds fit what is painted. BlendGlyph clips a
// glyph to the view and blends what remains row by row.
void BlendGlyph(PixelView view, const GlyphBitmap& glyph, std::int64_t left, std::int64_t top,
                Color color) {
    // The limits are in the glyph's own rows and columns: with `left` at -3 the first column is 3,
    // and a glyph 10 wide at column 95 of a view 100 wide ends at its column 4.
    const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
    const std::int64_t lastRow = std::min<std::int64_t>(glyph.height, view.Height() - top) - 1;
    const std::int64_t firstColumn = std::max<std::int64_t>(0, -left);
    const std::int64_t lastColumn = std::min<std::int64_t>(glyph.width, view.Width() - left) - 1;
    // A negative width would become a huge unsigned count below; an empty range of rows simply
    // skips the loop.
    if (firstColumn > lastColumn)
        return;
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        const std::uint8_t* coverage = glyph.coverage.data() + row * glyph.width;
        std::uint32_t* pixels = view.Row(int(top + row));
        const std::size_t count = std::size_t(lastColumn - firstColumn + 1);
        if (color == kBlack)
            DarkenPixels(pixels + left + firstColumn, coverage + firstColumn, count);
        else
            TintPixels(pixels + left + firstColumn, coverage + firstColumn, count, color);
    }
}

}  // namespace

TextLayout LayOutText(FontFace& face, int pixelSize, std::u32string_view text) {
    TextLayout layout;
    layout.glyphs.reserve(text.size());
    for (const char32_t codePoint : text) {
        // The layout keeps the glyph's address, so the reference has to stay valid while later
        // glyphs are fetched.
        layout.glyphs.push_back(&face.Glyph(pixelSize, codePoint));
        layout.width += layout.glyphs.back()->advance;
    }
    layout.cell = face.Cell(pixelSize);
    return layout;
}

PixelBox TextBounds(const TextLayout& text, std::int64_t x, std::int64_t y, bool background) {
    PixelBox bounds;
    if (background)
        bounds = {x, y, x + text.width, y + text.cell.ascent + text.cell.descent};
    const std::int64_t baseline = y + text.cell.ascent;
    std::int64_t penX = x;
    for (const GlyphBitmap* glyph : text.glyphs) {
        const std::int64_t left = penX + glyph->left;
        // glyph->top counts upward from the baseline while rows count downward, hence the
        // subtraction.
        const std::int64_t top = baseline - glyph->top;
        bounds = Union(bounds, {left, top, left + glyph->width, top + glyph->height});
        penX += glyph->advance;
    }
    return bounds;
}

void PaintText(PixelView view, const TextLayout& text, std::int64_t x, std::int64_t y,
               std::optional<Color> background, Color color) {
    // From here on x and y are in the view's own coordinates, which FillSpan and BlendGlyph
    // expect.
    x -= view.Left();
    y -= view.Top();
    // The whole cell is filled before the first glyph, since a glyph may reach into its
    // neighbour's space and a later fill would wipe that part out.
    if (background) {
        const std::int64_t lastRow =
            std::min<std::int64_t>(y + text.cell.ascent + text.cell.descent, view.Height()) - 1;
        for (std::int64_t row = std::max<std::int64_t>(y, 0); row <= lastRow; ++row) {
            FillSpan(view, row, x, x + text.width - 1, *background);
        }
    }
    const std::int64_t baseline = y + text.cell.ascent;
    std::int64_t penX = x;
    for (const GlyphBitmap* glyph : text.glyphs) {
        BlendGlyph(view, *glyph, penX + glyph->left, baseline - glyph->top, color);
        penX += glyph->advance;
    }
}

}  // namespace rechenstab
