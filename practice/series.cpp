// SPDX-License-Identifier: MIT
#include "practice/series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "core/scale.h"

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
    const int denominatorDigits = int(std::to_string(f.den).size()) - 1;
    const int firstDigitPower = int(number.digits.size()) - 1 - denominatorDigits;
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
    Task task{kind, Number(a, 0), Number(b, 0), ReadScale::D, {}};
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
    return {kind, Number(a, power), Number(b, power), ReadScale::D, {}};
}

Task PiTask(SeriesRandom& random, TaskKind kind, int level) {
    // x · π < 10 for x up to 3,18, x : π ≥ 1 from 3,15 on: level 1 keeps each on its side.
    const bool multiply = kind == TaskKind::PiMultiply;
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    Figures x =
        base2 ? (multiply ? UpToThreeFigures(random, 319, 999) : UpToThreeFigures(random, 101, 314))
              : (multiply ? TwoFigures(random, 11, 31) : TwoFigures(random, 32, 99));
    const int power = level == 3 ? NonzeroPower(random, -3, 3) : 0;
    return {kind, Number(x, power), {}, ReadScale::D, {}};
}

Task ReadingTask(SeriesRandom& random, int level, ReadScale scale) {
    const Figures value = level == 1 ? TwoFigures(random) : UpToThreeFigures(random);
    const int power = level == 3 ? NonzeroPower(random, -2, 3) : 0;
    return {TaskKind::Read, Number(value, power), {}, scale, {}};
}

// Figures in lo … hi over `den`, none ending in 0.
Figures FiguresBetween(SeriesRandom& random, int lo, int hi, int den) {
    int m;
    do
        m = random.Between(lo, hi);
    while (m % 10 == 0);
    return {m, den};
}

Task OneOperand(TaskKind kind, Figures x, int power = 0) {
    Task task;
    task.kind = kind;
    task.a = Number(x, power);
    return task;
}

// Level 1 the plain case, level 2 the other half, third or range, level 3 either with powers of
// ten whose decimal point the learner places.
Task PowersTask(SeriesRandom& random, TaskKind kind, int level, Figures (*plain)(SeriesRandom&),
                Figures (*other)(SeriesRandom&), int lowPower, int highPower) {
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    const Figures x = base2 ? other(random) : plain(random);
    return OneOperand(kind, x, level == 3 ? NonzeroPower(random, lowPower, highPower) : 0);
}

// An angle: whole degrees on S or T at level 1, small ones on ST at level 2, and at level 3
// tenths of a degree or angles below ST's left end, brought onto it by a power of ten.
Task AngleTask(SeriesRandom& random, TaskKind kind, int level, bool smallAngles) {
    const int highest = kind == TaskKind::Sine ? 85 : 45;
    if (level == 1)
        return OneOperand(kind, {random.Between(6, highest), 1});
    if (!smallAngles)
        return OneOperand(kind, FiguresBetween(random, 60, highest * 10 - 1, 10));
    if (level == 2)
        return OneOperand(kind, FiguresBetween(random, 6, 57, 10));
    if (random.Between(0, 1) == 0)
        return OneOperand(kind, FiguresBetween(random, 60, highest * 10 - 1, 10));
    return OneOperand(kind, FiguresBetween(random, 6, 57, 100));
}

// a : b = c : x with x on the stator: level 1 with the slide moved right and x in 1 … 10, level 2
// with it left of flush (the other index), level 3 with powers of ten.
Task ProportionTask(SeriesRandom& random, int level) {
    const bool base2 = level == 2 || (level == 3 && random.Between(0, 1) == 1);
    Figures a{}, b{}, c{};
    for (;;) {
        a = base2 ? UpToThreeFigures(random) : TwoFigures(random);
        b = base2 ? UpToThreeFigures(random) : TwoFigures(random);
        c = base2 ? UpToThreeFigures(random) : TwoFigures(random);
        const long long bOverA = 1LL * b.m * a.den - 1LL * a.m * b.den;
        // b · c < 10 · a, cross-multiplied.
        const bool onStator = 1LL * b.m * c.m * a.den < 10LL * a.m * b.den * c.den;
        if (bOverA != 0 && (bOverA > 0 && onStator) != base2)
            break;
    }
    Task task;
    task.kind = TaskKind::Proportion;
    int pa = 0, pb = 0, pc = 0;
    if (level == 3) {
        do {
            pa = random.Between(-2, 2);
            pb = random.Between(-2, 2);
            pc = random.Between(-2, 2);
        } while (pa == 0 && pb == 0 && pc == 0);
    }
    task.a = Number(a, pa);
    task.b = Number(b, pb);
    task.c = Number(c, pc);
    return task;
}

