#pragma once

#include <cstdint>

namespace miravune {

// How one source is drawn onto a destination. Each mode gives its own meaning to the parameter of
// the blit. Scripts store these numbers; any other value draws nothing.
enum class EffectMode : int32_t {
    Blend = 0,        // a stretch takes the nearest pixel
    BlendSmooth = 1,  // as Blend, but a stretch is bilinear

    // The parameter is a counter-clockwise angle, 1024 to the turn. Both modes draw alike.
    Rotate = 2,
    Rotate2 = 3,

    // The parameter is a progress from 0 to kFullProgress.
    Rule = 4,  // through g_EffectRuleImage
    BlindsH = 5,
    BlindsV = 6,
    Dither = 7,
    Spiral = 8,
    RandomDissolve = 9,

    // The parameter is a spread or a block size in pixels.
    Blur = 10,
    Mosaic = 11,
    Scatter = 12,
    Smear = 13,
};

}  // namespace miravune
