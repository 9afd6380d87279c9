// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "canvas/argb_image.h"
#include "canvas/image.h"

namespace rechenstab {

// What writing a PNG came to: nothing to say when it is written, else why not in a few words
// ("No space left on device", as the system says it, or "the image is empty", which PNG cannot
// hold).
struct PngWritten {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

// Writes the image as an 8-bit RGB PNG; with `pixelsPerInch` above zero it records that print
// resolution (in pixels per metre, as PNG does), else none. A regular file (or a new one) is
// written beside the path and renamed over it once whole, so a write that fails leaves what
// stood at the path as it was; through a symbolic link it is the file linked to that is
// replaced. Anything else at the path (a device, a pipe, an open descriptor as /dev/stdout
// names it) is written to directly and never removed.
PngWritten WritePng(const Image& image, const std::string& path, double pixelsPerInch = 0);

// The same as an 8-bit RGBA PNG, alpha as the image holds it, without a print resolution.
PngWritten WritePng(const ArgbImage& image, const std::string& path);

}  // namespace rechenstab
