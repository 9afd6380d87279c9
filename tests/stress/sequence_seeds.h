// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace rechenstab {

// RECHENSTAB_STRESS_SEED is the first sequence's seed, RECHENSTAB_STRESS_SEQUENCES the number of
// sequences each test runs. Every sequence starts afresh, so a failed one replays alone: its
// failure names its seed and the test to run with RECHENSTAB_STRESS_SEQUENCES=1.
struct SequenceSeeds {
    std::uint64_t first;
    std::uint64_t count;
};

// The seeds of the `chunk`th of several tests of one kind: each takes the next `count` seeds.
SequenceSeeds SeedsOfChunk(int chunk, std::uint64_t defaultCount);

}  // namespace rechenstab
