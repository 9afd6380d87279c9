// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>

namespace rechenstab {

// The random choices of one sequence, all drawn from its seed so that the seed replays it.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T, std::size_t N>
    T Pick(const T (&items)[N]) {
        return items[std::size_t(Int(0, int(N) - 1))];
    }

private:
    std::mt19937_64 engine_;
};

// One coordinate along an axis `extent` pixels long: mostly on the box, else near its edges,
// far outside or at the extremes of an int.
inline int Coordinate(Random& random, int extent) {
    const int roll = random.Int(0, 99);
    if (roll < 55)
        return random.Int(0, std::max(extent - 1, 0));
    if (roll < 70)
        return random.Int(-50, extent + 50);
    if (roll < 88)
        return random.Int(-1000000, 1000000);
    const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -1, 0, 1000000, INT_MAX - 1, INT_MAX};
    return random.Pick(extremes);
}

// A window or box side: mostly up to `typical`, often one of the sizes where the rule's
// layout changes (no rows for bands, no scale, the cursor's bounds crossing), rarely `huge`.
inline int WindowSide(Random& random, int typical, int huge) {
    const int roll = random.Int(0, 99);
    if (roll < 2)
        return huge;
    if (roll < 20) {
        const int edges[] = {0, 1, 2, 59, 60, 61, 63, 64, 65, 79, 80, 81, 99, 100, 101, 145, 146};
        return random.Pick(edges);
    }
    return random.Int(0, typical);
}

// Where slide or cursor stand when a sequence begins: often `fallback`, else anywhere an int32
// reaches, extremes included.
inline std::int32_t StartPosition(Random& random, std::int32_t fallback) {
    const int roll = random.Int(0, 99);
    if (roll < 50)
        return fallback;
    if (roll < 80)
        return random.Int(-2000, 2000);
    const std::int32_t extremes[] = {INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 1, INT_MAX};
    return random.Pick(extremes);
}

}  // namespace rechenstab
