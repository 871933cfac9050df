#pragma once

#include "host/geometry.h"

// Rings that spread over a picture as on water. Application thread only.
namespace miravune {

class ISurface;

// Works out the distances of the rings ahead of the first ripple.
void InitRippleTable();

// Copies the source with its pixels displaced by the wave whose front has reached `radius`. The rings are
// twice as wide as high, and lie around the source's centre plus `centreOffset`. The opacity counts only
// for a radius of 0 or less, which is a plain blit. The surfaces must have one depth.
void RippleBlt(ISurface* dest, POINT centreOffset, POINT at, ISurface* source, const RECT& sourceRect,
               const RECT& clip, int opacity, int radius);

}  // namespace miravune
