// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "core/drag.h"
#include "core/rule_model.h"

namespace rechenstab {

// Checks each mouse handler call of a model against its state just before the call. A press
// only grabs: the cursor exactly where the picture last shown has the cursor's colour, the
// slide never from above or below the box. A move or a release carries every drag under way,
// the slide anywhere and the cursor between the indices, and paints once per drag; without a
// drag it changes nothing.
class DragRuleCheck {
public:
    explicit DragRuleCheck(const RuleModel& model) : model_(model) {}

    // Notes the state the next call starts from.
    void Before();
    // The first rule the call broke, or nothing.
    std::string AfterPress(int x, int y);
    // `fineFrom`: Shift was held, and the mouse came from there.
    std::string AfterMove(int x, std::optional<int> fineFrom = {}) {
        return AfterDragStep(x, false, fineFrom);
    }
    std::string AfterRelease(int x, std::optional<int> fineFrom = {}) {
        return AfterDragStep(x, true, fineFrom);
    }
    // A rule's key is taken; during a drag it changes nothing, else it steps and paints once.
    std::string AfterKey(const KeyPress& key, bool taken);

    // How far the calls reached, so that sequences that stopped reaching the drags show.
    struct Tally {
        long cursorGrabs = 0;
        long slideSteps = 0;
        long cursorSteps = 0;
        long cursorAtBound = 0;
        long fineSteps = 0;
        long keySteps = 0;
        Tally& operator+=(const Tally& other);
    };
    const Tally& Reached() const { return tally_; }

private:
    std::string AfterDragStep(int x, bool release, std::optional<int> fineFrom);

    const RuleModel& model_;
    DragState before_;
    int rendersBefore_ = 0;
    Tally tally_;
};

std::string Describe(const DragState& drag);
bool SameDrag(const DragState& a, const DragState& b);

}  // namespace rechenstab
