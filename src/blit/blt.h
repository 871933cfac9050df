#pragma once

#include "blit/clip.h"
#include "surface/surface.h"

namespace miravune {

// Draws a rectangle of the source at the same size, through its colour key or alpha plane, with an opacity
// that is clamped to 0..255. A destination with an alpha plane has that plane composed too. Nothing is
// drawn when a surface is missing or cannot be locked, or when the depths differ. Unlike
// `ISurface::_Blt`, it does not notify the destination.
void BltAlpha(ISurface* dest, ISurface* source, POINT at, RECT sourceRect, const RECT& clip, int opacity);

}  // namespace miravune
