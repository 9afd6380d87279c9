// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/legible_box.h"

namespace rechenstab {
namespace {

// Tables of small cases pin down two functions: one counts the pairs of boxes without a free pixel
// between them, the other searches for the smallest box that a predicate accepts. The searches use
// made-up predicates instead of real text layouts, so each expected size can be worked out by
// hand.
TEST(OverlappingPairs, CountsEveryPairThatNoPixelParts) {
    struct Case {
        const char* name;
        std::vector<PixelBox> boxes;
        int pairs;
    };
    // A box from column 2 up to 5 and row 1 up to 4; the others around it.
    const PixelBox a{2, 1, 5, 4};
    // Right and bottom edges are exclusive: a covers columns 2 to 4. A box starting at column 5
    // touches it and counts, while one starting at 6 leaves column 5 free. Pairs are counted, not
    // boxes, so three equal boxes give 3.
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {a}, 0},
        {"shared pixel", {a, {4, 3, 9, 6}}, 1},
        {"side by side", {a, {5, 1, 8, 4}}, 1},
        {"one column between", {a, {6, 1, 8, 4}}, 0},
        {"one above the other", {a, {2, 4, 5, 6}}, 1},
        {"one row between", {a, {2, 5, 5, 6}}, 0},
        {"corner to corner", {a, {5, 4, 7, 6}}, 1},
        {"corner with a gap", {a, {6, 4, 7, 6}}, 0},
        {"inside", {a, {3, 2, 4, 3}}, 1},
        {"three in a row, the outer two parted", {{0, 0, 3, 2}, {3, 0, 6, 2}, {6, 0, 9, 2}}, 2},
        {"three on each other", {a, a, a}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverlappingPairs(c.boxes), c.pairs) << c.name;
}

// The result is the start of the unbroken legible run that reaches up to full, not the first
// legible size. With width 70 illegible, 50 to 69 do not count and 71 is found.
TEST(LeastLegibleBox, FindsTheWidthThenTheHeightFromWhichOnEverySizeIsLegible) {
    using Legible = std::function<bool(BoxSize)>;
    struct Case {
        const char* name;
        BoxSize least;
        Legible legible;
        BoxSize found;
    };
    const BoxSize full{120, 90};
    const Case cases[] = {
        {"plain thresholds",
         {1, 1},
         [](BoxSize b) { return b.Width >= 50 && b.Height >= 30; },
         {50, 30}},
        // Below an illegible width a lucky one is no use: the window would pass the other.
        {"a lucky width below an illegible one",
         {1, 1},
         [](BoxSize b) { return b.Width >= 50 && b.Width != 70 && b.Height >= 30; },
         {71, 30}},
        {"a lucky height below an illegible one",
         {1, 1},
         [](BoxSize b) { return b.Width >= 50 && b.Height >= 30 && b.Height != 44; },
         {50, 45}},
        // The height is sought at the width found, here a wider one that needs less height.
        {"the height at the width found",
         {64, 1},
         [](BoxSize b) { return b.Width >= 50 && b.Width + b.Height >= 100; },
         {64, 36}},
        {"never below the least", {60, 40}, [](BoxSize) { return true; }, {60, 40}},
        {"everything below full illegible",
         {1, 1},
         [](BoxSize b) {
             // Only full itself passes, so the width has to be judged at full's height of 90; at a
             // lower height no width would do.
             return b == BoxSize{120, 90};
         },
         {120, 90}},
        {"a least wider than full",
         {150, 1},
         [](BoxSize b) { return b.Width >= 50 && b.Height >= 30; },
         {150, 30}},
    };
    for (const Case& c : cases) {
        const BoxSize box = LeastLegibleBox(full, c.least, c.legible);
        EXPECT_EQ(box, c.found) << c.name << ": " << box.Width << " x " << box.Height;
    }
}

}  // namespace
}  // namespace rechenstab
