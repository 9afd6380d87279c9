// SPDX-License-Identifier: MIT
#include "canvas/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// One bit per pixel, each row starting on a fresh word, so a row's bits are found at once.
class PixelSet {
public:
    PixelSet(int width, int height)
        : wordsPerRow_((std::size_t(width) + 63) / 64), words_(wordsPerRow_ * std::size_t(height)) {}

    const std::uint64_t* Row(int y) const { return words_.data() + std::size_t(y) * wordsPerRow_; }
    static bool Has(const std::uint64_t* row, int x) { return (row[x >> 6] >> (x & 63)) & 1; }

    void AddRun(int y, int left, int right) {
        std::uint64_t* row = words_.data() + std::size_t(y) * wordsPerRow_;
        for (int x = left; x <= right;) {
            const int bit = x & 63;
            const int count = std::min(64 - bit, right - x + 1);
            const std::uint64_t mask = count == 64 ? ~std::uint64_t{0}
                                                   : ((std::uint64_t{1} << count) - 1) << bit;
            row[x >> 6] |= mask;
            x += count;
        }
    }

private:
    std::size_t wordsPerRow_;
    std::vector<std::uint64_t> words_;
};

}  // namespace

void BorderFill(Image& image, int x, int y, Color border, Color fill) {
    if (!image.Contains(x, y))
        return;
    const int width = image.Width();
    const int height = image.Height();
    const std::uint32_t stop = StoredPixel(border);
    const std::uint32_t paint = StoredPixel(fill);
    // Pixels already in the fill colour are still open, so painted ones must be told apart.
    PixelSet painted(width, height);
    const auto open = [&](const std::uint32_t* pixels, const std::uint64_t* done, int px) {
        return pixels[px] != stop && !PixelSet::Has(done, px);
    };

    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [seedX, seedY] = seeds.back();
        seeds.pop_back();
        std::uint32_t* pixels = image.Row(seedY);
        if (!open(pixels, painted.Row(seedY), seedX))
            continue;
        const std::uint64_t* done = painted.Row(seedY);
        int left = seedX;
        while (left > 0 && open(pixels, done, left - 1))
            --left;
        int right = seedX;
        while (right < width - 1 && open(pixels, done, right + 1))
            ++right;
        FillPixels(pixels + left, std::size_t(right - left + 1), paint);
        painted.AddRun(seedY, left, right);
        for (const int rowY : {seedY - 1, seedY + 1}) {
            if (rowY < 0 || rowY >= height)
                continue;
            const std::uint32_t* next = image.Row(rowY);
            const std::uint64_t* nextDone = painted.Row(rowY);
            // One seed per run of open pixels; runs already painted are skipped a word at a time.
            for (int px = left; px <= right;) {
                const int alreadyPainted = std::countr_one(nextDone[px >> 6] >> (px & 63));
                if (alreadyPainted > 0) {
                    px += alreadyPainted;
                    continue;
                }
                if (next[px] == stop) {
                    ++px;
                    continue;
                }
                seeds.emplace_back(px, rowY);
                while (px <= right && open(next, nextDone, px))
                    ++px;
            }
        }
    }
}

}  // namespace rechenstab
