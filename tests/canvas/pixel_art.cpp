// SPDX-License-Identifier: MIT
#include "pixel_art.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rechenstab::test {

namespace {

// Turns small images into text and back, so that tests can state and compare pictures, and finds
// connected regions as a yardstick for fills. Both directions of the conversion search this one
// table, so a character added here works for reading and writing alike. The entries need distinct
// characters and colours, since the search takes the first match.
constexpr std::pair<char, Color> kPalette[] = {
    {'.', kWhite}, {'#', kBlack}, {'o', kFill}, {'-', kBackground}};

}  // namespace

std::string Art(std::initializer_list<std::string_view> rows) {
    std::string art;
    for (const std::string_view row : rows) {
        art += row;
        art += '\n';
    }
    return art;
}

std::string ArtOf(const Image& image) {
    std::string art;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color color = *image.Pixel(x, y);
            const auto* entry = std::find_if(std::begin(kPalette), std::end(kPalette),
                                             [&](const auto& e) { return e.second == color; });
            art += entry == std::end(kPalette) ? '?' : entry->first;
        }
        art += '\n';
    }
    return art;
}

Image ImageFromArt(std::initializer_list<std::string_view> rows) {
    // The first row sets the width, so rows of equal length are expected; no rows give a 0 by 0
    // image.
    Image image(rows.size() == 0 ? 0 : int(rows.begin()->size()), int(rows.size()));
    int y = 0;
    for (const std::string_view row : rows) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            const auto* entry = std::find_if(std::begin(kPalette), std::end(kPalette),
                                             [&](const auto& e) { return e.first == row[x]; });
            image.Row(y)[x] = 0xFF000000u | entry->second;
        }
        ++y;
    }
    return image;
}

std::vector<bool> Reachable(const Image& image, int x, int y, Color wall) {
    const int width = image.Width();
    std::vector<bool> reached(std::size_t(width) * std::size_t(image.Height()), false);
    std::vector<std::pair<int, int>> todo;
    const auto visit = [&](int px, int py) {
        const auto color = image.Pixel(px, py);
        // For a px of -1 this index is meaningless, but the empty colour ends the call before it
        // is used.
        const std::size_t index = std::size_t(py) * std::size_t(width) + std::size_t(px);
        if (!color || *color == wall || reached[index])
            return;
        // Marking before queueing puts a pixel on the stack at most once, which ends the loop.
        reached[index] = true;
        todo.emplace_back(px, py);
    };
    visit(x, y);
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
    return reached;
}

}  // namespace rechenstab::test
