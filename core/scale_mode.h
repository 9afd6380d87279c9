// SPDX-License-Identifier: MIT
#pragma once

namespace rechenstab {

// How a band divides its scale length: one decade, or ten equal units.
enum class ScaleMode { Linear, Logarithmic };

}  // namespace rechenstab
