// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "practice/task.h"

namespace rechenstab {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 3;

// A series of tasks of one kind and level, the same from a seed on every machine: the numbers
// come from a generator of our own in integer arithmetic.
// Level 1: two significant figures, the result on the stator with the slide's left index;
// level 2: up to three, results that need the lower copy or the other index;
// level 3: operands with powers of ten, so that the decimal point is the learner's.
// `scale` picks D or CF for reading tasks and is ignored by the others.
std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             ReadScale scale = ReadScale::D);

// The series' task `number` (counted from 1).
Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number,
                ReadScale scale = ReadScale::D);

}  // namespace rechenstab
