// SPDX-License-Identifier: MIT
#include "core/setting_values.h"

#include <cmath>

#include "core/pixel_math.h"
#include "core/scales.h"

namespace rechenstab {
namespace {

// A box too narrow for a scale holds no values; its pixels stand for themselves.
bool HasScale(const RuleMetrics& box) {
    // ValuesOf divides by this length without a test of its own, so its callers have to ask here
    // first.
    return box.ScaleLength > 0;
}

std::int64_t PixelAlong(const RuleMetrics& box, long double place) {
    return RoundToPixel(double(place * static_cast<long double>(box.ScaleLength)));
}

// A scratch DragState lets PutHairlineNear apply the cursor's limits, so the hairline can end up
// short of the pixel asked for.
std::int32_t CursorForHairline(const RuleMetrics& box, std::int64_t hairlineX) {
    DragState drag;
    PutHairlineNear(drag, box, hairlineX);
    return drag.CursorX;
}

}  // namespace

// On a scale length of 1000 a slide offset of -250 becomes -0,25. The cursor is widened to 64 bits
// before the constants are added, so the sum cannot overflow.
SettingValues ValuesOf(const RuleMetrics& box, RulePlaces places) {
    const auto length = static_cast<long double>(box.ScaleLength);
    return {
        static_cast<long double>(places.SlideOffset) / length,
        static_cast<long double>(std::int64_t{places.CursorX} + kHairlineFromCursor - kLeftIndex) /
            length};
}

// Undoes ValuesOf: the hairline's value counts from D's left index, so kLeftIndex is added back
// before the cursor is placed.
RulePlaces PlacesFor(const RuleMetrics& box, const SettingValues& values) {
    return {WrapToInt32(PixelAlong(box, values.SlideIndex)),
            CursorForHairline(box, kLeftIndex + PixelAlong(box, values.Hairline))};
}

RulePlaces KeptSetting::Resize(const RuleMetrics& before, RulePlaces now,
                               const RuleMetrics& after) {
    // Without a scale on either box the kept values and placed_ stay untouched, so a later resize
    // can still start from them if the places have not moved meanwhile.
    if (!HasScale(before) || !HasScale(after))
        return now;
    // A setting moved since the last resize is the learner's new one.
    if (!kept_ || now != placed_)
        kept_ = ValuesOf(before, now);
    // An offset of 100 on a length of 1000 becomes 33 on 333. Back on 1000 the kept 0,1 gives 100
    // again, where 33/333 would give 99.
    placed_ = PlacesFor(after, *kept_);
    return placed_;
}

void KeptSetting::Resize(const RuleMetrics& before, DragState& drag, const RuleMetrics& after) {
    const RulePlaces places = Resize(before, {drag.SlideOffset, drag.CursorX}, after);
    drag.SlideOffset = places.SlideOffset;
    drag.CursorX = places.CursorX;
}

std::optional<long double> ScalePlaceOf(long double value, ScaleMode mode, bool onSlide) {
    // TypedNumber can overflow to infinity on a very long row of digits; that ends here.
    if (!std::isfinite(value))
        return std::nullopt;
    const Scale& scale = onSlide ? ScaleC(mode) : ScaleD(mode);
    if (mode == ScaleMode::Linear) {
        // 10 is taken by this test, so it stands on the right index and not at the start of the
        // lower copy.
        if (value >= 0 && value <= 10)
            return scale.Fraction(value);
        // 13 on the lower copy stands where 3 does on the upper one.
        if (!onSlide && value > 10 && value <= 20)
            return scale.Fraction(value - 10);
        return std::nullopt;
    }
    if (!(value > 0))
        return std::nullopt;
    const long double exponent = scale.Fraction(value);
    // Taking the floor drops the power of ten, for negative exponents too: 26 has 1,415 and 0,26
    // has -0,585, and both leave 0,415.
    long double place = exponent - std::floor(exponent);
    // log10 of a power of ten can come out a hair below the whole number.
    const long double nearest = std::nearbyint(exponent);
    // An exact 10 would otherwise leave 0 and land on the left index. 10 and 100 go to the right
    // index, 1 and 0,1 to the left.
    if (std::fabs(exponent - nearest) < 1e-15L)
        place = nearest >= 1 ? 1 : 0;
    return place;
}

std::optional<long double> TypedNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    long double whole = 0;
    long double fraction = 0;
    long double unit = 1;
    bool point = false;
    bool digits = false;
    for (const char c : text) {
        if (c == ',' || c == '.') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                // unit is the worth of the current decimal place: for 2,65 it is 0,1 at the 6 and
                // 0,01 at the 5.
                unit /= 10;
                fraction += (c - '0') * unit;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text or a lone comma, while "5," and ",5" pass.
    if (!digits)
        return std::nullopt;
    return whole + fraction;
}

std::optional<RulePlaces> PlacesForValue(const RuleMetrics& box, ScaleMode mode, RulePlaces now,
                                         long double value, ValueTarget target) {
    // The two slide targets place an index of C over a number on D, so the number is looked up on
    // D for them as well.
    const bool onSlide = target == ValueTarget::HairlineOnC;
    const std::optional<long double> place = ScalePlaceOf(value, mode, onSlide);
    if (!place || !HasScale(box))
        return std::nullopt;
    const std::int64_t along = PixelAlong(box, *place);
    switch (target) {
        case ValueTarget::HairlineOnD:
            now.CursorX = CursorForHairline(box, kLeftIndex + along);
            break;
        case ValueTarget::HairlineOnC:
            now.CursorX =
                CursorForHairline(box, std::int64_t{now.SlideOffset} + kLeftIndex + along);
            break;
        case ValueTarget::SlideLeftIndex:
            now.SlideOffset = WrapToInt32(along);
            break;
        case ValueTarget::SlideRightIndex:
            // The right index stands one scale length after the left. For 2 on a length of 1000
            // the place is 301, so the slide goes to -699.
            now.SlideOffset = WrapToInt32(along - box.ScaleLength);
            break;
    }
    return now;
}

}  // namespace rechenstab
