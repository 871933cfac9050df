#include "effects/modes/cross_fade.h"

#include "blit/pixel_blend.h"
#include "blit/row_blend.h"

namespace miravune {

void CrossFade(const TransitionCall& call) {
    const CTransitionRows rows(call);
    if (!rows || !IsOpaque(call.a.surface)) return;

    const int weight = ClampWeight(call.FadeOpacity());
    // At either end both rules give one of the pictures, and the plain one does it by copying.
    const bool fast = UsesFastRule() && weight != 0 && weight != kFullWeight;
    const int width = rows.Area().Width();
    for (int y = rows.Area().top; y < rows.Area().bottom; ++y) {
        if (fast) {
            FastMixRow(rows.BitCount(), rows.Dst(y), rows.A(y), rows.B(y), weight, weight, width);
        } else {
            MixRow(rows.BitCount(), rows.Dst(y), rows.A(y), rows.B(y), weight, width);
        }
    }
}

}  // namespace miravune
