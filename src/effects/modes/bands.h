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

enum class WipeDirection { Down, Up, Right, Left };

// About sixteen strips of B fill over A, each a little behind the one before. An area shorter than 16 pixels
// in that direction stays A.
void StripWipe(const TransitionCall& call, WipeDirection direction, int opacity);

}  // namespace miravune
