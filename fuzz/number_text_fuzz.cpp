// SPDX-License-Identifier: MIT
// libFuzzer target for the number texts. The first byte picks what is fuzzed:
// - even: NumberTextToValue over the remaining bytes as they are;
// - odd: FormatNumber over a double made of the next 8 bytes, decimals from the byte after
//   and a width from the 4 bytes after that, and its text read back; where the standard library
//   has floating-point to_chars, also the exact digits of that double against its fixed text.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/exact_decimal.h"
#include "core/number_text.h"

namespace {

void Fail(const char* what, double value, int width, int decimals, const std::string& text,
          double back) {
    std::fprintf(stderr, "%s: value %.17g (%a), width %d, decimals %d, text \"%s\", read %.17g\n",
                 what, value, value, width, decimals, text.c_str(), back);
    std::abort();
}

bool HasNonNumber(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// to_chars with fraction digits enough for the smallest subnormal, trailing zeros and a bare
// point dropped, against the exact digits with the point put in.
void CheckExactDigits(double value) {
    constexpr int kMostFractionDigits = 1074;
    char buffer[DBL_MAX_10_EXP + 2 + kMostFractionDigits];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, kMostFractionDigits);
    std::string expected(buffer, result.ptr);
    expected.erase(expected.find_last_not_of('0') + 1);
    if (expected.back() == '.')
        expected.pop_back();

    const rechenstab::DecimalDigits number = rechenstab::ExactDecimalDigits(value);
    std::string exact = number.digits;
    if (number.pointPos < exact.size())
        exact.insert(number.pointPos, 1, '.');
    if (exact != expected)
        Fail("exact digits differ from to_chars", value, 0, 0, exact, 0);
}
#endif

void ReadText(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = rechenstab::NumberTextToValue(text);
    if (std::isnan(value))
        Fail("text read as NaN", value, 0, 0, std::string(text), value);
}

void FormatAndReadBack(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[13] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    const int decimals = bytes[8] % 21;
    std::int32_t width;
    std::memcpy(&width, bytes + 9, sizeof width);

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (std::isfinite(value))
        CheckExactDigits(value);
#endif
    const std::string text = rechenstab::FormatNumber(value, width, decimals);
    if (HasNonNumber(text))
        Fail("text shows a non-number", value, width, decimals, text, 0);
    if (std::isnan(value) != text.empty())
        Fail("empty text", value, width, decimals, text, 0);
    const double back = rechenstab::NumberTextToValue(text);
    if (!std::isfinite(value) || std::fabs(value) >= 1e15 || decimals > 6)
        return;

    // Rounded to `decimals` places, so off by at most half a unit of the last one. Below 10 the
    // first rounding stage settles the double at 17 decimals, which may move it onto a half;
    // elsewhere the double's own rounding is what is left.
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    const double slack = 1e-15 * std::fabs(value) + (std::fabs(value) < 10 ? 5e-18 : 0.0);
    if (!(std::fabs(back - value) <= halfUnit + slack))
        Fail("text does not read back to the value", value, width, decimals, text, back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        ReadText(data + 1, size - 1);
    } else {
        FormatAndReadBack(data + 1, size - 1);
    }
    return 0;
}
