#pragma once

#include "effects/modes/effect_call.h"
#include "effects/modes/transition_call.h"

// Reveals in which each pixel is either shown or not. The two 4 x 4 patterns are pinned to the destination
// point. The random one takes new 2 x 2 blocks at every call, so it flickers.

namespace miravune {

// They draw only an opaque source.
void BltDither(const EffectCall& call);
void BltSpiral(const EffectCall& call);
void BltRandomDissolve(const EffectCall& call);

// They draw only when A is opaque.
void DitherDissolve(const TransitionCall& call);
void SpiralDissolve(const TransitionCall& call);
void RandomDissolve(const TransitionCall& call);

}  // namespace miravune
