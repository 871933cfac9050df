#pragma once

#include "effects/modes/effect_call.h"

// Effects that coarsen the source by a number of pixels. At 0 or less, each is a plain blend of a source of
// any kind; otherwise all but the blur draw only an opaque one.

namespace miravune {

// Blends spread x spread copies at small offsets, sharing the opacity out. Later copies weigh more.
void BltBlur(const EffectCall& call);
RECT GetBlurRect(const EffectCall& call);

// Fills each block with its first pixel. The grid starts half a block before the destination point.
void BltMosaic(const EffectCall& call);

// Both cut each row into overlapping runs of random length, anew at every call. The pixel in the middle of a
// run goes to its two ends, or all along it. Runs reach past the left and right of the source rectangle.
void BltScatter(const EffectCall& call);
void BltSmear(const EffectCall& call);
RECT GetScatterRect(const EffectCall& call);

}  // namespace miravune
