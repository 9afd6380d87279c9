// SPDX-License-Identifier: MIT
#pragma once

#include "core/scale.h"
#include "core/scale_mode.h"

namespace rechenstab {

// The slide's scale and the stator's beneath it, one decade or ten units long.
const Scale& ScaleC(ScaleMode mode);
const Scale& ScaleD(ScaleMode mode);
// D of the slide rule's lower copy, which continues the upper one: linear, it counts on from 10.
const Scale& LowerScaleD(ScaleMode mode);
// C and D folded at pi.
const Scale& ScaleCF();
const Scale& ScaleDF();

}  // namespace rechenstab
