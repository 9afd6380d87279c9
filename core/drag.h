// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "canvas/color.h"
#include "core/rule_metrics.h"

namespace rechenstab {

// Where slide and cursor stand and what the mouse is dragging, in paint-box pixels.
struct DragState {
    std::int32_t SlideOffset = 0;
    // The hairline stands at CursorX + kHairlineFromCursor.
    std::int32_t CursorX = 0;
    // Mouse x at the press that started the drag minus the grabbed part's position then.
    std::int32_t GrabOffset = 0;
    bool SlideDragging = false;
    bool CursorDragging = false;
};

struct RuleDescription;

// True when y lies in one of `rule`'s slide strips, by which the slide can be grabbed.
bool InSlideStrip(const RuleDescription& rule, const RuleMetrics& box, int y);

// A press grabs the cursor where the paint box shows CursorColor, else the slide inside a slide
// strip; it never repaints.
void PressMouse(DragState& drag, const RuleDescription& rule, const RuleMetrics& box, int x, int y,
                std::optional<Color> shownColor);

// Moves (and, for the release, ends) every drag under way; `paint` runs once after each part
// that changed, slide first, and must put the new picture on the screen before returning.
void MoveMouse(DragState& drag, const RuleMetrics& box, int x, const std::function<void()>& paint);
void ReleaseMouse(DragState& drag, const RuleMetrics& box, int x,
                  const std::function<void()>& paint);

// Mouse travel not yet passed on to a part grabbed with Shift held.
struct FineTravel {
    // The mouse x of the last press, move or release.
    int LastX = 0;
    // Tenths of a pixel still owed to the grabbed part, -9 .. 9.
    int Tenths = 0;
};

// Before a move or release to x with Shift held: shifts GrabOffset so that the grabbed part
// then travels a tenth of the mouse's way since the last event, carrying the remainder. Without
// Shift the remainder is dropped and the part follows the mouse from where it stands.
void SlowDownGrab(DragState& drag, FineTravel& travel, int x, bool shift);

// Keyboard steps under the drag's rules: the cursor stays between D's indices, the slide is
// unbounded.
void StepCursor(DragState& drag, const RuleMetrics& box, int pixels);
void StepSlide(DragState& drag, int pixels);
// The hairline onto D's left or right index.
void PutHairlineOnLeftIndex(DragState& drag, const RuleMetrics& box);
void PutHairlineOnRightIndex(DragState& drag, const RuleMetrics& box);
// The hairline onto x, or the nearest place the cursor's travel allows.
void PutHairlineNear(DragState& drag, const RuleMetrics& box, std::int64_t x);
// A setting handed in from outside a drag, such as a page's address: the cursor within its
// travel, the slide within the box's SlideReach, each at the nearest place it may stand. A
// drag itself stays unbounded for the slide.
void PlaceWithinReach(DragState& drag, const RuleMetrics& box, std::int64_t slide,
                      std::int64_t cursor);

}  // namespace rechenstab
