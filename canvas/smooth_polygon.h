// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "canvas/argb_image.h"
#include "canvas/color.h"

namespace rechenstab {

struct PointF {
    double x = 0;
    double y = 0;
};

struct PolygonStyle {
    Color fill = kWhite;
    Color pen = kBlack;
    // Centred on the edges, joins bevelled; 0 for no outline.
    double penWidth = 0;
};

// Fills a simple closed polygon and draws its outline over the fill, smoothed: each pixel takes
// the mean of a grid of samples, so a rim pixel is as opaque as the share of it the shape
// covers. Pixel (x, y) spans x to x + 1 and y to y + 1. Composited over what the image holds.
void PaintSmoothPolygon(ArgbImage& image, const std::vector<PointF>& vertices,
                        const PolygonStyle& style);

}  // namespace rechenstab
