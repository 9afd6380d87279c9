#include "canvas/flood_fill.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "canvas/span_fill.h"

namespace rechenstab {

namespace {

// One bit per pixel: small enough to stay off fresh pages for a screen-sized image.
class PixelSet {
public:
    PixelSet(int width, int height)
        : width_(std::size_t(width)), words_((width_ * std::size_t(height) + 63) / 64, 0) {}

    bool Has(int x, int y) const {
        const std::size_t index = Index(x, y);
        return (words_[index / 64] >> (index % 64)) & 1;
    }
    void AddRun(int left, int right, int y) {
        for (int x = left; x <= right; ++x) {
            const std::size_t index = Index(x, y);
            words_[index / 64] |= std::uint64_t{1} << (index % 64);
        }
    }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * width_ + std::size_t(x); }

    std::size_t width_;
    std::vector<std::uint64_t> words_;
};

}  // namespace

void BorderFill(Image& image, int x, int y, Color border, Color fill) {
    if (!image.Contains(x, y))
        return;
    const int width = image.Width();
    const int height = image.Height();
    const Color borderRgb = border & 0xFFFFFFu;
    // Pixels already in the fill colour are still open, so painted ones must be told apart.
    PixelSet painted(width, height);
    const auto open = [&](int px, int py) {
        return !painted.Has(px, py) && (image.Row(py)[px] & 0xFFFFFFu) != borderRgb;
    };

    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [seedX, seedY] = seeds.back();
        seeds.pop_back();
        if (!open(seedX, seedY))
            continue;
        int left = seedX;
        while (left > 0 && open(left - 1, seedY))
            --left;
        int right = seedX;
        while (right < width - 1 && open(right + 1, seedY))
            ++right;
        FillSpan(image, seedY, left, right, fill);
        painted.AddRun(left, right, seedY);
        for (const int rowY : {seedY - 1, seedY + 1}) {
            if (rowY < 0 || rowY >= height)
                continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool isOpen = open(px, rowY);
                if (isOpen && !inRun)
                    seeds.emplace_back(px, rowY);
                inRun = isOpen;
            }
        }
    }
}

}  // namespace rechenstab
