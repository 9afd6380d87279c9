// SPDX-License-Identifier: MIT
#include "practice/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/catalogue.h"

namespace rechenstab {

// Writes numbers as decimal text for the learner. FiguresText rounds on printed decimal digits and
// places the separator itself, so neither the C locale nor an exponent shows in the text;
// GroupedDigits then works on such a finished text and only inserts separators. Zero and values
// that are not finite come out as "0".
std::string FiguresText(double value, int figures) {
    if (value == 0 || !std::isfinite(value))
        return "0";
    figures = std::clamp(figures, 1, 17);
    // Seventeen significant digits tell any double apart; the rounding is decided on them, as
    // the scales' numbers are. Only digits and the exponent are taken: the C locale may write a
    // decimal comma.
    char printed[40];
    std::snprintf(printed, sizeof printed, "%.16e", std::fabs(value));
    std::string digits;
    const char* c = printed;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    // The loop stopped at the 'e', so strtol reads the signed exponent right after it.
    long exponent = *c ? std::strtol(c + 1, nullptr, 10) : 0;
    const bool up = std::size_t(figures) < digits.size() && digits[std::size_t(figures)] >= '5';
    digits.resize(std::min(digits.size(), std::size_t(figures)));
    if (up) {
        std::size_t i = digits.size();
        // Carries through trailing nines: 9.996 to three figures leaves 999 with a 6 behind it,
        // becomes 000, then 100 with the exponent raised to 1, which is written "10".
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // An exponent of -2 puts one zero after the separator, as in 0.05.
    if (exponent < 0)
        return text + "0" + std::string(DecimalSeparator()) +
               std::string(std::size_t(-exponent - 1), '0') + digits;
    const auto integerDigits = std::size_t(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + std::string(DecimalSeparator()) +
           digits.substr(integerDigits);
}

std::string GroupedDigits(std::string_view text) {
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos)
        return std::string(text);
    // A text without a separator gives npos, cut here to the text's end.
    const std::size_t end = std::min(text.find(DecimalSeparator(), first), text.size());
    const std::size_t count = end - first;
    if (count < 5)
        return std::string(text);
    std::string grouped(text.substr(0, first));
    for (std::size_t i = 0; i < count; ++i) {
        // Counting from the right leaves the short group in front: five digits split as 2 and 3.
        if (i > 0 && (count - i) % 3 == 0)
            grouped += DigitGroupSeparator();
        grouped += text[first + i];
    }
    return grouped.append(text.substr(end));
}

}  // namespace rechenstab
