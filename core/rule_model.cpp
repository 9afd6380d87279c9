// SPDX-License-Identifier: MIT
#include "core/rule_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "canvas/device_scale.h"
#include "core/catalogue.h"
#include "core/number_text.h"
#include "core/scales.h"

namespace rechenstab {
namespace {
// Keeps one rule's box, slide and cursor, and turns mouse, keys and direct calls into new
// positions and a new picture. Input goes to the drag functions, which work on drag_ with the
// current box's metrics; PB1Paint then draws into frame_, swaps it into shown_ and passes on the
// picture and the setting's text. A press reads its colour from shown_, so it goes by the last
// picture painted. Resizing and the Place calls do not paint.
constexpr int kKeyStep = 1;
constexpr int kLargeKeyStep = 10;
// Every reading is written with two decimals at most.
constexpr double kReadingStep = 0.01;

// The pixels a stepping key moves by: to the right for Right, Up and PageUp.
int StepOf(const KeyPress& key) {
    const bool large = key.Shift || key.Key == RuleKey::PageUp || key.Key == RuleKey::PageDown;
    const int step = large ? kLargeKeyStep : kKeyStep;
    const bool left =
        key.Key == RuleKey::Left || key.Key == RuleKey::Down || key.Key == RuleKey::PageDown;
    return left ? -step : step;
}
}  // namespace

void RuleModel::SetBoxSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

std::string RuleModel::RuleName() const {
    return Text(rule_->Names.Window);
}

int RuleModel::DeviceWidth() const {
    return ToDevicePixels(width_, scale_);
}

int RuleModel::DeviceHeight() const {
    return ToDevicePixels(height_, scale_);
}

void RuleModel::FormActivate() {
    drag_.SlideDragging = false;
    drag_.CursorDragging = false;
    // This call sees the drag flags cleared but slide and cursor still where they stood; both are
    // reset only after it.
    ActivateBetweenFlagsAndPositions();
    drag_.SlideOffset = 0;
    drag_.CursorX = rule_->StartCursorX;
}

void RuleModel::Place(RulePlaces places) {
    drag_.SlideOffset = places.SlideOffset;
    drag_.CursorX = places.CursorX;
}

void RuleModel::PlaceWithinReach(std::int64_t slide, std::int64_t cursor) {
    // The qualifier is needed: without it the name would find this member, not the free function.
    rechenstab::PlaceWithinReach(drag_, Metrics(), slide, cursor);
}

void RuleModel::PB1Paint() {
    frame_.Reset(DeviceWidth(), DeviceHeight());
    Canvas canvas(frame_, width_, height_, scale_, pixelsPerInch_);
    canvas.SetLeastPenPixels(leastPenPixels_);
    ++renderCount_;
    PB1Paintwmf(canvas);
    // An empty picture is counted but not shown: shown_ keeps the last one and no callback runs.
    if (frame_.Width() == 0 || frame_.Height() == 0)
        return;
    // The picture shown last becomes the next frame to draw on, unless it is one of a much
    // larger box: its memory goes back now rather than at the paint after next.
    std::swap(frame_, shown_);
    // After the swap frame_ is the older picture: with capacities 10 and 4 it is freed, with 8 and
    // 4 kept.
    if (frame_.Capacity() / 2 > shown_.Capacity())
        frame_ = Image();
    settingText_ = DescribeSetting();
    if (OnShow)
        OnShow(shown_);
    TellSetting();
}

void RuleModel::SetMoving(bool moving) {
    moving_ = moving;
    // When the motion ends, this tells a setting the interval held back, unless a drag still runs.
    TellSetting();
}

void RuleModel::TellSetting() {
    if (settingText_ == toldText_)
        return;
    // A moving part would have a screen reader start a sentence at every picture and finish
    // none.
    const auto now = Now();
    // toldText_ stays unchanged on this return, so a later call still sees a difference and tells
    // the newest text. The first setting is told without waiting.
    if ((Dragging() || moving_) && toldText_ && now - toldAt_ < kSettingToldEvery)
        return;
    toldText_ = settingText_;
    toldAt_ = now;
    if (OnSettingChanged)
        OnSettingChanged();
}

LoupeView RuleModel::PaintLoupe(const LoupeStrip& strip, Image& into) {
    const LoupeView view =
        PlaceLoupe(*rule_, Metrics(), HairlineX(), scale_, pixelsPerInch_, strip);
    into.Reset(view.Width, view.Height);
    Canvas canvas(into, width_, height_, view.Scale, view.Origin(), pixelsPerInch_);
    PB1Paintwmf(canvas);
    return view;
}

void RuleModel::PB1MouseDown(int x, int y) {
    travel_ = {x, 0};
    PressMouse(drag_, *rule_, Metrics(), x, y, ShownColor(x, y));
}

void RuleModel::PB1MouseMove(int x, bool shift) {
    SlowDownGrab(drag_, travel_, x, shift && Dragging());
    MoveMouse(drag_, Metrics(), x, [this] { PB1Paint(); });
}

void RuleModel::PB1MouseUp(int x, bool shift) {
    SlowDownGrab(drag_, travel_, x, shift && Dragging());
    ReleaseMouse(drag_, Metrics(), x, [this] { PB1Paint(); });
}

bool RuleModel::PB1KeyDown(const KeyPress& key) {
    if (key.Alt)
        return false;
    // Reported as handled but ignored, so that a key cannot move a part the mouse holds.
    if (Dragging())
        return true;
    const RuleMetrics box = Metrics();
    switch (key.Key) {
        case RuleKey::Home:
            PutHairlineOnLeftIndex(drag_, box);
            break;
        case RuleKey::End:
            PutHairlineOnRightIndex(drag_, box);
            break;
        default: {
            // Every key but Home and End lands here; one that StepOf does not count as leftward
            // steps to the right.
            const int pixels = StepOf(key);
            if (key.Ctrl)
                StepSlide(drag_, pixels);
            else
                StepCursor(drag_, box, pixels);
            break;
        }
    }
    PB1Paint();
    return true;
}

std::int64_t RuleModel::HairlineX() const {
    return std::int64_t{drag_.CursorX} + kHairlineFromCursor;
}

std::int64_t RuleModel::HairlineMin() const {
    return Metrics().CursorXMin() + kHairlineFromCursor;
}

std::int64_t RuleModel::HairlineMax() const {
    return Metrics().CursorXMax() + kHairlineFromCursor;
}

void RuleModel::PutHairlineAt(double x) {
    if (Dragging() || std::isnan(x))
        return;
    // Brought within the travel first, so that any double fits the pixel type; the upper bound
    // last, as the drag rules do on a box too narrow for the travel.
    const double within = std::min(std::max(x, double(HairlineMin())), double(HairlineMax()));
    // Halves go to the even pixel in the default rounding mode: 210.5 becomes 210.
    PutHairlineNear(drag_, Metrics(), std::int64_t(std::nearbyint(within)));
    PB1Paint();
}

RuleModel::ScaleReading RuleModel::ReadingOnD() const {
    ScaleReading reading{0, LinearD() ? 0.0 : 1.0, 10, kReadingStep};
    // Parsed back from the displayed text, so that the value agrees with the digits a user reads;
    // an empty text or an infinity falls back to the minimum.
    const std::string text = ReadingOnDText();
    const double value = text.empty() ? NAN : NumberTextToValue(text);
    reading.Value = std::isfinite(value) ? value : reading.Minimum;
    return reading;
}

void RuleModel::PutHairlineOnD(double value) {
    if (std::isnan(value))
        return;
    const ScaleReading d = ReadingOnD();
    const double within = std::min(std::max(value, d.Minimum), d.Maximum);
    const Scale& onD = ScaleD(LinearD() ? ScaleMode::Linear : ScaleMode::Logarithmic);
    const double fraction = onD.FractionInDouble(within);
    // On a box 1164 wide the scale length is 1084, so a fraction of 0.5 gives 40 + 542 = 582.
    // PutHairlineAt rounds and paints, or does nothing during a drag.
    PutHairlineAt(double(kLeftIndex) + fraction * double(Metrics().ScaleLength));
}

std::optional<Color> RuleModel::ShownColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return std::nullopt;
    return shown_.Pixel(ToDevicePixels(x, scale_), ToDevicePixels(y, scale_));
}

}  // namespace rechenstab
