// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/drag.h"
#include "core/rule_metrics.h"
#include "core/scale_mode.h"

namespace rechenstab {

// Slide and cursor as pixels of one paint box.
struct RulePlaces {
    std::int32_t SlideOffset = 0;
    std::int32_t CursorX = 0;
    friend bool operator==(const RulePlaces&, const RulePlaces&) = default;
};

// Slide and cursor as the values they stand for, in scale lengths from D's left index: where
// C's left index and the hairline stand. The same on every box, whatever its size and in either
// scale kind, since both kinds are laid out along the scale length.
struct SettingValues {
    long double SlideIndex = 0;
    long double Hairline = 0;
};

SettingValues ValuesOf(const RuleMetrics& box, RulePlaces places);
// The nearest pixels to `values` on `box`, the cursor kept within its travel.
RulePlaces PlacesFor(const RuleMetrics& box, const SettingValues& values);

// Keeps a setting's values while the box changes size. The values are those of the setting as
// the learner last left it, not of the pixels a resize made of it, so that a row of resizes
// does not drift by the rounding of each.
class KeptSetting {
public:
    // The places on `after` for the setting that stands at `now` on `before`.
    RulePlaces Resize(const RuleMetrics& before, RulePlaces now, const RuleMetrics& after);
    // The same for the slide and cursor of `drag`, moved in place.
    void Resize(const RuleMetrics& before, DragState& drag, const RuleMetrics& after);
    // Where the caller moved the places the last resize made (a practice keeping a right
    // setting right): the next resize still starts from the kept values.
    void MovedTo(RulePlaces places) { placed_ = places; }

private:
    std::optional<SettingValues> kept_;
    // What the last resize made of the kept values.
    RulePlaces placed_;
};

// What a typed number is set with.
enum class ValueTarget {
    // The hairline over the number on D.
    HairlineOnD,
    // The hairline over the number on C, where the slide stands.
    HairlineOnC,
    // C's left index (1, or 0 on linear scales) over the number on D.
    SlideLeftIndex,
    // C's right index (10) over the number on D.
    SlideRightIndex,
};

// Where a number stands along a scale, in scale lengths from its left index. On logarithmic
// scales the decimal point does not count, as on a real rule: 26, 2,6 and 0,26 stand where 2,6
// does, and 10, 100, ... on the right index. On linear scales D reads 0 to 20, its upper copy
// to 10 and the lower one on, C 0 to 10. None for what the scale does not hold.
std::optional<long double> ScalePlaceOf(long double value, ScaleMode mode, bool onSlide);

// A number as a learner types it to set the rule: digits with at most one decimal comma (or
// point), blanks around; none for anything else.
std::optional<long double> TypedNumber(std::string_view text);

// The places that set `value` as `target` asks, from `now` on `box`; none for a number the
// scale does not hold. The part that does not move keeps its place.
std::optional<RulePlaces> PlacesForValue(const RuleMetrics& box, ScaleMode mode, RulePlaces now,
                                         long double value, ValueTarget target);

}  // namespace rechenstab
