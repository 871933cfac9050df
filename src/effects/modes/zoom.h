#pragma once

#include "effects/modes/transition_call.h"

namespace miravune {

// How the size of a zoomed picture follows the progress.
enum class ZoomCurve {
    GrowIn,            // from nothing to the area, slowing down
    ShrinkOut,         // from the area to nothing, speeding up
    GrowToDouble,      // speeding up
    ShrinkFromDouble,  // slowing down
};

// Stretches one picture about the centre of the area. What outgrows the area is limited only by the clip.
void DrawZoomed(const TransitionCall& call, const TransitionSource& source, ZoomCurve curve, int opacity);

}  // namespace miravune
