// SPDX-License-Identifier: MIT
// The C functions of the practice page. Each rule keeps its own practice, and so its own score,
// while the page switches between them; the current one is the rule last named by rp_use, which
// must come before any other call but the lists of kinds, levels and texts. Checks, solutions
// and demonstrations take the setting of the rule session rs_create made.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/rule_model.h"
#include "core/rule_registry.h"
#include "core/scale_mode.h"
#include "practice/demonstration.h"
#include "practice/practice_session.h"
#include "practice/practice_texts.h"
#include "practice/series.h"
#include "practice/solution.h"
#include "practice/task.h"
#include "web/current_session.h"

namespace {

// One for each rule, in the registry's order. Made at the first call, not while the module's
// globals are made: a rule's description may read globals of its own file then not made yet.
std::vector<std::optional<rechenstab::PracticeSession>>& Practices() {
    static std::vector<std::optional<rechenstab::PracticeSession>> practices(
        rechenstab::Rules().size());
    return practices;
}

rechenstab::PracticeSession* practice = nullptr;
rechenstab::PracticeSession::Verdict verdict;
std::optional<rechenstab::Demonstration> demonstration;
// The text last handed out, kept until the next one.
std::string text;

const char* Hand(std::string value) {
    text = std::move(value);
    return text.c_str();
}

rechenstab::RuleModel& Rule() {
    return rechenstab::CurrentRuleSession().Model();
}

// The kind at `index` in the rule's chooser, none past its end.
std::optional<rechenstab::TaskKind> KindAt(const char* rule, int index) {
    const std::vector<rechenstab::TaskKind> kinds =
        rechenstab::KindsOn(rechenstab::RuleNamed(rule));
    if (index < 0 || index >= int(kinds.size()))
        return std::nullopt;
    return kinds[std::size_t(index)];
}

// Where a reading task sets the rule; the rule's own setting for a task that leaves it alone.
rechenstab::Setting PresetOrRule() {
    const rechenstab::DragState& drag = Rule().Drag();
    return practice->Preset(Rule().Metrics())
        .value_or(rechenstab::Setting{drag.SlideOffset, drag.CursorX});
}

// The task line would tell a screen reader the result before the check, as the readings would
// show it.
void SpeakTaskLineOnceChecked() {
    rechenstab::CurrentRuleSession().SpeakTaskLine(practice->Checked());
}

}  // namespace

