// SPDX-License-Identifier: MIT
#pragma once

#include "canvas/argb_image.h"

namespace rechenstab {

// The programs' icon, an orange five-pointed star on clear ground, drawn at `size` × `size`
// pixels rather than scaled, so that every size is sharp. Designed at 64.
ArgbImage ProgramIcon(int size = 64);

}  // namespace rechenstab
