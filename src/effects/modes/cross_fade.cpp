/*
 * Mixes A and B row by row with a single weight taken from the fade's opacity, using either the
 * fast rule or the plain mix.
 */
#include "effects/modes/cross_fade.h"

#include "blit/pixel_blend.h"
#include "blit/row_blend.h"

namespace miravune {

void CrossFade(const TransitionCall& call) {
    const CTransitionRows rows(call);
    if (!rows || !IsOpaque(call.a.surface)) return;

    const int weight = ClampWeight(call.FadeOpacity());
    // The fast rule counts to 256, and takes its last two steps at once.
    const int fastWeight = weight == kFullWeight ? kAlphaOpaque : weight;
    // Asked once, before the loop, so that all rows of one frame are mixed by the same rule.
    const bool fast = UsesFastRule();
    const int width = rows.Area().Width();
    for (int y = rows.Area().top; y < rows.Area().bottom; ++y) {
        if (fast) {
            FastMixRow(rows.BitCount(), rows.Dst(y), rows.A(y), rows.B(y), fastWeight, fastWeight, width);
        } else {
            MixRow(rows.BitCount(), rows.Dst(y), rows.A(y), rows.B(y), weight, width);
        }
    }
}

}  // namespace miravune