extern "C" {

// rule: a rule's id, as rs_rule_id gives it; the first rule for any other.
EMSCRIPTEN_KEEPALIVE void rp_use(const char* rule) {
    const rechenstab::RuleDescription& named = rechenstab::RuleNamed(rule);
    const rechenstab::RuleRegistry& rules = rechenstab::Rules();
    auto& slot =
        Practices()[std::size_t(std::find(rules.begin(), rules.end(), &named) - rules.begin())];
    if (!slot)
        slot.emplace(named);
    practice = &*slot;
    verdict = {};
    demonstration.reset();
    SpeakTaskLineOnceChecked();
}

// The kinds a rule offers, in its chooser's order: the short name an address writes, the
// chooser's entry, and for a reading task the scale it reads ("D", "CF"; empty for the others).
EMSCRIPTEN_KEEPALIVE int rp_kind_count(const char* rule) {
    return int(rechenstab::KindsOn(rechenstab::RuleNamed(rule)).size());
}

EMSCRIPTEN_KEEPALIVE const char* rp_kind_name(const char* rule, int index) {
    const auto kind = KindAt(rule, index);
    return Hand(kind ? std::string(rechenstab::KindName(*kind)) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* rp_kind_label(const char* rule, int index) {
    const auto kind = KindAt(rule, index);
    return Hand(kind ? rechenstab::KindLabel(*kind, rechenstab::RuleNamed(rule)) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* rp_kind_scale(const char* rule, int index) {
    if (KindAt(rule, index) != rechenstab::TaskKind::Read)
        return "";
    return rechenstab::ScaleName(rechenstab::ReadScaleOn(rechenstab::RuleNamed(rule)));
}

EMSCRIPTEN_KEEPALIVE int rp_min_level() {
    return rechenstab::kMinLevel;
}

EMSCRIPTEN_KEEPALIVE int rp_max_level() {
    return rechenstab::kMaxLevel;
}

// Task numbers run from 1 to this; a page refuses an address beyond it (AddressTaskRefused).
EMSCRIPTEN_KEEPALIVE int rp_max_task_number() {
    return rechenstab::kMaxTaskNumber;
}

EMSCRIPTEN_KEEPALIVE const char* rp_level_label(int level) {
    return Hand(rechenstab::LevelLabel(level));
}

// The catalogue's sentence `name` (PracticeTitle, PracticeHelp, …), UTF-8, for as long as the
// module runs; null for a name there is none of.
EMSCRIPTEN_KEEPALIVE const char* rp_practice_text(const char* name) {
    return name ? rechenstab::CatalogueSentence(name) : nullptr;
}

// Starts task `number` of the series that `seed`, decimal digits as ReadSeed reads them,
// picks. 0, changing nothing, for a kind the rule does not offer or a seed ReadSeed refuses.
EMSCRIPTEN_KEEPALIVE int rp_choose(const char* kindName, int level, const char* seed, int number) {
    const auto kind = rechenstab::KindNamed(kindName);
    const auto& kinds = practice->Kinds();
    if (!kind || std::find(kinds.begin(), kinds.end(), *kind) == kinds.end())
        return 0;
    const std::optional<std::uint64_t> value = rechenstab::ReadSeed(seed);
    if (!value)
        return 0;
    practice->Choose(*kind, level, *value, number);
    verdict = {};
    demonstration.reset();
    SpeakTaskLineOnceChecked();
    return 1;
}

EMSCRIPTEN_KEEPALIVE void rp_next() {
    practice->Next();
    verdict = {};
    demonstration.reset();
    SpeakTaskLineOnceChecked();
}

// What the address holds of the series and task, as the session brought them into range.
EMSCRIPTEN_KEEPALIVE const char* rp_kind() {
    return Hand(std::string(rechenstab::KindName(practice->Kind())));
}

EMSCRIPTEN_KEEPALIVE int rp_level() {
    return practice->Level();
}

EMSCRIPTEN_KEEPALIVE const char* rp_seed() {
    return Hand(std::to_string(practice->Seed()));
}

EMSCRIPTEN_KEEPALIVE int rp_number() {
    return practice->Number();
}

EMSCRIPTEN_KEEPALIVE const char* rp_prompt() {
    return Hand(practice->Prompt());
}

// The task as the windows write it, "2,3 · 3,4".
EMSCRIPTEN_KEEPALIVE const char* rp_task_text() {
    return Hand(rechenstab::TaskText(practice->Current()));
}

// 1 for logarithmic scales, 0 for linear ones.
EMSCRIPTEN_KEEPALIVE int rp_logarithmic() {
    return practice->Mode() == rechenstab::ScaleMode::Logarithmic;
}

// Where a reading task sets the rule, for the rule session's size; 0 for a task that leaves the
// rule as it is, and then the positions read as the rule's own.
EMSCRIPTEN_KEEPALIVE int rp_has_preset() {
    return practice->Preset(Rule().Metrics()).has_value();
}

EMSCRIPTEN_KEEPALIVE int rp_preset_slide() {
    return PresetOrRule().slide;
}

EMSCRIPTEN_KEEPALIVE int rp_preset_cursor() {
    return PresetOrRule().cursor;
}

// The setting that solves the task, from the rule's slide where the task leaves it alone.
EMSCRIPTEN_KEEPALIVE int rp_solution_slide() {
    return rechenstab::SolutionSetting(practice->Current(), Rule().Metrics(),
                                       Rule().Drag().SlideOffset)
        .slide;
}

EMSCRIPTEN_KEEPALIVE int rp_solution_cursor() {
    return rechenstab::SolutionSetting(practice->Current(), Rule().Metrics(),
                                       Rule().Drag().SlideOffset)
        .cursor;
}

// Checks the rule's setting and the typed answer (UTF-8); the verdict's parts follow.
EMSCRIPTEN_KEEPALIVE void rp_check(const char* answer) {
    verdict = practice->Check(Rule().Drag(), Rule().Metrics(), answer, Rule().SlideTurned());
    SpeakTaskLineOnceChecked();
}

EMSCRIPTEN_KEEPALIVE int rp_verdict_counted() {
    return verdict.counted;
}

EMSCRIPTEN_KEEPALIVE int rp_verdict_right() {
    return verdict.right;
}

EMSCRIPTEN_KEEPALIVE const char* rp_verdict_words() {
    return Hand(verdict.words);
}

// 1 once the task was checked: the readings may then be shown.
EMSCRIPTEN_KEEPALIVE int rp_checked() {
    return practice->Checked();
}

EMSCRIPTEN_KEEPALIVE const char* rp_score_text() {
    return Hand(practice->ScoreText());
}

EMSCRIPTEN_KEEPALIVE int rp_score_done() {
    return practice->CurrentScore().done;
}

EMSCRIPTEN_KEEPALIVE int rp_score_first_try() {
    return practice->CurrentScore().firstTry;
}

EMSCRIPTEN_KEEPALIVE int rp_score_in_a_row() {
    return practice->CurrentScore().inARow;
}

// Plans the solution's demonstration from the rule's setting; the page plays it by asking
// where the rule stands at each moment, in milliseconds from its start.
// Whether the task is set on the slide's back, which the page turns up as the task starts and
// before its demonstration.
EMSCRIPTEN_KEEPALIVE int rp_slide_turned() {
    return practice->SlideTurned();
}

EMSCRIPTEN_KEEPALIVE void rp_show() {
    demonstration = practice->Show(Rule().Drag(), Rule().Metrics());
}

EMSCRIPTEN_KEEPALIVE int rp_demo_duration() {
    return demonstration->DurationMilliseconds();
}

EMSCRIPTEN_KEEPALIVE int rp_demo_steps() {
    return int(demonstration->Steps().size());
}

// reduced: 1 where the learner asked for reduced motion; each step then jumps.
EMSCRIPTEN_KEEPALIVE int rp_demo_slide_at(int elapsed, int reduced) {
    return demonstration->At(elapsed, reduced != 0).slide;
}

EMSCRIPTEN_KEEPALIVE int rp_demo_cursor_at(int elapsed, int reduced) {
    return demonstration->At(elapsed, reduced != 0).cursor;
}

EMSCRIPTEN_KEEPALIVE const char* rp_demo_words() {
    return Hand(demonstration->Words());
}

}  // extern "C"
