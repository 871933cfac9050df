#pragma once

#include "effects/modes/effect_call.h"

namespace miravune {

// Turns the source rectangle about its centre, taking the nearest pixel. The angle is clamped to one turn.
void BltRotate(const EffectCall& call);

// The box around the turned rectangle, from the unclamped angle and not cut by anything.
RECT GetRotatedBounds(const EffectCall& call);

}  // namespace miravune
