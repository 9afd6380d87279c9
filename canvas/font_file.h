// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rechenstab {

// A face in a font file: its path and the face's index in the file.
struct FontFile {
    std::string path;
    int index = 0;
};

// The font file that stands in for `family` on this platform, or the closest one it has; none
// when it has no usable font. The only place the canvas asks the system for fonts: a platform
// without fontconfig links its own definition, for instance one naming a file it carries along.
std::optional<FontFile> LocateFontFile(std::string_view family);

}  // namespace rechenstab
