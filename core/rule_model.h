// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "canvas/image.h"
#include "core/drag.h"
#include "core/loupe.h"
#include "core/rule_description.h"
#include "core/rule_metrics.h"
#include "core/scale_mode.h"
#include "core/setting_values.h"

namespace rechenstab {

// The keys the rule answers to, as any toolkit delivers them.
enum class RuleKey { Left, Right, Home, End, Up, Down, PageUp, PageDown };

struct KeyPress {
    RuleKey Key;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// What one program does between an input and a picture, without a window: the drag state and
// its rules, the activation, painting into an off-screen picture, and the hit test against the
// picture last shown. A front end hands it the paint box's size and its mouse events, and puts
// every picture that OnShow hands it on the screen.
class RuleModel {
public:
    virtual ~RuleModel() = default;
    RuleModel(const RuleModel&) = delete;
    RuleModel& operator=(const RuleModel&) = delete;

    // Receives each finished picture and must put it on the screen before returning.
    std::function<void(const Image&)> OnShow;

    // The rule this model is one of.
    const RuleDescription& Rule() const { return *rule_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    RuleMetrics Metrics() const { return rule_->Box(width_, height_); }
    // The screen's resolution in logical pixels, which the rule's texts follow.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    // The paint box's size, drawn at the next paint; a rule that shares its window with more
    // than the box fits the window around it.
    virtual void SetPaintBoxSize(int width, int height) { SetBoxSize(width, height); }
    // The scale kind, on a rule that offers a choice; others keep theirs. Takes effect at the
    // next paint.
    virtual void SetScaleMode(ScaleMode) {}
    virtual ScaleMode Mode() const { return ScaleMode::Logarithmic; }
    // The slide turned over, on a rule whose slide has a back; others keep its front. Takes
    // effect at the next paint.
    virtual void SetSlideTurned(bool) {}
    virtual bool SlideTurned() const { return false; }
    // Device pixels to a logical one (> 0): pictures are drawn that much finer, while positions,
    // drag rules and readings stay in logical pixels.
    void SetDeviceScale(double scale) { scale_ = scale; }
    double DeviceScale() const { return scale_; }
    // Pens at least this many device pixels wide, for pictures to print (see Canvas).
    void SetLeastPenPixels(int pixels) { leastPenPixels_ = pixels; }
    // The paint box's size in device pixels, the size of every picture shown.
    int DeviceWidth() const;
    int DeviceHeight() const;

    // Once, when the window first becomes active: no drag, slide flush with the stator, the
    // cursor at the rule's StartCursorX. Does not paint.
    void FormActivate();
    // Renders the scene at the paint box's size and shows it.
    void PB1Paint();
    // Mouse events in paint-box pixels; any button counts. With Shift held the grabbed part
    // travels a tenth of the mouse's way.
    void PB1MouseDown(int x, int y);
    void PB1MouseMove(int x, bool shift = false);
    void PB1MouseUp(int x, bool shift = false);
    bool Dragging() const { return drag_.SlideDragging || drag_.CursorDragging; }
    // Where slide and cursor stand and what the mouse drags; only the calls here change it.
    const DragState& Drag() const { return drag_; }
    RulePlaces Places() const { return {drag_.SlideOffset, drag_.CursorX}; }

    // Slide and cursor set from outside a drag, as given: a demonstration's step, a task's
    // start, a worksheet's solution. Does not paint. A mouse drag under way goes on: the
    // grabbed part keeps its hold and at the next move stands where the mouse holds it again.
    void Place(RulePlaces places);
    // As Place, but each part at the nearest place a drag can reach (PlaceWithinReach), for a
    // setting nothing has checked, such as a page's address.
    void PlaceWithinReach(std::int64_t slide, std::int64_t cursor);

    // Left and Right step the cursor one pixel, ten with Shift, the slide instead with Ctrl;
    // Up and Down step as Right and Left, PageUp and PageDown as Shift+Right and Shift+Left, as
    // a slider's keys do; Home and End put the hairline on D's left and right index. Each step
    // paints. False for a key that is not the rule's (anything with Alt), so the front end may use
    // it; a rule's key during a mouse drag is taken and does nothing.
    bool PB1KeyDown(const KeyPress& key);

    // The hairline's x and the travel the cursor keeps it in, D's indices, for a slider's value.
    std::int64_t HairlineX() const;
    std::int64_t HairlineMin() const;
    std::int64_t HairlineMax() const;
    // Moves the cursor so that the hairline stands at the pixel nearest x, or as near as its
    // travel allows, and paints; does nothing during a mouse drag, like the keys, or for NaN.
    void PutHairlineAt(double x);

    // What D reads under the hairline as the words say it, D's ends and the finest step of a
    // reading: a slider's value that a learner understands.
    struct ScaleReading {
        double Value = 0;
        double Minimum = 0;
        double Maximum = 0;
        double Step = 0;
    };
    ScaleReading ReadingOnD() const;
    // Moves the cursor so that the hairline stands where D reads `value`, or as near as its
    // travel allows, and paints; does nothing as PutHairlineAt does not.
    void PutHairlineOnD(double value);

    // The rule's name and its setting in words, for screen readers. The words describe the
    // picture last shown.
    std::string RuleName() const;
    const std::string& SettingText() const { return settingText_; }
    // Runs after a picture was shown whose words differ from those it last ran for: a screen
    // reader hears each new setting once and no setting twice. While a part moves, in a mouse
    // drag or on its own, it runs at most once in kSettingToldEvery, and once more at the end
    // for words held back.
    std::function<void()> OnSettingChanged;
    // The readings table, row by row, and the task line that a rule shows beside its picture,
    // as the last paint wrote them; none on a rule without.
    virtual std::vector<std::vector<std::string>> ReadingRows() const { return {}; }
    virtual std::optional<std::string> TaskLine() const { return std::nullopt; }
    // Whether the words for screen readers end with the task line, on a rule that has one.
    virtual void SetTaskLineSpoken(bool) {}
    // Slide or cursor move on their own, as in a demonstration, from picture to picture.
    void SetMoving(bool moving);
    static constexpr std::chrono::milliseconds kSettingToldEvery{500};
    // The clock that paces OnSettingChanged.
    std::function<std::chrono::steady_clock::time_point()> Now = std::chrono::steady_clock::now;

    // The last picture shown. An empty one is never shown, so after a resize it may differ in
    // size from the box until the next paint.
    const Image& Shown() const { return shown_; }
    // What the screen shows at the device pixel under (x, y) of the paint box; none outside the
    // box or the picture.
    std::optional<Color> ShownColor(int x, int y) const;
    // How often the scene has been rendered, so that a paint can be told from none.
    int RenderCount() const { return renderCount_; }

    // Draws the part of the rule around the hairline afresh at the strip's magnification times
    // the device scale into `into`, made strip.Width x strip.Height, and tells which part it
    // shows. The picture shown, its words and the render count stay as they are; the scene runs
    // as in a paint, so what it writes besides the picture is written again for the setting.
    LoupeView PaintLoupe(const LoupeStrip& strip, Image& into);

protected:
    explicit RuleModel(const RuleDescription& rule)
        : rule_(&rule), width_(rule.BoxWidth), height_(rule.BoxHeight) {}

    void SetBoxSize(int width, int height);
    // Another rule of the same box in this model's place, for a program that offers several:
    // the box, the drag and the pictures stay; the next paint draws the new rule.
    void SwitchRule(const RuleDescription& rule) { rule_ = &rule; }
    // The scene routine: draws the whole rule onto a canvas of the paint box's size.
    virtual void PB1Paintwmf(Canvas& canvas) = 0;
    // Activation's own work between clearing the drag flags and setting the positions.
    virtual void ActivateBetweenFlagsAndPositions() {}
    // The words for the picture just drawn.
    virtual std::string DescribeSetting() const = 0;
    // D's reading under the hairline in the picture just drawn, as the words write it; empty
    // where there is none.
    virtual std::string ReadingOnDText() const = 0;
    // Whether D is numbered linearly from 0 to 10 rather than logarithmically from 1.
    virtual bool LinearD() const { return false; }

private:
    const RuleDescription* rule_;
    DragState drag_;
    int width_;
    int height_;
    int pixelsPerInch_ = 96;
    double scale_ = 1.0;
    int leastPenPixels_ = 1;
    Image frame_;
    Image shown_;
    int renderCount_ = 0;
    FineTravel travel_;
    std::string settingText_;
    void TellSetting();

    bool moving_ = false;
    // The words OnSettingChanged last ran for, and when.
    std::optional<std::string> toldText_;
    std::chrono::steady_clock::time_point toldAt_;
};

}  // namespace rechenstab