// a^x on LL1 … LL3: level 1 a base on LL2 or LL3 with the slide's left index, level 2 a base on
// LL1, level 3 an exponent with a power of ten.
Task PowerTask(SeriesRandom& random, int level) {
    for (;;) {
        const Figures a =
            level == 2 ? FiguresBetween(random, 102, 109, 100) : TwoFigures(random, 12, 99);
        const Figures x = TwoFigures(random);
        const int power = level == 3 ? NonzeroPower(random, -1, 1) : 0;
        Task task;
        task.kind = TaskKind::Power;
        task.a = Number(a, 0);
        task.b = Number(x, power);
        const double lnPower = std::log(a.Value()) * task.b.Value();
        if (lnPower < 0.01 || lnPower > 10)
            continue;
        const double baseFraction = std::log10(std::log(a.Value()));
        const double leftIndexEnd = baseFraction - std::floor(baseFraction) + std::log10(x.Value());
        if (level == 1 && leftIndexEnd > 1)
            continue;
        return task;
    }
}

Task SchoolTask(SeriesRandom& random, TaskKind kind, int level, bool smallAngles) {
    switch (kind) {
        case TaskKind::Square:
            return PowersTask(
                random, kind, level, [](SeriesRandom& r) { return TwoFigures(r, 11, 31); },
                [](SeriesRandom& r) { return UpToThreeFigures(r, 317, 999); }, -3, 3);
        case TaskKind::Root:
            if (level == 3)
                return OneOperand(kind, UpToThreeFigures(random), NonzeroPower(random, -4, 4));
            return OneOperand(kind, TwoFigures(random), level == 2 ? 1 : 0);
        case TaskKind::Cube:
            return PowersTask(
                random, kind, level, [](SeriesRandom& r) { return TwoFigures(r, 11, 21); },
                [](SeriesRandom& r) { return UpToThreeFigures(r, 216, 999); }, -2, 2);
        case TaskKind::CubeRoot:
            if (level == 3)
                return OneOperand(kind, UpToThreeFigures(random), NonzeroPower(random, -4, 5));
            return OneOperand(kind, TwoFigures(random), level == 2 ? random.Between(1, 2) : 0);
        case TaskKind::Reciprocal:
        case TaskKind::Logarithm:
            return PowersTask(
                random, kind, level, [](SeriesRandom& r) { return TwoFigures(r); },
                [](SeriesRandom& r) { return UpToThreeFigures(r); },
                kind == TaskKind::Logarithm ? 1 : -3, 3);
        case TaskKind::Sine:
        case TaskKind::Tangent:
            return AngleTask(random, kind, level, smallAngles);
        case TaskKind::Circle:
            return PowersTask(
                random, kind, level, [](SeriesRandom& r) { return TwoFigures(r, 12, 35); },
                [](SeriesRandom& r) { return UpToThreeFigures(r, 357, 999); }, -2, 2);
        case TaskKind::Proportion:
            return ProportionTask(random, level);
        case TaskKind::Pythagoras:
            if (level == 3)
                return OneOperand(kind, FiguresBetween(random, 101, 994, 1000));
            return OneOperand(kind, level == 1 ? FiguresBetween(random, 11, 89, 100)
                                               : FiguresBetween(random, 91, 99, 100));
        default:
            return PowerTask(random, level);
    }
}

Task MakeTask(SeriesRandom& random, TaskKind kind, int level, ReadScale scale, bool smallAngles) {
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
        default:
            return SchoolTask(random, kind, level, smallAngles);
    }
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
               bool smallAngles, Take take) {
    level = std::clamp(level, kMinLevel, kMaxLevel);
    if (kind != TaskKind::Read)
        scale = ReadScale::D;
    SeriesRandom random(SeriesSeed(kind, level, seed, scale));
    for (int i = 0; i < count; ++i)
        take(MakeTask(random, kind, level, scale, smallAngles));
}

std::vector<Task> Series(TaskKind kind, int level, std::uint64_t seed, int count, ReadScale scale,
                         bool smallAngles) {
    std::vector<Task> tasks;
    RunSeries(kind, level, seed, count, scale, smallAngles,
              [&](Task task) { tasks.push_back(std::move(task)); });
    return tasks;
}

Task NumberedTask(TaskKind kind, int level, std::uint64_t seed, int number, ReadScale scale,
                  bool smallAngles) {
    // Only the last task is kept: the ones before it are made for the generator's state alone.
    Task last;
    RunSeries(kind, level, seed, std::clamp(number, 1, kMaxTaskNumber), scale, smallAngles,
              [&](Task task) { last = std::move(task); });
    return last;
}

bool HasSmallAngles(const RuleDescription& rule) {
    return std::any_of(rule.Bands.begin(), rule.Bands.end(), [](const BandDescription& band) {
        return band.ScaleIn(ScaleMode::Logarithmic).Name() == "ST";
    });
}

}  // namespace

std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             ReadScale scale) {
    return Series(kind, level, seed, count, scale, true);
}

Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number, ReadScale scale) {
    return NumberedTask(kind, level, seed, number, scale, true);
}

std::vector<Task> MakeSeries(TaskKind kind, int level, std::uint64_t seed, int count,
                             const RuleDescription& rule) {
    return Series(kind, level, seed, count, ReadScaleOn(rule), HasSmallAngles(rule));
}

Task SeriesTask(TaskKind kind, int level, std::uint64_t seed, int number,
                const RuleDescription& rule) {
    return NumberedTask(kind, level, seed, number, ReadScaleOn(rule), HasSmallAngles(rule));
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
