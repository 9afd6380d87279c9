// SPDX-License-Identifier: MIT
#include "canvas/font_file.h"

namespace rechenstab {

// A build without fontconfig carries one face in its own file system, at the path the build
// gives as RECHENSTAB_EMBEDDED_FONT; it stands in for every family.
std::optional<FontFile> LocateFontFile(std::string_view) {
    return FontFile{RECHENSTAB_EMBEDDED_FONT, 0};
}

}  // namespace rechenstab
