// SPDX-License-Identifier: MIT
// A task rule-render cannot read or set: refused in one English line that says why.

#include <gtest/gtest.h>

#include "tests/tools/rule_render_run.h"

#include <string>
#include <utility>

namespace rechenstab {
namespace {

using RuleRenderTaskRefusal = RuleRenderRun;

// Expected for an empty task and for tasks that open with an operator, with π or with a minus
// sign.
constexpr char kBeginsWithNumber[] =
    "a task begins with a number: '2,3 · 3,4', '7 : π' or 'Ablesen D'";
constexpr char kLogarithmic[] = "the logarithmic scales hold numbers above zero only";
constexpr char kLinear[] = "the linear scales begin at 0 and hold no negative terms";
// The bounds are 10 to the power −15 and 10 to the power 15. The rows with 0,0000000000000009 and
// 1000000000000001 lie just beyond either one.
constexpr char kRange[] = "numbers from 0,000000000000001 to 1000000000000000 only";

// The task ends up in the error line twice, once here and once in the "bad task" prefix that the
// test puts in front.
std::string CannotSet(const std::string& task, const char* why) {
    return "cannot set '" + task + "': " + why;
}

// Quotes the whole task rather than the part that could not be read, as for "2,3 ^ 3,4".
std::string NoOperation(const std::string& task) {
    return "no operation in '" + task + "': one of · * x : / + − -";
}

// The full error text is compared, so rewording a message means changing it here as well.
TEST_F(RuleRenderTaskRefusal, EveryReasonHasItsEnglishLine) {
    // A 1 followed by 400 zeros exceeds the largest double, about 1.8e308, so this row covers
    // overflow and not just a large number.
    const std::string zeros(400, '0');
    const std::string farOut = "Ablesen CF 1" + zeros;
    // Fifteen zeros and then a 1 after the comma make 10 to the power −16, a tenth of the lower
    // bound.
    const std::string tiny = "Ablesen D 0," + std::string(15, '0') + "1";
    // The sign is treated differently by place: "-2 · 3" does not count as beginning with a
    // number, while in "2 * -3" the −3 is read and then refused by the scale. "1e3 · 2" lands
    // among the tasks without an operation, so an exponent is not taken as part of a number.
    const std::pair<std::string, std::string> cases[] = {
        {"", kBeginsWithNumber},
        {"· 3,4", kBeginsWithNumber},
        {"π · 2", kBeginsWithNumber},
        {"-2 · 3", kBeginsWithNumber},
        {"2,3 ·", "'' is not a number"},
        {"2,3 · abc", "'abc' is not a number"},
        {"1,2,3 · 4", "'1,2,3' is not a number"},
        {"2,3", NoOperation("2,3")},
        {"2,3 ^ 3,4", NoOperation("2,3 ^ 3,4")},
        {"1e3 · 2", NoOperation("1e3 · 2")},
        {"2 + π", "π goes with · or : only"},
        {"Ablesen E", "a reading task names its scale: 'Ablesen D' or 'Ablesen CF'"},
        {"Ablesen D 0", "the hairline cannot stand over 0 on a logarithmic scale"},
        {"2 · 10000000000000000000", CannotSet("2 · 10000000000000000000", kRange)},
        {farOut, CannotSet(farOut, kRange)},
        {tiny, CannotSet(tiny, kRange)},
        {"1000000000000001 · 2", CannotSet("1000000000000001 · 2", kRange)},
        {"0,0000000000000009 + 1", CannotSet("0,0000000000000009 + 1", kRange)},
        {"0 · 3", CannotSet("0 · 3", kLogarithmic)},
        {"2 : 0", CannotSet("2 : 0", kLogarithmic)},
        {"2 * -3", CannotSet("2 * -3", kLogarithmic)},
        {"6 : -2", CannotSet("6 : -2", kLogarithmic)},
        {"Ablesen D -3", CannotSet("Ablesen D -3", kLogarithmic)},
        {"3 + -4", CannotSet("3 + -4", kLinear)},
        {"2 - -3", CannotSet("2 - -3", kLinear)},
        {"2 − 3", CannotSet("2 − 3", "the rule subtracts a smaller number from a larger one only")},
    };
    for (const auto& [task, why] : cases) {
        // Adds the task to any failure below, since the loop goes on after a failed row.
        SCOPED_TRACE(task);
        // A bad task is reported without any slide, cursor or answer being given.
        const RunResult run = Render({"--check", task});
        EXPECT_EQ(2, run.exitCode);
        EXPECT_EQ("", run.out);
        EXPECT_EQ(run.err, "rule-render: bad task '" + task + "': " + why + "\n");
    }
}

}  // namespace
}  // namespace rechenstab
