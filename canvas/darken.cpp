#include "canvas/darken.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace rechenstab {

namespace {

// One pixel. Red and blue are worked out side by side in one word; y / 255 is exactly
// (y + 1 + (y >> 8)) >> 8 in this range. No coverage keeps c.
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
// Two neighbouring pixels at once, each channel in a 16-bit lane: text is most of the per-pixel
// arithmetic of a paint.
void DarkenPair(std::uint32_t* pixels, const std::uint8_t* coverage) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(pair)), zero);
    std::uint16_t coveragePair;
    std::memcpy(&coveragePair, coverage, sizeof coveragePair);
    // 255 - coverage in every lane of its pixel; the alpha lanes are set to opaque at the end.
    const __m128i coverageLanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(coveragePair), zero);
    const __m128i keepPair = _mm_sub_epi16(_mm_set1_epi16(255), coverageLanes);
    const __m128i keepTwice = _mm_unpacklo_epi16(keepPair, keepPair);
    const __m128i keep = _mm_unpacklo_epi32(keepTwice, keepTwice);
    const __m128i y = _mm_add_epi16(_mm_mullo_epi16(channels, keep), _mm_set1_epi16(0x7F));
    const __m128i scaled = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(y, _mm_set1_epi16(1)), _mm_srli_epi16(y, 8)), 8);
    const std::uint64_t result = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(scaled, zero))) |
                                 0xFF000000FF000000u;
    std::memcpy(pixels, &result, sizeof result);
}
#endif

}  // namespace

void DarkenPixels(std::uint32_t* pixels, const std::uint8_t* coverage, std::size_t count) {
    std::size_t i = 0;
#ifdef __SSE2__
    for (; i + 1 < count; i += 2) {
        // Most of a glyph's box is uncovered, and no coverage keeps a pixel as it is.
        if ((coverage[i] | coverage[i + 1]) != 0)
            DarkenPair(pixels + i, coverage + i);
    }
#endif
    for (; i < count; ++i)
        pixels[i] = Darken(pixels[i], coverage[i]);
}

}  // namespace rechenstab
