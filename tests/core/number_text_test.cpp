// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace rechenstab {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FormatCase {
    double value;
    int width;
    int decimals;
    std::string expected;
};

TEST(FormatNumberTest, RoundsTrimsAndWritesDecimalComma) {
    const FormatCase cases[] = {
        {1.5, 1, 1, "1,5"},
        {2.0, 1, 0, "2"},
        {2.0, 1, 2, "2"},
        {2.5, 1, 2, "2,5"},
        {10.0, 1, 1, "10"},
        {100.0, 1, 2, "100"},
        // Without decimals nothing is trimmed, so zeros of the integer part stay.
        {100.0, 1, 0, "100"},
        {0.0, 1, 3, "0"},
        {0.05, 1, 2, "0,05"},
        {12345.5, 3, 1, "12345,5"},

        // Exact halves round away from zero.
        {0.125, 1, 2, "0,13"},
        {-0.125, 1, 2, "-0,13"},
        {2.5, 1, 0, "3"},
        {3.5, 1, 0, "4"},
        {-2.5, 1, 0, "-3"},
        {31.625, 1, 2, "31,63"},

        // Doubles below the half by more than half a unit of the 17th decimal.
        {2.675, 1, 2, "2,67"},
        {1.005, 1, 2, "1"},
        {1.115, 1, 2, "1,11"},
        // Doubles below the half by less than that.
        {0.015, 1, 2, "0,02"},
        {0.045, 1, 2, "0,05"},
        // 0.0050000000000000001 lies above the half.
        {0.005, 1, 2, "0,01"},
        // 0.99499999999999999556: up to 0.995, then up again into the integer part.
        {0.995, 1, 2, "1"},
        {9.999, 1, 2, "10"},

        {-0.004, 1, 2, "0"},
        {-0.3, 1, 0, "0"},
        {-0.0, 1, 1, "0"},
        {-1.25, 1, 1, "-1,3"},
        {-5e-324, 1, 255, "0"},

        // From 10 on, 18 significant digits decide.
        // 14.300000000000000711
        {14.3, 1, 2, "14,3"},
        // 14.285000000000000142
        {14.285, 1, 2, "14,29"},
        // 31.614999999999998437: stays below the half.
        {31.615, 1, 2, "31,61"},
        // 10.014499999999999957 becomes 10.0145000000000000 at 18 digits, where 17 decimals
        // would still keep it below the half.
        {10.0145, 1, 3, "10,015"},
        // 100.00499999999999545 stays 100.004999999999995.
        {100.005, 1, 2, "100"},
        // 123456.78500000000349
        {123456.785, 1, 2, "123456,79"},
        // The digits beyond the 18th become zeros: 99999999999999991611392,
        // 1000000000000000042420637374017961984 and 1797693134862315708145...
        {1e23, 1, 0, "99999999999999991600000"},
        {1e36, 1, 0, "100000000000000004" + std::string(19, '0')},
        {DBL_MAX, 1, 2, "179769313486231571" + std::string(291, '0')},

        // Exact ties at the first rounding go to the even digit: 1.000003814697265625,
        // 1.000011444091796875 and 10.00000762939453125.
        {1.0 + 0x1p-18, 1, 17, "1,00000381469726562"},
        {1.0 + 3 * 0x1p-18, 1, 17, "1,00001144409179688"},
        {10.0 + 0x1p-17, 1, 16, "10,0000076293945312"},
        // 0.1000000000000000055511 keeps only 17 decimals, however many are asked for.
        {0.1, 1, 255, "0,10000000000000001"},

        {1.5, 6, 1, "   1,5"},
        {-1.5, 6, 1, "  -1,5"},
        // Padding comes before trimming: "  2.00" loses ".00", " -0.00" is no longer "-0".
        {2.0, 6, 2, "  2"},
        {-0.004, 6, 2, " -0"},

        {1.5, 300, 1, std::string(252, ' ') + "1,5"},
        {1.5, -4, 1, "1,5"},
        {1.25, 1, -2, "1"},
        {1.25, 1, 1000, "1,25"},

        {kInfinity, 4, 2, "\u221E"},
        {-kInfinity, 4, 2, "-\u221E"},
        {std::numeric_limits<double>::quiet_NaN(), 4, 2, ""},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value << " width " << c.width
                                        << " decimals " << c.decimals);
        EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals), c.expected);
    }
}

