#pragma once

#include "effects/modes/effect_call.h"

namespace miravune {

// Fills each block with its first pixel; the grid starts half a block before the destination point. It draws
// only an opaque source, except that a block size of 0 or less is a plain blend.
void BltMosaic(const EffectCall& call);

}  // namespace miravune
