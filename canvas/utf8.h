// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace rechenstab {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Each malformed sequence (stray or missing continuation bytes, overlong forms, surrogates,
// code points past U+10FFFF) becomes one replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace rechenstab
