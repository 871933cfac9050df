/*
 * Blurs by blending a square of shifted copies, each with an equal share of the opacity, and works
 * out the rectangle that those copies can touch.
 */
#include "effects/modes/blur.h"

#include <algorithm>

#include "blit/blt.h"

namespace miravune {

void BltBlur(const EffectCall& call) {
    const int spread = std::max(call.param, 1);
    // An alpha of 255 and a spread of 4 give 16 copies of weight 15. From a spread of 16 on, the
    // weight rounds down to 0 and nothing is drawn.
    const int weight = call.alpha / spread / spread;
    if (weight <= 0) return;
    const POINT first = call.dstPt - POINT{spread / 2, spread / 2};
    for (int y = 0; y < spread; ++y) {
        for (int x = 0; x < spread; ++x) {
            BltAlpha(call.dst, call.src, first + POINT{x, y}, call.srcRect, call.clip, weight);
        }
    }
}

RECT GetBlurRect(const EffectCall& call) {
    if (!call.dst || !call.src) return {};
    // The source's edges cut each copy, so they apply before the rectangle grows.
    const RECT readable = Intersection(call.srcRect, call.src->GetBounds());
    if (readable.IsEmpty()) return {};
    const int64_t spread = std::max(call.param, 0);
    const int64_t left = call.dstPt.x - spread / 2 + readable.left - call.srcRect.left;
    const int64_t top = call.dstPt.y - spread / 2 + readable.top - call.srcRect.top;
    return call.VisiblePart(left, top, left + readable.Width() + spread, top + readable.Height() + spread);
}

}  // namespace miravune
