#pragma once

#include "effects/modes/effect_call.h"

namespace miravune {

// Both cut each row into overlapping runs of random length, anew at every call. The pixel in the middle of a
// run goes to its two ends, or all along it. They draw only an opaque source, except that a spread of 0 or
// less is a plain blend.
void BltScatter(const EffectCall& call);
void BltSmear(const EffectCall& call);

// As far as runs can reach, past the left and right of the source rectangle.
RECT GetScatterRect(const EffectCall& call);

}  // namespace miravune