struct ParseCase {
    std::string_view text;
    double expected;
};

TEST(NumberTextToValueTest, ReadsDecimalText) {
    const std::string manyNines(5000, '9');
    const std::string tinyFraction = "0," + std::string(100000, '0') + "1";
    const std::string withNul = {'1', '\0', '5'};
    const ParseCase cases[] = {
        {"2,5", 2.5},
        {"-0,75", -0.75},
        {"10", 10.0},
        {"+4", 4.0},
        {"1,5e1", 15.0},
        {"1,5E1", 15.0},
        {"1,5e-1", 0.15},
        {"2E+2", 200.0},
        {"  3", 3.0},
        {"5,", 5.0},
        {",5", 0.5},
        {"2.5", 2.5},
        {"-0", -0.0},
        // 143 / 10 rounded to 64 bits and then to 53: the first rounding cannot land halfway
        // between two doubles (the bits of 0.3 repeat 0011, never 1000...0), so the result is
        // the double nearest to 14.3.
        {"14,3", 14.3},
        // 13597 / 10^23: the power is exact in long double, not in double.
        {"1,3597e-19", 1.3597e-19},
        // A division by 10^6, which a multiplication by its inexact reciprocal would miss.
        {"0,010946", 0.010946},
        // The mantissa needs 58 bits: exact in long double, where 10^18 is exact too.
        {",190114446306742588", 0.190114446306742588},

        {"1e999999999999", kInfinity},
        {"-1E999999999999", -kInfinity},
        {"1e-99999999999999999999999", 0.0},
        {"0e999999999999", 0.0},
        {manyNines, kInfinity},
        {tinyFraction, 0.0},

        {"abc", 0.0},
        {"12abc", 0.0},
        {"3 ", 0.0},
        {"\t3", 0.0},
        {"1 2", 0.0},
        {"1,2,3", 0.0},
        {"1.2,3", 0.0},
        {"--1", 0.0},
        {"+-1", 0.0},
        {"-+1", 0.0},
        {"1-", 0.0},
        {"1e", 0.0},
        {"1e+", 0.0},
        {"E", 0.0},
        {"1e5x", 0.0},
        {"1e5,5", 0.0},
        {"0x10", 0.0},
        {"\u221E", 0.0},
        {withNul, 0.0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text.substr(0, 40) << '"');
        const double value = NumberTextToValue(c.text);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

// Texts whose quotient of mantissa and power of ten, rounded to the 64-bit significand of x87,
// lies exactly halfway between two doubles: the second rounding, to double, goes to the even one
// and lands a unit off the double nearest to the text. Rounded from binary128 or computed in
// double, the same quotients give the nearest double.
struct DoubleRoundingCase {
    std::string_view text;
    double x87;
    double nearest;
};

const DoubleRoundingCase kDoubleRoundingCases[] = {
    // 5341874188402 / 10^7: below the nearest double.
    {"534187,4188402", std::nextafter(534187.4188402, 0.0), 534187.4188402},
    // 16308190877 / 10^6: above it.
    {"16308,190877", std::nextafter(16308.190877, kInfinity), 16308.190877},
};

TEST(NumberTextToValueTest, PinsX87DoubleRounding) {
    if (!kExtendedIsX87) {
        GTEST_SKIP() << "long double has no 64-bit significand here";
    }
    for (const DoubleRoundingCase& c : kDoubleRoundingCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(NumberTextToValue(c.text), c.x87);
    }
}

TEST(NumberTextToValueTest, ReadsNearestDoubleWithoutX87) {
    if (kExtendedIsX87) {
        GTEST_SKIP() << "long double is x87 here, which rounds these texts twice";
    }
    for (const DoubleRoundingCase& c : kDoubleRoundingCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(NumberTextToValue(c.text), c.nearest);
    }
}

}  // namespace
}  // namespace rechenstab
