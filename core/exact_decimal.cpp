// SPDX-License-Identifier: MIT
#include "core/exact_decimal.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace rechenstab {
namespace {

// A whole number in base 10^9, least significant limb first. Each limb converts to exactly nine
// decimal digits, and a limb times any 32-bit factor still fits 64 bits.
using BigNumber = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;

BigNumber ToBigNumber(std::uint64_t n) {
    BigNumber number;
    for (; n > 0; n /= kLimbBase) {
        number.push_back(static_cast<std::uint32_t>(n % kLimbBase));
    }
    return number;
}

void MultiplyBy(BigNumber& number, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : number) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    while (carry > 0) {
        number.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
        carry /= kLimbBase;
    }
}

// Multiplies by base^exponent in as few steps as 32-bit factors allow: 2^31 or 5^13 at a time.
void MultiplyByPower(BigNumber& number, std::uint32_t base, int exponent) {
    while (exponent > 0) {
        std::uint32_t factor = 1;
        for (; exponent > 0 && factor <= std::numeric_limits<std::uint32_t>::max() / base;
             --exponent) {
            factor *= base;
        }
        MultiplyBy(number, factor);
    }
}

// Digits of a nonzero number, without leading zeros.
std::string ToText(const BigNumber& number) {
    std::string text(number.size() * kLimbDigits, '0');
    std::size_t end = text.size();
    for (std::uint32_t limb : number) {
        for (std::size_t i = end; limb > 0; limb /= 10) {
            text[--i] = static_cast<char>('0' + limb % 10);
        }
        end -= kLimbDigits;
    }
    text.erase(0, text.find_first_not_of('0'));
    return text;
}

}  // namespace

DecimalDigits ExactDecimalDigits(double value) {
    constexpr int kSignificandBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const double fraction = std::fabs(std::frexp(value, &exponent));
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    if (significand == 0) {
        return {"0", 1};
    }
    // Without its trailing zero bits the significand is odd, so for a negative exponent the
    // expansion has exactly -exponent fraction digits, the last one a 5.
    const int zeroBits = std::countr_zero(significand);
    significand >>= zeroBits;
    exponent += zeroBits - kSignificandBits;

    BigNumber number = ToBigNumber(significand);
    std::size_t fractionDigits = 0;
    if (exponent >= 0) {
        MultiplyByPower(number, 2, exponent);
    } else {
        // significand / 2^k = significand * 5^k / 10^k.
        fractionDigits = static_cast<std::size_t>(-exponent);
        MultiplyByPower(number, 5, -exponent);
    }
    std::string digits = ToText(number);
    if (digits.size() <= fractionDigits) {
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    }
    const std::size_t pointPos = digits.size() - fractionDigits;
    return {std::move(digits), pointPos};
}

}  // namespace rechenstab
