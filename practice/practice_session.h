// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "practice/demonstration.h"
#include "practice/series.h"
#include "practice/solution.h"
#include "practice/task.h"

namespace rechenstab {

// Tasks done, right at the first try (no wrong check, no demonstration before), in a row.
struct Score {
    int done = 0;
    int firstTry = 0;
    int inARow = 0;
};

// One learner's practice on one rule, what every front end shows of it in words: the series
// chosen, the task at hand, the checks and the score. The front end moves the rule and hands
// its setting in.
class PracticeSession {
public:
    // Starts on the rule's first kind, level 1, seed 1, task 1.
    explicit PracticeSession(const RuleDescription& rule);

    const RuleDescription& Rule() const { return *rule_; }
    const std::vector<TaskKind>& Kinds() const { return kinds_; }
    TaskKind Kind() const { return kind_; }
    int Level() const { return level_; }
    std::uint64_t Seed() const { return seed_; }
    int Number() const { return number_; }

    // Starts task `number` of a series; a kind the rule does not offer, a level outside 1 … 3 or
    // a number outside 1 … kMaxTaskNumber is brought to the nearest that is. The score stays.
    void Choose(TaskKind kind, int level, std::uint64_t seed, int number = 1);
    // The next task of the same series; after its last, task 1 again.
    void Next();

    const Task& Current() const { return task_; }
    ScaleMode Mode() const { return ModeFor(task_); }
    // Whether the current task is set on the slide's back, where the rule's slide has one.
    bool SlideTurned() const;
    // "Aufgabe 3: Berechne 2,3 · 3,4", or what to read and in which range.
    std::string Prompt() const;
    // A reading task sets the rule for the learner: this is where. None for the others, which
    // leave the rule as the learner has it.
    std::optional<Setting> Preset(const RuleMetrics& box) const;

    struct Verdict {
        // The task was checked: a setting and an answer that is a number.
        bool counted = false;
        bool right = false;
        // What a screen reader and the panel say.
        std::string words;
    };
    // Checks the setting and the typed answer. An empty answer or one that is no number is not
    // a try: the words say what to type.
    Verdict Check(const DragState& drag, const RuleMetrics& box, std::string_view answer);
    // As above, on a rule whose slide shows its back where `slideTurned`: a task set on the
    // other side is not set, whatever the positions.
    Verdict Check(const DragState& drag, const RuleMetrics& box, std::string_view answer,
                  bool slideTurned);
    // True once the task was checked: the readings can then be shown without giving it away.
    bool Checked() const { return checked_; }

    // Plays the solution; afterwards the task no longer counts as right at the first try.
    Demonstration Show(const DragState& drag, const RuleMetrics& box);

    const Score& CurrentScore() const { return score_; }
    std::string ScoreText() const;
    // The same as a screen reader says it, without the dots between the figures, which it would
    // read out: "Gelöst: 4, beim ersten Versuch richtig: 2, in Folge: 1."
    std::string SpokenScoreText() const;

private:
    void StartTask();

    const RuleDescription* rule_;
    std::vector<TaskKind> kinds_;
    TaskKind kind_;
    int level_ = kMinLevel;
    std::uint64_t seed_ = 1;
    int number_ = 1;
    Task task_;
    bool checked_ = false;
    bool tried_ = false;
    bool solved_ = false;
    Score score_;
};

}  // namespace rechenstab
