// SPDX-License-Identifier: MIT
#include "practice/series.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace rechenstab {
namespace {

// SplitMix64: a few integer operations, the same numbers on every machine and in the browser.
class SeriesRandom {
public:
    explicit SeriesRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // Uniform in lo … hi; the remainder's bias is below 2^-50 for the spans used here.
    int Between(int lo, int hi) { return lo + int(Next() % std::uint64_t(hi - lo + 1)); }

private:
    std::uint64_t state_;
};

// A scale number as digits over a power of ten: m / den, with den 10 or 100.
struct Figures {
    int m;
    int den;
    double Value() const { return double(m) / den; }
};

// Two significant figures in 1,1 … 9,9, none ending in 0 (that would be one figure).
Figures TwoFigures(SeriesRandom& random, int lo = 11, int hi = 99) {
    int m;
    do
        m = random.Between(lo, hi);
    while (m % 10 == 0);
    return {m, 10};
}

// Two or three significant figures in 1,01 … 9,99, two in one case of three.
Figures UpToThreeFigures(SeriesRandom& random, int lo = 101, int hi = 999) {
    if (random.Between(0, 2) == 0)
        return TwoFigures(random, (lo + 9) / 10, hi / 10);
    int m;
    do
        m = random.Between(lo, hi);
    while (m % 10 == 0);
    return {m, 100};
}

DecimalArgument Number(Figures f, int power) {
    DecimalArgument number;
    number.digits = std::to_string(f.m);
    // m / den has its first digit at 10^0 for den 10 and m < 100, or den 100 and m < 1000 …
    const int firstDigitPower = int(number.digits.size()) - 1 - (f.den == 10 ? 1 : 2);
    number.exponent = firstDigitPower + power;
    return number;
}

// A power of ten from lo to hi other than 0.
int NonzeroPower(SeriesRandom& random, int lo, int hi) {
    int power;
    do
        power = random.Between(lo, hi);
    while (power == 0);
    return power;
}

Task Factors(SeriesRandom& random, TaskKind kind, int level) {
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    Figures a{}, b{};
    for (;;) {
        a = base2 ? UpToThreeFigures(random) : TwoFigures(random);
        b = base2 ? UpToThreeFigures(random) : TwoFigures(random);
        // Level 1 stays on the stator with the left index; level 2 needs the lower copy or the
        // right index. Integer cross-multiplication keeps the choice exact.
        const long long product = 1LL * a.m * b.m;
        const long long ten = 10LL * a.den * b.den;
        const bool offStator =
            kind == TaskKind::Multiply ? product >= ten : a.m * b.den < b.m * a.den;
        const bool trivial = a.m * b.den == b.m * a.den;
        if (offStator == base2 && !trivial)
            break;
    }
    Task task{kind, Number(a, 0), Number(b, 0)};
    if (level == 3) {
        int pa, pb;
        do {
            pa = random.Between(-3, 3);
            pb = random.Between(-3, 3);
        } while (pa == 0 && pb == 0);
        task.a = Number(a, pa);
        task.b = Number(b, pb);
    }
    return task;
}

Task Terms(SeriesRandom& random, TaskKind kind, int level) {
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    Figures a{}, b{};
    for (;;) {
        if (kind == TaskKind::Add) {
            a = base2 ? UpToThreeFigures(random) : TwoFigures(random);
            b = base2 ? UpToThreeFigures(random) : TwoFigures(random);
            // In hundredths: the sum runs past the stator's 10 on level 2 only.
            const int sum = a.m * (100 / a.den) + b.m * (100 / b.den);
            if ((sum > 1000) == base2)
                break;
        } else if (!base2) {
            a = TwoFigures(random);
            b = TwoFigures(random);
            if (a.m > b.m)
                break;
        } else {
            // A minuend from 10,1 to 19,9 on the lower copy's D, a subtrahend beyond its tail.
            a = TwoFigures(random);
            a.m += 100;
            b = UpToThreeFigures(random);
            const int minuend = a.m * 10;
            const int subtrahend = b.m * (100 / b.den);
            if (subtrahend > minuend - 1000 && subtrahend < minuend)
                break;
        }
    }
    const int power = level == 3 ? random.Between(1, 2) : 0;
    return {kind, Number(a, power), Number(b, power)};
}

Task PiTask(SeriesRandom& random, TaskKind kind, int level) {
    // x · π < 10 for x up to 3,18, x : π ≥ 1 from 3,15 on: level 1 keeps each on its side.
    const bool multiply = kind == TaskKind::PiMultiply;
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    Figures x =
        base2 ? (multiply ? UpToThreeFigures(random, 319, 999) : UpToThreeFigures(random, 101, 314))
              : (multiply ? TwoFigures(random, 11, 31) : TwoFigures(random, 32, 99));
    const int power = level == 3 ? NonzeroPower(random, -3, 3) : 0;
    return {kind, Number(x, power), {}};
}

Task ReadingTask(SeriesRandom& random, int level, ReadScale scale) {
    const Figures value = level == 1 ? TwoFigures(random) : UpToThreeFigures(random);
    const int power = level == 3 ? NonzeroPower(random, -2, 3) : 0;
    return {TaskKind::Read, Number(value, power), {}, scale};
}

Task MakeTask(SeriesRandom& random, TaskKind kind, int level, ReadScale scale) {
    switch (kind) {
        case TaskKind::Multiply:
        case TaskKind::Divide:
            return Factors(random, kind, level);
        case TaskKind::Add:
        case TaskKind::Subtract:
            return Terms(random, kind, level);
        case TaskKind::PiMultiply:
        case TaskKind::PiDivide:
            return PiTask(random, kind, level);
        case TaskKind::Read:
            return ReadingTask(random, level, scale);
    }
    return {};
}

std::uint64_t SeriesSeed(TaskKind kind, int level, std::uint64_t seed, ReadScale scale) {
    // Each kind, level and scale its own series, so that one seed gives a class different tasks
    // of each kind.
    return seed ^ (std::uint64_t(kind) + 1) << 56 ^ std::uint64_t(level) << 48 ^
           std::uint64_t(scale) << 40;
}

// The series' tasks in order, each handed to `take`.
template <typename Take>
void RunSeries(TaskKind kind, int level, std::uint64_t seed, int count, ReadScale scale,
               Take take) {
    level = std::clamp(level, kMinLevel, kMaxLevel);
    if (kind != TaskKind::Read)
        scale = ReadScale::D;
    SeriesRandom random(SeriesSeed(kind, level, seed, scale));
    for (int i = 0; i < count; ++i)
        take(MakeTask(random, kind, level, scale));
}

}  // namespace

std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             ReadScale scale) {
    std::vector<Task> tasks;
    RunSeries(kind, level, seed, count, scale,
              [&](Task task) { tasks.push_back(std::move(task)); });
    return tasks;
}

Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number, ReadScale scale) {
    // Only the last task is kept: the ones before it are made for the generator's state alone.
    Task last;
    RunSeries(kind, level, seed, std::clamp(number, 1, kMaxTaskNumber), scale,
              [&](Task task) { last = std::move(task); });
    return last;
}

std::optional<std::uint64_t> ReadSeed(std::string_view text) {
    constexpr std::size_t kMostDigits = 20;
    if (text.empty() || text.size() > kMostDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

}  // namespace rechenstab
