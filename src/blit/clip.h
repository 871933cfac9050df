#pragma once

#include "surface/surface.h"

namespace miravune {

// Cuts a same-size blit, in place, to the clip, the source and the destination; both must be present.
// When nothing is left the rectangle is empty, and all zeros if its edges have crossed.
void ClipBlt(const ISurface* dest, const ISurface* source, POINT& at, RECT& sourceRect, const RECT& clip);

// The part of the destination that such a blit writes; all zeros when it is empty or a surface is missing.
RECT ClipBltRect(const ISurface* dest, const ISurface* source, POINT at, RECT sourceRect, const RECT& clip);
inline constexpr auto& GetBltRect = ClipBltRect;

}  // namespace miravune
