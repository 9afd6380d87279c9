// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/rule_description.h"
#include "practice/task.h"

namespace rechenstab {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 3;
// A series' tasks are numbered 1 … kMaxTaskNumber: task n is made after the n − 1 before it,
// so the bound keeps the way to any task short. Front ends refuse a number beyond it.
constexpr int kMaxTaskNumber = 100000;

// A series of tasks of one kind and level, the same from a seed on every machine: the numbers
// come from a generator of our own in integer arithmetic.
// Level 1: two significant figures, the result on the stator with the slide's left index;
// level 2: up to three, results that need the lower copy or the other index;
// level 3: operands with powers of ten, so that the decimal point is the learner's.
// `scale` picks D or CF for reading tasks and is ignored by the others.
std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             ReadScale scale = ReadScale::D);

// The series' task `number`, counted from 1 and brought into 1 … kMaxTaskNumber.
Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number,
                ReadScale scale = ReadScale::D);

// The same as `rule` makes them: its reading scale, and small angles on ST only where it has
// ST (a rule without puts level 2's and 3's angles in tenths of a degree on S and T).
std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             const RuleDescription& rule);
Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number,
                const RuleDescription& rule);

// A seed as every front end reads it: 1 to 20 decimal digits for a number 0 … 2^64 − 1, no
// sign, space or other character; none for any other text.
std::optional<std::uint64_t> ReadSeed(std::string_view text);

}  // namespace rechenstab
