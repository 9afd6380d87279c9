// SPDX-License-Identifier: MIT
// The facts of each rule a page may show, for the pages to read rather than copy: its id and
// name, its program and system, the size of its box, which parts it has, where it starts and how
// far its loupe magnifies. A rule is named here by its index in the list of rules; an index there
// is no rule of reads as 0 or null. The other functions name a rule by its id.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/rule_description.h"
#include "core/rule_registry.h"

namespace {

const rechenstab::RuleDescription* Rule(int index) {
    const rechenstab::RuleRegistry& rules = rechenstab::Rules();
    return index >= 0 && std::size_t(index) < rules.size() ? *(rules.begin() + index) : nullptr;
}

// A system's name as a page's chooser offers it.
const char* SystemName(std::string_view system) {
    if (system == "rietz")
        return rechenstab::CatalogueSentence("SystemRietz");
    if (system == "darmstadt")
        return rechenstab::CatalogueSentence("SystemDarmstadt");
    return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int rs_rule_count() {
    return int(rechenstab::Rules().size());
}

// The rule's id, as a page's address and data-program name it and rs_create takes it.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_id(int index) {
    return Rule(index) ? Rule(index)->Id.data() : nullptr;
}

// The program the rule belongs to, as a page's data-program names it: the rule's id where the
// rule is its own program, "schoolrule" for each school rule.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_program(int index) {
    return Rule(index) ? Rule(index)->ProgramName().data() : nullptr;
}

// The rule's system among its program's, as an address's system= names it ("rietz"); empty
// for a rule that is its own program.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_system(int index) {
    return Rule(index) && !Rule(index)->System.empty() ? Rule(index)->System.data() : "";
}

// The system's name on the page's chooser, UTF-8, for as long as the module runs; null for a
// rule without a system.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_system_name(int index) {
    return Rule(index) ? SystemName(Rule(index)->System) : nullptr;
}

// The rule's name with its system's, where it has one, as a list of every rule names it;
// UTF-8, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_full_name(int index) {
    static std::string name;
    const rechenstab::RuleDescription* rule = Rule(index);
    if (!rule)
        return nullptr;
    const char* title = rechenstab::CatalogueSentence(rule->Names.Page);
    const char* system = SystemName(rule->System);
    name = system ? rechenstab::Text("RuleOfSystem", {{"rule", title}, {"system", system}}) : title;
    return name.c_str();
}

// Whether the slide has a back with scales of its own, shown by rs_turn_slide.
EMSCRIPTEN_KEEPALIVE int rs_rule_has_back(int index) {
    return Rule(index) &&
           std::any_of(Rule(index)->Bands.begin(), Rule(index)->Bands.end(),
                       [](const rechenstab::BandDescription& band) { return band.OnBack; });
}

// The page's title for the rule, UTF-8, for as long as the module runs.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_title(int index) {
    return Rule(index) ? rechenstab::CatalogueSentence(Rule(index)->Names.Page) : nullptr;
}

// The rule's box at the window's default size, in logical pixels.
EMSCRIPTEN_KEEPALIVE int rs_rule_width(int index) {
    return Rule(index) ? Rule(index)->BoxWidth : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_height(int index) {
    return Rule(index) ? Rule(index)->BoxHeight : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_has_scale_choice(int index) {
    return Rule(index) && Rule(index)->OffersLinear;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_has_panel(int index) {
    return Rule(index) && Rule(index)->ReadingsPanel;
}

// The cursor's place after rs_create, the slide's being 0.
EMSCRIPTEN_KEEPALIVE int rs_rule_start_cursor(int index) {
    return Rule(index) ? Rule(index)->StartCursorX : 0;
}

// The loupe's magnifications, the least to the greatest, and the one it starts at.
EMSCRIPTEN_KEEPALIVE int rs_rule_least_magnification(int index) {
    return Rule(index) ? Rule(index)->Loupe.Least : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_greatest_magnification(int index) {
    return Rule(index) ? Rule(index)->Loupe.Greatest : 0;
}

EMSCRIPTEN_KEEPALIVE int rs_rule_usual_magnification(int index) {
    return Rule(index) ? Rule(index)->Loupe.Default : 0;
}

}  // extern "C"
