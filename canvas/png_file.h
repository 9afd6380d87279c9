#pragma once

#include <string>

#include "canvas/image.h"

namespace rechenstab {

// Writes the image as an 8-bit RGB PNG. False when the file cannot be written or the image is
// empty, which PNG cannot hold; no partial file is left behind then.
bool WritePng(const Image& image, const std::string& path);

}  // namespace rechenstab
