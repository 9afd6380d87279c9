// SPDX-License-Identifier: MIT
#include "core/exact_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace rechenstab {
namespace {

struct DigitsCase {
    double value;
    std::string digits;
    std::size_t pointPos;
};

TEST(ExactDecimalDigitsTest, GivesEveryDigitAndWhereThePointStands) {
    const DigitsCase cases[] = {
        {0.0, "0", 1},
        {-0.0, "0", 1},
        {0.5, "05", 1},
        {0.125, "0125", 1},
        // The sign is not part of the digits.
        {-2.5, "25", 1},
        {100.0, "100", 3},
        // A limb of nine zeros inside the number, and fraction zeros before the first digit.
        {1e9, "1000000000", 10},
        {0x1p-20, "000000095367431640625", 1},
        {0.1, "01000000000000000055511151231257827021181583404541015625", 1},
        {123456.785, "12345678500000000349245965480804443359375", 6},
        {0x1p60, "1152921504606846976", 19},
        {1e23, "99999999999999991611392", 23},
    };
    for (const DigitsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
        const DecimalDigits number = ExactDecimalDigits(c.value);
        EXPECT_EQ(number.digits, c.digits);
        EXPECT_EQ(number.pointPos, c.pointPos);
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

// The digits with the point put in, for comparing with a fixed text.
std::string WithPoint(const DecimalDigits& number) {
    std::string text = number.digits;
    if (number.pointPos < text.size()) {
        text.insert(number.pointPos, 1, '.');
    }
    return text;
}

// to_chars with fraction digits enough for the smallest subnormal, without the zeros that follow
// the last nonzero digit and without a bare point.
std::string ToCharsExact(double magnitude) {
    constexpr int kMostIntegerDigits = DBL_MAX_10_EXP + 1;
    constexpr int kMostFractionDigits = 1074;
    std::string text(kMostIntegerDigits + 1 + kMostFractionDigits, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::fixed, kMostFractionDigits);
    EXPECT_EQ(result.ec, std::errc{});
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

TEST(ExactDecimalDigitsTest, MatchesToCharsFixed) {
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    std::vector<double> values = {
        kSmallest,
        2 * kSmallest,
        3 * kSmallest,
        DBL_MIN - kSmallest,
        DBL_MIN,
        std::nextafter(DBL_MIN, 1.0),
        DBL_MAX,
        0.1,
        0.2,
        0.3,
        1.0 / 3.0,
        std::nextafter(0.5, 0.0),
        std::nextafter(2.5, 0.0),
        std::nextafter(0.015, 0.0),
        2.675,
        0.995,
        1e-300,
        0x1p53 - 1,
        0x1p53 + 2,
        1e15 + 0.3,
        1e22,
        18446744073709549568.0,
        1e300,
    };
    // Every exponent, with the shortest and the longest significand.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        values.push_back(std::ldexp(1.0, exponent));
        if (exponent >= -1022) {
            values.push_back(std::ldexp(0x1.fffffffffffffp0, exponent));
        }
    }
    std::mt19937_64 random(20240611);
    while (values.size() < 8000) {
        const auto value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }

    for (const double value : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value);
        EXPECT_EQ(WithPoint(ExactDecimalDigits(value)), ToCharsExact(std::fabs(value)));
    }
}

#endif

}  // namespace
}  // namespace rechenstab
