#pragma once

#include <cstdint>

#include "effects/modes/effect_call.h"
#include "effects/modes/transition_call.h"

namespace miravune {

// Says how much of the new picture each pixel shows. A mask serves one blit.
class IRevealMask {
public:
    virtual ~IRevealMask() = default;

    // Gives the weights, 0 to 255, of one row of the clipped area. `from` is its first pixel, measured from
    // the unclipped destination point. Rows come from the top, and `weights` still holds the one before.
    virtual void WeighRow(POINT from, uint8_t* weights, int count) = 0;
};

// Blends a source of any kind onto the destination's colours. The call's opacity is left to the mask.
void BlendThroughMask(const EffectCall& call, IRevealMask& mask);

// Writes the plain mix of A and B, whatever their kinds.
void MixThroughMask(const TransitionCall& call, IRevealMask& mask);

}  // namespace miravune
