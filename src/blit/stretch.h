#pragma once

#include "surface/surface.h"

namespace miravune {

// Draws a rectangle of the source scaled, corner to corner, onto a rectangle of the destination; either may
// reach outside its surface. The opacity is clamped to 0..255. Only a source with an alpha plane changes
// the destination's plane. Nothing is drawn when a rectangle is smaller than 2 x 2, when a surface is
// missing or cannot be locked, or when the depths differ. The destination is not notified.
void StretchBlt(ISurface* dest, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                const RECT& clip, int opacity);

// The same, but bilinear. The last row and column of the source are taken unfiltered, and a pixel with
// the colour key among its four neighbours is left out.
void StretchBltSmooth(ISurface* dest, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                      const RECT& clip, int opacity);

// The rectangle that a stretch reports as touched. It may reach outside the destination.
constexpr RECT ClipStretchRect(const RECT& destRect, const RECT& clip) {
    return Intersection(destRect, clip);
}

}  // namespace miravune
