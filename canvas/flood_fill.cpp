// SPDX-License-Identifier: MIT
#include "canvas/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// One bit per pixel, each row starting on a fresh word, so a row's bits are found at once.
class PixelSet {
public:
    PixelSet(int width, int height)
        : wordsPerRow_((std::size_t(width) + 63) / 64),
          words_(wordsPerRow_ * std::size_t(height)) {}

    const std::uint64_t* Row(int y) const { return words_.data() + std::size_t(y) * wordsPerRow_; }

    void AddRun(int y, int left, int right) {
        std::uint64_t* row = words_.data() + std::size_t(y) * wordsPerRow_;
        for (int x = left; x <= right;) {
            const int bit = x & 63;
            const int count = std::min(64 - bit, right - x + 1);
            const std::uint64_t mask =
                count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1) << bit;
            row[x >> 6] |= mask;
            x += count;
        }
    }

private:
    std::size_t wordsPerRow_;
    std::vector<std::uint64_t> words_;
};

}  // namespace

std::vector<PixelRun> BorderedRegion(PixelView view, std::int64_t x, std::int64_t y, Color border) {
    std::vector<PixelRun> region;
    x -= view.Left();
    y -= view.Top();
    const std::uint32_t stop = StoredPixel(border);
    if (!view.Contains(x, y) || view.Row(int(y))[x] == stop)
        return region;
    const int width = view.Width();
    const int height = view.Height();
    // Pixels are not painted on the way, so the region's own pixels must be told apart.
    PixelSet found(width, height);
    struct Run {
        int y, left, right;
    };
    // Runs whose neighbouring rows are still to be searched.
    std::vector<Run> pending;
    // Every run found reaches from border to border, so an open pixel not yet found has none
    // found beside it, and its run ends only at the border or the edge. Returns the run's end.
    const auto addRunThrough = [&](int rowY, int px) {
        const std::uint32_t* pixels = view.Row(rowY);
        const auto leftStop = std::find(std::make_reverse_iterator(pixels + px),
                                        std::make_reverse_iterator(pixels), stop);
        const int left = int(leftStop.base() - pixels);
        const int right = int(std::find(pixels + px, pixels + width, stop) - pixels) - 1;
        found.AddRun(rowY, left, right);
        pending.push_back({rowY, left, right});
        region.push_back({rowY + view.Top(), left + view.Left(), right + view.Left()});
        return right;
    };

    addRunThrough(int(y), int(x));
    while (!pending.empty()) {
        const Run run = pending.back();
        pending.pop_back();
        for (const int rowY : {run.y - 1, run.y + 1}) {
            if (rowY < 0 || rowY >= height)
                continue;
            const std::uint32_t* next = view.Row(rowY);
            const std::uint64_t* nextDone = found.Row(rowY);
            // Runs already found are skipped a word at a time.
            for (int px = run.left; px <= run.right;) {
                const int alreadyFound = std::countr_one(nextDone[px >> 6] >> (px & 63));
                if (alreadyFound > 0) {
                    px += alreadyFound;
                    continue;
                }
                if (next[px] == stop) {
                    ++px;
                    continue;
                }
                px = addRunThrough(rowY, px) + 1;
            }
        }
    }
    return region;
}

}  // namespace rechenstab
