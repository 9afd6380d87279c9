// SPDX-License-Identifier: MIT
#pragma once

#include "core/scale.h"
#include "core/scale_mode.h"

namespace rechenstab {

// One decade's ticks as C and D carry them: hundredths up to 1,5, fiftieths up to 3, twentieths
// on, tenths, halves and units, the units and some tenths and halves numbered.
Graduation DecadeTicks();

// The slide's scale and the stator's beneath it, one decade or ten units long.
const Scale& ScaleC(ScaleMode mode);
const Scale& ScaleD(ScaleMode mode);
// D of the slide rule's lower copy, which continues the upper one: linear, it counts on from 10.
const Scale& LowerScaleD(ScaleMode mode);
// C and D folded at pi.
const Scale& ScaleCF();
const Scale& ScaleDF();

}  // namespace rechenstab
