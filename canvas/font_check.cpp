// SPDX-License-Identifier: MIT
#include "canvas/font_check.h"

#include "canvas/canvas.h"
#include "canvas/font_face.h"

namespace rechenstab {

// Looks up the default family and words the failure; the lookup already falls back to the closest
// face, so null means no usable font.
std::optional<std::string> NoFontMessage(const std::string& program) {
    if (FindFontFace(kDefaultFontFamily))
        return std::nullopt;
    return program + ": no font found for the rule's numbers (" + std::string(kDefaultFontFamily) +
           " or any scalable font fontconfig knows); install one, such as fonts-dejavu-core";
}

}  // namespace rechenstab
