// SPDX-License-Identifier: MIT
#include "canvas/span_fill.h"

#include <cstring>

namespace rechenstab {

#if defined(__x86_64__) && defined(__GNUC__)
// The loop is compiled once per vector width and the loader picks the widest this processor runs.
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void FillManyPixels(std::uint32_t* at, std::size_t count, std::uint32_t value) {
    if (value == (value & 0xFFu) * 0x01010101u) {
        std::memset(at, int(value & 0xFFu), count * sizeof *at);
        return;
    }
    std::fill_n(at, count, value);
}

}  // namespace rechenstab
