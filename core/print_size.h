// SPDX-License-Identifier: MIT
#pragma once

namespace rechenstab {

// How a picture is drawn to come out a given width on paper.
struct PrintSize {
    // Device pixels to a logical one: the box spread over the whole device pixels nearest the
    // width at the resolution.
    double Scale = 1;
    // Pens no thinner than 0,2 mm at the resolution, however thin the scale makes them; thinner
    // ticks and outlines fade on paper.
    int LeastPenPixels = 1;
};

// For a box `logicalWidth` pixels wide (> 0) printed `millimetres` wide at `dpi`.
PrintSize PrintSizeFor(int logicalWidth, double millimetres, int dpi);

}  // namespace rechenstab
