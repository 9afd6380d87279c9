// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/rule_metrics.h"

namespace rechenstab {

enum class Operation { Multiply, Add };

// What the rule is to set, as it sets it: for a product both factors brought into the decade
// 1 … 10 (the decimal point is placed in the head), for a sum both terms in 0 … 10.
struct Calculation {
    Operation operation = Operation::Multiply;
    double a = 1;
    double b = 1;
};

// Reads the two operands as the command line gives them. Empty when the rule can set them, else
// one line saying why not.
std::string ReadCalculation(Operation operation, std::string_view a, std::string_view b,
                            Calculation& calculation);

struct Setting {
    std::int32_t slide;
    std::int32_t cursor;
};

// The slide's index over a on D and the hairline over b on C, each at the nearest pixel; the
// hairline on the lower copy where b lies beyond D's right index.
Setting SettingFor(const Calculation& calculation, const RuleMetrics& box);

}  // namespace rechenstab
