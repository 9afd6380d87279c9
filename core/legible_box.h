// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>

#include "canvas/pixel_view.h"

namespace rechenstab {

// How a screen sets the rule's texts: its resolution in logical pixels per inch, and its device
// pixels to a logical one.
struct TextScreen {
    int PixelsPerInch = 96;
    double DeviceScale = 1.0;
};

// A paint box's size in logical pixels.
struct BoxSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// How many pairs of the (non-empty) boxes no pixel parts: boxes that overlap, and boxes that
// touch side by side or corner to corner, whose texts read as one.
int OverlappingPairs(std::span<const PixelBox> boxes);

// The least box from which on a picture stays `legible` up to `full`: first the least width w,
// no less than least.Width, such that at full.Height every width from w to full.Width is
// legible; then, at that width, the least height, no less than least.Height, from which on
// every height up to full.Height is. `full` itself counts as legible.
//
// A rule's texts stand across where the width puts them and down where the height does, so the
// corner found holds for the sizes between it and `full` too; the programs' tests check that.
BoxSize LeastLegibleBox(BoxSize full, BoxSize least, const std::function<bool(BoxSize)>& legible);

}  // namespace rechenstab
