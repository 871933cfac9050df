#pragma once

#include "effects/modes/transition_call.h"

namespace miravune {

// Mixes the whole area with one weight, by the fast rule where the processor allows. A must be opaque; a
// colour key or alpha plane of B has no effect.
void CrossFade(const TransitionCall& call);

}  // namespace miravune
