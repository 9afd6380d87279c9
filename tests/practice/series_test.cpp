// SPDX-License-Identifier: MIT
#include "practice/series.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace rechenstab {
namespace {

// Checks the generator behind the practice series: kind, level, seed and scale determine the list,
// and each level keeps to its own limits on digits and size. MakeSeries gives a whole list and
// SeriesTask a single entry, counted from 1, and both must agree. Lists are compared by their
// text, through Texts, so a change in how tasks are written shows up here as well. The seven kinds
// below run through the general tests; kinds of the school rules are not among them.
constexpr TaskKind kKinds[] = {TaskKind::Multiply, TaskKind::Divide,     TaskKind::Add,
                               TaskKind::Subtract, TaskKind::PiMultiply, TaskKind::PiDivide,
                               TaskKind::Read};

std::vector<std::string> Texts(TaskKind kind, int level, std::uint64_t seed, int count,
                               ReadScale scale = ReadScale::D) {
    std::vector<std::string> texts;
    for (const Task& task : MakeSeries(kind, level, seed, count, scale))
        texts.push_back(TaskText(task));
    return texts;
}

// Zeros at the end are not counted, so 350 has two figures. An argument of zeros only, or without
// digits, has none and passes every upper limit.
int SignificantFigures(const DecimalArgument& number) {
    std::string digits = number.digits;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return int(digits.size());
}

// A teacher's link must give every learner the same tasks, on any machine and in the browser:
// these lists are what the generator gave when the series were first handed out.
TEST(Series, SeedOneLevelTwoIsTheSameEverywhere) {
    using Texts5 = std::vector<std::string>;
    // Seed 1 at level 2, the first five tasks. One more or one less random draw, or draws in
    // another order, changes these texts and with them every series already given out. Such a
    // failure means the generator has to go back, not that the lists should be brought up to date.
    const std::tuple<TaskKind, ReadScale, Texts5> series[] = {
        {TaskKind::Multiply,
         ReadScale::D,
         {"6,18 · 3,45", "5,67 · 7,65", "9,07 · 3,2", "9,65 · 7,11", "2,78 · 9,7"}},
        {TaskKind::Divide,
         ReadScale::D,
         {"3,9 : 7,51", "1,1 : 7,3", "6,23 : 6,33", "6,42 : 6,93", "5,74 : 8,49"}},
        {TaskKind::Add,
         ReadScale::D,
         {"5,06 + 7,22", "2,8 + 8,23", "5,04 + 6,39", "8,8 + 9,45", "3,06 + 9,96"}},
        {TaskKind::Subtract,
         ReadScale::D,
         {"12,4 − 3,45", "13,6 − 4,58", "14,8 − 5,02", "17,6 − 7,71", "14,3 − 5,46"}},
        {TaskKind::PiMultiply,
         ReadScale::D,
         {"9,7 · π", "5,7 · π", "9,8 · π", "8,34 · π", "3,94 · π"}},
        {TaskKind::PiDivide,
         ReadScale::D,
         {"2,19 : π", "2,41 : π", "2,2 : π", "1,65 : π", "1,83 : π"}},
        {TaskKind::Read,
         ReadScale::D,
         {"Ablesen D 1,09", "Ablesen D 6,03", "Ablesen D 3,75", "Ablesen D 5,6", "Ablesen D 9,4"}},
        {TaskKind::Read,
         ReadScale::CF,
         {"Ablesen CF 2,34", "Ablesen CF 4,63", "Ablesen CF 6,9", "Ablesen CF 4,32",
          "Ablesen CF 6,81"}},
    };
    for (const auto& [kind, scale, texts] : series)
        EXPECT_EQ(Texts(kind, 2, 1, 5, scale), texts) << KindName(kind);
}

// Calling twice with seed 42 also shows that no state is left over from one call to the next, and
// 43 that neighbouring seeds do not share a series.
TEST(Series, TheSameSeedGivesTheSameTasksAndAnotherSeedOthers) {
    for (const TaskKind kind : kKinds) {
        for (int level = kMinLevel; level <= kMaxLevel; ++level) {
            EXPECT_EQ(Texts(kind, level, 42, 20), Texts(kind, level, 42, 20));
            EXPECT_NE(Texts(kind, level, 42, 20), Texts(kind, level, 43, 20));
        }
    }
}

TEST(Series, ATaskOfASeriesIsThatSeriesEntry) {
    const std::vector<Task> tasks = MakeSeries(TaskKind::Divide, 2, 7, 6);
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(TaskText(SeriesTask(TaskKind::Divide, 2, 7, number)),
                  TaskText(tasks[std::size_t(number - 1)]));
}

TEST(Series, TheLastTaskIsTheLastOfTheWholeSeriesAndComesQuickly) {
    // A steady clock, because a change of the system time during the test must not alter the
    // measurement.
    const auto start = std::chrono::steady_clock::now();
    const Task last = SeriesTask(TaskKind::Subtract, 3, 1234, kMaxTaskNumber);
    // Taken before the full series is made for the comparison, so only SeriesTask is timed.
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(TaskText(last),
              TaskText(MakeSeries(TaskKind::Subtract, 3, 1234, kMaxTaskNumber).back()));
    // A page waits for it: well under a second even on a slow school laptop.
    EXPECT_LT(took, std::chrono::milliseconds(250));
    // One past the end gives the last task again. Going round to the first is done by the
    // session's Next, not here.
    EXPECT_EQ(TaskText(SeriesTask(TaskKind::Subtract, 3, 1234, kMaxTaskNumber + 1)),
              TaskText(last));
}

TEST(Series, ASeedIsUpToTwentyDigitsForAnyUnsigned64BitNumber) {
    // 18446744073709551615 is 2^64 − 1, the largest seed; one more must be refused instead of
    // wrapping round to 0. Length is limited apart from the value: 1 with zeros before it is
    // accepted at 20 digits and refused at 21. Signs, blanks, exponents, hexadecimal and digits of
    // other scripts are refused as well.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"0007", 7},
        {"18446744073709551615", 18446744073709551615u},
        {"00000000000000000001", 1},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"000000000000000000001", std::nullopt},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {"-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(ReadSeed(text), seed) << '"' << text << '"';
    // The length 4 is given because a plain C string would end at the zero byte and read as 12.
    // The literal is split so that the 3 does not become part of the octal escape.
    EXPECT_EQ(ReadSeed(std::string_view("12\0"
                                        "3",
                                        4)),
              std::nullopt);
}

TEST(Series, LevelsKeepTheirPromises) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (const TaskKind kind : kKinds) {
            for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                for (const Task& task : MakeSeries(kind, level, seed, 5)) {
                    const std::string text = TaskText(task);
                    SCOPED_TRACE(text + " level " + std::to_string(level));
                    EXPECT_EQ(task.kind, kind);
                    // Two figures at level 1, three at levels 2 and 3.
                    const int most = level == 1 ? 2 : 3;
                    EXPECT_LE(SignificantFigures(task.a), most);
                    EXPECT_LE(SignificantFigures(task.b), most);
                    const double a = task.a.Value();
                    const double b = task.b.Value();
                    const bool scaled = task.a.exponent != 0 || task.b.exponent != 0;
                    // Sums and differences need another test for scaling: in 12,4 − 3,45 a number
                    // above 10 is normal at level 2, so its own exponent says little. What counts
                    // is the power of ten the terms share, as in 35 + 42, set as 3,5 and 4,2.
                    if (kind == TaskKind::Add || kind == TaskKind::Subtract)
                        EXPECT_EQ(TermPower(task) > 0, level == 3);
                    else
                        EXPECT_EQ(scaled, level == 3);
                    // A task without a result counts as 0, which then fails the test for a
                    // positive difference below.
                    const double result = ExactResult(task).value_or(0);
                    if (kind == TaskKind::Read) {
                        // A reading has no second argument or calculation to check, but a zero has
                        // no place on a logarithmic scale.
                        EXPECT_FALSE(task.a.IsZero());
                        continue;
                    }
                    if (kind == TaskKind::Subtract) {
                        EXPECT_GT(result, 0);
                    }
                    // Level 2 is the level that runs off the stator's end.
                    bool offTheEnd = false;
                    switch (kind) {
                        case TaskKind::Multiply:
                        case TaskKind::PiMultiply:
                            // The product has outgrown one scale length: 6,18 · 3,45 = 21,3.
                            offTheEnd = result >= 10;
                            break;
                        case TaskKind::Divide:
                            // The quotient falls below 1, so it is not found under the left index:
                            // 3,9 : 7,51 = 0,52.
                            offTheEnd = a < b;
                            break;
                        case TaskKind::Add:
                            // Exactly 10 still lies on the end of D, so unlike the product a sum
                            // must be greater to run off.
                            offTheEnd = result > 10;
                            break;
                        case TaskKind::Subtract:
                            offTheEnd = a > 10;
                            break;
                        case TaskKind::PiDivide:
                            // Here the result leaves at the lower end: 2,19 : π = 0,70.
                            offTheEnd = result < 1;
                            break;
                        case TaskKind::Read:
                            break;
                    }
                    // The test works both ways: level 2 must always run off the end and level 1
                    // must never do so. Level 3 is left out because its powers of ten make
                    // comparisons with 1 and 10 meaningless.
                    if (level < 3) {
                        EXPECT_EQ(offTheEnd, level == 2);
                    }
                }
            }
        }
    }
}

TEST(Series, ReadingOnCFIsItsOwnSeries) {
    const std::vector<Task> cf = MakeSeries(TaskKind::Read, 2, 1, 5, ReadScale::CF);
    for (const Task& task : cf)
        EXPECT_EQ(TaskText(task).rfind("Ablesen CF ", 0), 0u);
    EXPECT_NE(Texts(TaskKind::Read, 2, 1, 5, ReadScale::CF), Texts(TaskKind::Read, 2, 1, 5));
}

// Repeats are allowed, but at least 15 of 20 tasks must differ, so that a series does not feel
// like the same few tasks in turn.
TEST(Series, TasksOfASeriesVary) {
    for (const TaskKind kind : kKinds) {
        const std::vector<std::string> texts = Texts(kind, 2, 3, 20);
        EXPECT_GE(std::set<std::string>(texts.begin(), texts.end()).size(), 15u);
    }
}

}  // namespace
}  // namespace rechenstab
