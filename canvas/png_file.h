// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "canvas/argb_image.h"
#include "canvas/image.h"

namespace rechenstab {

// Writes the image as an 8-bit RGB PNG; with `pixelsPerInch` above zero it records that print
// resolution (in pixels per metre, as PNG does), else none. False when the file cannot be
// written or the image is empty, which PNG cannot hold; no partial file is left behind then.
bool WritePng(const Image& image, const std::string& path, double pixelsPerInch = 0);

// The same as an 8-bit RGBA PNG, alpha as the image holds it, without a print resolution.
bool WritePng(const ArgbImage& image, const std::string& path);

}  // namespace rechenstab
