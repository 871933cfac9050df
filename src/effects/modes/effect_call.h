#pragma once

#include <algorithm>
#include <cstdint>

#include "blit/clip.h"
#include "surface/surface.h"

namespace miravune {

inline bool IsOpaque(const ISurface* surface) {
    return TransparencyOf(surface->GetFormat()) == TransparencyKind::Opaque;
}

// The arguments of one effect blit, as the caller gave them. A mode draws only when both surfaces are
// present, but may be asked for its rectangle without them.
struct EffectCall {
    ISurface* dst;
    ISurface* src;
    POINT dstPt;
    RECT srcRect;
    RECT clip;
    int alpha;
    int param;

    // What the clip and both surfaces leave of the source rectangle, on the destination.
    RECT Area() const { return ClipBltRect(dst, src, dstPt, srcRect, clip); }
    // What the clip and the destination leave of a rectangle whose edges a spread may have pushed very far.
    RECT VisiblePart(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
        const auto narrow = [](int64_t edge) {
            return static_cast<int32_t>(std::clamp<int64_t>(edge, 0, INT32_MAX));
        };
        return Intersection(Intersection(clip, dst->GetBounds()),
                            {narrow(left), narrow(top), narrow(right), narrow(bottom)});
    }
    // The source pixel that lies under a destination pixel.
    POINT SourceOf(POINT at) const { return srcRect.TopLeft() + (at - dstPt); }

    // A plain blend of `part` of the source rectangle, in the place it has within the whole.
    void BltPart(const RECT& part) const {
        dst->_Blt(src, dstPt + (part.TopLeft() - srcRect.TopLeft()), part, clip, alpha);
    }
    void Report(const RECT& touched) const { dst->_OnBlt(src, dstPt, srcRect, clip, alpha, param, touched); }
};

}  // namespace miravune
