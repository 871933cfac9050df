#pragma once

#include "effects/modes/effect_call.h"
#include "effects/modes/transition_call.h"

// Reveals made of plain blits of whole rows or columns, so they take a source of any kind.

namespace miravune {

// Every band of 32 rows or columns opens at once.
void BltBlindsH(const EffectCall& call);
void BltBlindsV(const EffectCall& call);

// The same bands with A in the part that is still closed; no pixel is drawn twice.
void Blinds(const TransitionCall& call);

// About sixteen strips fill in one direction, each a little behind the one before; the parameter is the
// progress. A source shorter than 16 pixels in that direction is never drawn.
void StripWipeDown(const EffectCall& call);
void StripWipeUp(const EffectCall& call);
void StripWipeRight(const EffectCall& call);
void StripWipeLeft(const EffectCall& call);

}  // namespace miravune
