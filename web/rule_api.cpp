// SPDX-License-Identifier: MIT
// The C functions the web pages call. One session at a time, replaced by each rs_create, which
// must come before any other call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <iterator>
#include <optional>

#include "canvas/device_scale.h"
#include "core/rule_metrics.h"
#include "core/rule_model.h"
#include "core/setting_values.h"
#include "web/current_session.h"
#include "web/page_texts.h"
#include "web/touch_grip.h"

namespace {

rechenstab::RuleSession& Session() {
    return rechenstab::CurrentRuleSession();
}

rechenstab::RuleModel& Model() {
    return Session().Model();
}

rechenstab::GripPoint grip;

}  // namespace

extern "C" {

// id: a rule's, as rs_rule_id gives it; the first rule for any other.
EMSCRIPTEN_KEEPALIVE void rs_create(const char* id) {
    rechenstab::StartRuleSession(rechenstab::RuleNamed(id));
}

EMSCRIPTEN_KEEPALIVE void rs_set_scale(double r) {
    Model().SetDeviceScale(r);
}

// Keeps the rule's pens at least one CSS pixel of `cssPixel` device pixels wide, so that a rule
// shrunk below that still shows its hairline and ticks (a larger rule's pens are wider anyway);
// paints. Returns the least pen in device pixels.
EMSCRIPTEN_KEEPALIVE int rs_set_least_pen(double cssPixel) {
    const int pen = rechenstab::PenPixels(cssPixel);
    Model().SetLeastPenPixels(pen);
    Model().PB1Paint();
    return pen;
}

EMSCRIPTEN_KEEPALIVE void rs_set_mode(int logarithmic) {
    Session().SetLogarithmic(logarithmic != 0);
}

// A setting from an address or a demonstration, held to what a drag can reach.
EMSCRIPTEN_KEEPALIVE void rs_set_position(int slide, int cursor) {
    Model().PlaceWithinReach(slide, cursor);
}

EMSCRIPTEN_KEEPALIVE void rs_paint() {
    Model().PB1Paint();
}

EMSCRIPTEN_KEEPALIVE int rs_paint_count() {
    return Model().RenderCount();
}

EMSCRIPTEN_KEEPALIVE void rs_mouse_down(int x, int y) {
    Model().PB1MouseDown(x, y);
}

// Where a finger's press at (x, y) grips the rule, within `radius` logical pixels; read with
// rs_grip_x and rs_grip_y.
EMSCRIPTEN_KEEPALIVE void rs_touch_grip(int x, int y, int radius) {
    grip = rechenstab::TouchGrip(Model(), x, y, radius);
}

EMSCRIPTEN_KEEPALIVE int rs_grip_x() {
    return grip.X;
}

EMSCRIPTEN_KEEPALIVE int rs_grip_y() {
    return grip.Y;
}

// shift: 1 while Shift is held, for the fine drag.
EMSCRIPTEN_KEEPALIVE void rs_mouse_move(int x, int shift) {
    Model().PB1MouseMove(x, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void rs_mouse_up(int x, int shift) {
    Model().PB1MouseUp(x, shift != 0);
}

// key: 0 Left, 1 Right, 2 Home, 3 End, 4 Up, 5 Down, 6 PageUp, 7 PageDown. 1 when the rule took
// the key (it may still have done nothing, during a mouse drag), 0 when the page should leave it
// to the browser.
EMSCRIPTEN_KEEPALIVE int rs_key(int key, int shift, int ctrl, int alt) {
    using rechenstab::RuleKey;
    constexpr RuleKey kKeys[] = {RuleKey::Left, RuleKey::Right, RuleKey::Home,   RuleKey::End,
                                 RuleKey::Up,   RuleKey::Down,  RuleKey::PageUp, RuleKey::PageDown};
    if (key < 0 || key >= int(std::size(kKeys)))
        return 0;
    return Model().PB1KeyDown({kKeys[key], shift != 0, ctrl != 0, alt != 0});
}

// Sets the rule by a number as a learner types it into the page's field, "2,6" or "26";
// target: 0 the hairline over it on D, 1 on C, 2 C's left index over it on D, 3 C's right
// index. Paints and returns 1; 0 with the rule as it was for a text that is no number, one the
// scale does not hold, or during a mouse drag.
EMSCRIPTEN_KEEPALIVE int rs_set_value(const char* text, int target) {
    using rechenstab::ValueTarget;
    constexpr ValueTarget kTargets[] = {ValueTarget::HairlineOnD, ValueTarget::HairlineOnC,
                                        ValueTarget::SlideLeftIndex, ValueTarget::SlideRightIndex};
    rechenstab::RuleModel& model = Model();
    if (!text || target < 0 || target >= int(std::size(kTargets)) || model.Dragging())
        return 0;
    const std::optional<long double> value = rechenstab::TypedNumber(text);
    if (!value)
        return 0;
    const std::optional<rechenstab::RulePlaces> places = rechenstab::PlacesForValue(
        model.Metrics(), Session().Mode(), model.Places(), *value, kTargets[target]);
    if (!places)
        return 0;
    model.Place(*places);
    model.PB1Paint();
    return 1;
}

EMSCRIPTEN_KEEPALIVE const unsigned char* rs_pixels() {
    return Session().Rgba().data();
}

EMSCRIPTEN_KEEPALIVE int rs_width() {
    return Session().PictureWidth();
}

EMSCRIPTEN_KEEPALIVE int rs_height() {
    return Session().PictureHeight();
}

EMSCRIPTEN_KEEPALIVE int rs_slide() {
    return Model().Drag().SlideOffset;
}

EMSCRIPTEN_KEEPALIVE int rs_cursor() {
    return Model().Drag().CursorX;
}

EMSCRIPTEN_KEEPALIVE int rs_dragging() {
    return Model().Dragging();
}

// The hairline's x and its travel between D's indices, for the page's slider value. Doubles,
// as a cursor near the end of the 32-bit range puts the hairline beyond it.
EMSCRIPTEN_KEEPALIVE double rs_hairline_x() {
    return double(Model().HairlineX());
}

EMSCRIPTEN_KEEPALIVE double rs_hairline_min() {
    return double(Model().HairlineMin());
}

EMSCRIPTEN_KEEPALIVE double rs_hairline_max() {
    return double(Model().HairlineMax());
}

// UTF-8, valid until the next rs_create.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_name() {
    return Session().RuleName().c_str();
}

// The catalogue's sentence `name` (web/page_texts.h), UTF-8, for as long as the module runs;
// null for a name there is none of.
EMSCRIPTEN_KEEPALIVE const char* rs_rule_text(const char* name) {
    return rechenstab::PageText(name);
}

// The longest text a page may hand any of these functions, in characters (TextTooLong).
EMSCRIPTEN_KEEPALIVE int rs_max_text_length() {
    return rechenstab::kMaxPageText;
}

// The setting of the picture last shown in words, UTF-8, valid until the next paint.
EMSCRIPTEN_KEEPALIVE const char* rs_setting_text() {
    return Model().SettingText().c_str();
}

// The readings panel's cell in `column` of `row`, UTF-8, valid until the next call; empty off
// the table.
EMSCRIPTEN_KEEPALIVE const char* rs_cell(int column, int row) {
    return Session().Cell(column, row).c_str();
}

// The readings panel's rows as the last paint wrote them: four on the C/D rule, one per scale
// shown on a school rule.
EMSCRIPTEN_KEEPALIVE int rs_row_count() {
    return Session().RowCount();
}

// Turns the slide over where its back carries scales (rs_rule_has_back), keeping its place, and
// paints; does nothing on another rule.
EMSCRIPTEN_KEEPALIVE void rs_turn_slide() {
    Session().TurnSlide();
}

EMSCRIPTEN_KEEPALIVE int rs_slide_turned() {
    return Session().SlideTurned();
}

EMSCRIPTEN_KEEPALIVE const char* rs_task_line() {
    return Session().TaskLine().c_str();
}

}  // extern "C"
