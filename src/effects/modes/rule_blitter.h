#pragma once

#include "effects/modes/effect_call.h"
#include "effects/modes/transition_call.h"
#include "effects/rule_image.h"

namespace miravune {

// Reveals through a rule image, which must outlive it. The mask is pinned to the destination point, and
// what lies beyond the mask is not drawn at all.
class CRuleBlitter {
public:
    explicit CRuleBlitter(const CRuleImage& image) : m_Image(image) {}

    // The opacity holds the moving edge back rather than scaling the weights.
    void Blt(EffectCall call) const;
    // Only onto an opaque destination.
    void BltTransition(TransitionCall call) const;

private:
    SIZE _LimitToMask(SIZE size) const;

    const CRuleImage& m_Image;
};

}  // namespace miravune
