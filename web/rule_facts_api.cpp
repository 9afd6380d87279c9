// SPDX-License-Identifier: MIT
// The facts of each rule a page may show, for the pages to read rather than copy: its id and
// name, the size of its box, which parts it has, where it starts and how far its loupe
// magnifies. A rule is named by its index, as rs_create and rp_use take it; an index there is
// no rule of reads as 0 or null.
#include <emscripten/emscripten.h>

#include <iterator>

#include "core/catalogue.h"
#include "core/loupe.h"
#include "core/rule_metrics.h"
#include "foldedrule/model.h"
#include "sliderule/model.h"
#include "web/rule_session.h"

namespace {

struct RuleFacts {
    rechenstab::WebProgram Program;
    const char* Id;
    // The catalogue's id of its name.
    const char* NameId;
    int Width;
    int Height;
    // A choice of logarithmic or linear scales, and the panel of readings and the task line.
    bool ScaleChoice;
    bool Panel;
};

constexpr RuleFacts kRules[] = {
    {rechenstab::WebProgram::SlideRule, "sliderule", "SlideRuleName",
     rechenstab::SlideRuleModel::kClientWidth, rechenstab::SlideRuleModel::kBoxHeight, true, true},
    {rechenstab::WebProgram::FoldedRule, "foldedrule", "FoldedRuleName",
     rechenstab::FoldedRuleModel::kBoxWidth, rechenstab::FoldedRuleModel::kBoxHeight, false, false},
};

constexpr bool IndexedByProgram() {
    for (int i = 0; i < int(std::size(kRules)); ++i) {
        if (int(kRules[i].Program) != i)
            return false;
    }
    return true;
}
static_assert(IndexedByProgram(), "a rule's index is the number rs_create takes for it");

const RuleFacts* Rule(int rule) {
    return rule >= 0 && rule < int(std::size(kRules)) ? &kRules[rule] : nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int rs_rule_count() {
    return int(std::size(kRules));
}

// The rule's id, as a page's address and data-program name it.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_id(int rule) {
    return Rule(rule) ? Rule(rule)->Id : nullptr;
}

// UTF-8, for as long as the module runs.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_title(int rule) {
    return Rule(rule) ? rechenstab::CatalogueSentence(Rule(rule)->NameId) : nullptr;
}

// The rule's box at the window's default size, in logical pixels.
EMSCRIPTEN_KEEPALIVE int rs_rule_width(int rule) {
    return Rule(rule) ? Rule(rule)->Width : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_height(int rule) {
    return Rule(rule) ? Rule(rule)->Height : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_has_scale_choice(int rule) {
    return Rule(rule) && Rule(rule)->ScaleChoice;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_has_panel(int rule) {
    return Rule(rule) && Rule(rule)->Panel;
}

// The cursor's place after rs_create, the slide's being 0.
EMSCRIPTEN_KEEPALIVE int rs_rule_start_cursor(int rule) {
    return Rule(rule) ? rechenstab::kStartCursorX : 0;
}

// The loupe's magnifications, the least to the greatest, and the one it starts at.
EMSCRIPTEN_KEEPALIVE int rs_rule_least_magnification(int rule) {
    return Rule(rule) ? rechenstab::kLeastLoupeMagnification : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_greatest_magnification(int rule) {
    return Rule(rule) ? rechenstab::kGreatestLoupeMagnification : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_usual_magnification(int rule) {
    return Rule(rule) ? rechenstab::kDefaultLoupeMagnification : 0;
}

}  // extern "C"
