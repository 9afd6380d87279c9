// SPDX-License-Identifier: MIT
#include "canvas/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "canvas/font_file.h"

namespace rechenstab {

namespace {

// Turns a family name into a shared FreeType face and serves cell metrics and rendered glyphs from
// it. FindFontFace asks one process-wide registry, which locates the file, opens it once per path
// and index and remembers the answer per family. Each face then keeps its own caches by pixel
// size, so FreeType is asked only on a miss. Sizes that fail the range check get empty results and
// never enter a cache.
bool UsableSize(int pixelSize) {
    return pixelSize > 0 && pixelSize <= kLargestFontPixels;
}

// FreeType's 26.6 values count 64ths of a pixel; adding 32 before the shift rounds to nearest, so
// 608 (9.5 pixels) gives 640 >> 6 = 10.
int RoundFrom26Dot6(FT_Pos value) {
    return int((value + 32) >> 6);
}

// usWinAscent and usWinDescent in font units, scaled to `pixelSize` and rounded.
int ScaleFontUnits(long units, int pixelSize, long unitsPerEm) {
    // Doubling both sides adds the half in integers: 1854 units at 16 pixels and 2048 per em give
    // 61376 / 4096 = 14.
    return int((2 * units * pixelSize + unitsPerEm) / (2 * unitsPerEm));
}

class FontRegistry {
public:
    FontRegistry() {
        if (FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
    }
    ~FontRegistry() {
        // The faces must go first: FT_Done_FreeType frees those still open, and ~FontFace would
        // then release them a second time.
        facesByFile_.clear();
        if (library_)
            FT_Done_FreeType(library_);
    }

    FontFace* Find(std::string_view family) {
        const std::string key(family);
        const auto known = facesByFamily_.find(key);
        if (known != facesByFamily_.end())
            return known->second;
        FontFace* face = Open(LocateFontFile(key));
        // A null result is stored too, so a family without a usable font is searched for only
        // once.
        facesByFamily_.emplace(key, face);
        return face;
    }

private:
    FontFace* Open(const std::optional<FontFile>& location) {
        if (!library_ || !location)
            return nullptr;
        const std::string key = location->path + '#' + std::to_string(location->index);
        auto& slot = facesByFile_[key];
        if (!slot) {
            FT_Face face = nullptr;
            if (FT_New_Face(library_, location->path.c_str(), location->index, &face) != 0) {
                // Erasing leaves no null entry behind but ends the life of `slot`, so it must not
                // be touched afterwards.
                facesByFile_.erase(key);
                return nullptr;
            }
            slot = std::make_unique<FontFace>(face, location->path);
        }
        return slot.get();
    }

    FT_Library library_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> facesByFile_;
    std::unordered_map<std::string, FontFace*> facesByFamily_;
};

}  // namespace

FontFace::FontFace(FT_FaceRec_* face, std::string file) : face_(face), file_(std::move(file)) {}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

CellMetrics FontFace::Cell(int pixelSize) {
    if (!UsableSize(pixelSize))
        return {};
    // Looking the table up asks FreeType for a module by name: worth doing once per size.
    const auto cached = cells_.find(pixelSize);
    if (cached != cells_.end())
        return cached->second;
    return cells_[pixelSize] = Measure(pixelSize);
}

CellMetrics FontFace::Measure(int pixelSize) const {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; the em check keeps ScaleFontUnits
    // from dividing by zero.
    if (os2 && os2->version != 0xFFFF && face_->units_per_EM > 0) {
        return {ScaleFontUnits(os2->usWinAscent, pixelSize, face_->units_per_EM),
                ScaleFontUnits(os2->usWinDescent, pixelSize, face_->units_per_EM)};
    }
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0)
        return {};
    const FT_Size_Metrics& metrics = face_->size->metrics;
    // FreeType's descender is negative below the baseline, while CellMetrics counts it as a
    // positive height.
    return {RoundFrom26Dot6(metrics.ascender), RoundFrom26Dot6(-metrics.descender)};
}

const GlyphBitmap& FontFace::Glyph(int pixelSize, char32_t codePoint) {
    static const GlyphBitmap kEmpty;
    if (!UsableSize(pixelSize))
        return kEmpty;
    // Size in the high 32 bits, code point in the low: 16 pixels and U+0041 make
    // 0x0000001000000041.
    const std::uint64_t key = (std::uint64_t(std::uint32_t(pixelSize)) << 32) | codePoint;
    const auto cached = glyphs_.find(key);
    if (cached != glyphs_.end())
        return cached->second;
    // The entry is made before rendering, so a failure is cached as an empty glyph and not tried
    // again.
    GlyphBitmap& glyph = glyphs_[key];
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0 ||
        FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    const FT_GlyphSlot slot = face_->glyph;
    glyph.advance = RoundFrom26Dot6(slot->advance.x);
    const FT_Bitmap& bitmap = slot->bitmap;
    // Other bitmap layouts keep their advance but get no coverage.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0)
        return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(std::size_t(glyph.width) * std::size_t(glyph.height));
    // FreeType's rows may be padded to `pitch` bytes, so they are packed one at a time.
    for (int row = 0; row < glyph.height; ++row) {
        std::memcpy(glyph.coverage.data() + std::size_t(row) * std::size_t(glyph.width),
                    bitmap.buffer + std::size_t(row) * std::size_t(bitmap.pitch),
                    std::size_t(glyph.width));
    }
    return glyph;
}

FontFace* FindFontFace(std::string_view family) {
    static FontRegistry registry;
    return registry.Find(family);
}

}  // namespace rechenstab
