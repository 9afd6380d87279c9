// SPDX-License-Identifier: MIT
#include "tests/stress/sequence_seeds.h"

#include <cstdlib>

namespace rechenstab {
namespace {

// Takes the seeds from the environment, or the defaults where a variable is unset or empty, and
// gives each chunk its own run of them.
constexpr std::uint64_t kDefaultSeed = 20240611;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    return std::strtoull(text, nullptr, 0);
}

}  // namespace

SequenceSeeds SeedsOfChunk(int chunk, std::uint64_t defaultCount) {
    const std::uint64_t base = EnvNumber("RECHENSTAB_STRESS_SEED", kDefaultSeed);
    const std::uint64_t count = EnvNumber("RECHENSTAB_STRESS_SEQUENCES", defaultCount);
    // Base 100 and count 400 start chunk 2 at seed 900.
    return {base + std::uint64_t(chunk) * count, count};
}

}  // namespace rechenstab
