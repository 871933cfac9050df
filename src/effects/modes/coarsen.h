#pragma once

#include "blit/locked_surface.h"
#include "effects/modes/effect_call.h"
#include "host/canvas/pixel_format.h"

namespace miravune {

// The way into the mosaic, the scatter and the smear. With a parameter of 0 or less the call is a plain
// blend. Otherwise an opaque source is drawn by `draw(format, lockedSurfaces, clippedArea)`.
template <class Draw>
void Coarsen(const EffectCall& call, Draw draw) {
    if (call.param <= 0) return call.BltPart(call.srcRect);
    const RECT area = call.Area();
    if (area.IsEmpty() || call.alpha <= 0 || !IsOpaque(call.src)) return;
    const CLockedPair surfaces(call.dst, call.src);
    if (!surfaces) return;
    WithPixelFormat(surfaces.Source().bitCount, [&](auto format) { draw(format, surfaces, area); });
}

}  // namespace miravune
