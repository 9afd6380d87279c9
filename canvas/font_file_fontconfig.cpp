// SPDX-License-Identifier: MIT
#include <fontconfig/fontconfig.h>

#include "canvas/font_file.h"

namespace rechenstab {

// Asks fontconfig for the scalable font closest to the family. The configured substitutions and
// the defaults must be applied to the pattern before matching.
std::optional<FontFile> LocateFontFile(std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return std::nullopt;
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;
    std::optional<FontFile> location;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to `match`, so it is copied before that pattern is destroyed.
        location = FontFile{reinterpret_cast<const char*>(file), 0};
        // Without an index in the match, the 0 set above stays.
        FcPatternGetInteger(match, FC_INDEX, 0, &location->index);
    }
    FcPatternDestroy(match);
    return location;
}

}  // namespace rechenstab
