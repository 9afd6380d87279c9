// SPDX-License-Identifier: MIT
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
// Two pixels' channels, one per 16-bit lane, under the matching 255 - coverage in each lane:
// text is most of the per-pixel arithmetic of a paint.
__m128i DarkenLanes(__m128i channels, __m128i keep) {
    const __m128i y = _mm_add_epi16(_mm_mullo_epi16(channels, keep), _mm_set1_epi16(0x7F));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(y, _mm_set1_epi16(1)), _mm_srli_epi16(y, 8)),
                          8);
}

// 255 - coverage for `coverages` (one per byte, from the lowest), repeated in the four lanes of
// its pixel; the alpha lanes are set opaque at the end anyway.
__m128i KeepLanes(std::uint32_t coverages, __m128i zero) {
    const __m128i coverageLanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(coverages)), zero);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), coverageLanes);
    return _mm_unpacklo_epi16(keep, keep);
}

void DarkenFour(std::uint32_t* pixels, std::uint32_t coverages) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i keep = KeepLanes(coverages, zero);
    const __m128i low = DarkenLanes(_mm_unpacklo_epi8(four, zero), _mm_unpacklo_epi32(keep, keep));
    const __m128i high = DarkenLanes(_mm_unpackhi_epi8(four, zero), _mm_unpackhi_epi32(keep, keep));
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                     _mm_or_si128(_mm_packus_epi16(low, high), opaque));
}

void DarkenTwo(std::uint32_t* pixels, std::uint32_t coverages) {
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t two;
    std::memcpy(&two, pixels, sizeof two);
    const __m128i keep = KeepLanes(coverages, zero);
    const __m128i darkened =
        DarkenLanes(_mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(two)), zero),
                    _mm_unpacklo_epi32(keep, keep));
    const std::uint64_t result =
        std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(darkened, zero))) | 0xFF000000FF000000u;
    std::memcpy(pixels, &result, sizeof result);
}
#endif

}  // namespace

void DarkenPixels(std::uint32_t* pixels, const std::uint8_t* coverage, std::size_t count) {
    std::size_t i = 0;
#ifdef __SSE2__
    // Most of a glyph's box is uncovered, and no coverage keeps a pixel as it is.
    for (; i + 4 <= count; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage + i, sizeof four);
        if (four != 0)
            DarkenFour(pixels + i, four);
    }
    if (i + 2 <= count) {
        std::uint16_t two;
        std::memcpy(&two, coverage + i, sizeof two);
        if (two != 0)
            DarkenTwo(pixels + i, two);
        i += 2;
    }
#endif
    for (; i < count; ++i)
        pixels[i] = Darken(pixels[i], coverage[i]);
}

}  // namespace rechenstab
