#pragma once

#include "effects/progress.h"
#include "effects/transition_mode.h"
#include "host/geometry.h"

namespace miravune {

class ISurface;

// Composes a destination from the old picture A and the new picture B, at a progress from 0 (all A)
// to kFullProgress (all B). The area has one size and its own top-left point on each surface.
//
// It has no state: build one on the stack for a call, on the application thread. What a mode cannot
// draw (a missing surface, differing depths, a failed lock) is silently left out, but the
// destination is notified all the same.
class CTransitionBlitter {
public:
    virtual void Blt(TransitionMode mode, ISurface* dst, ISurface* srcA, ISurface* srcB, POINT dstPt,
                     POINT srcAPt, POINT srcBPt, SIZE size, const RECT& clip, int progress);

    // The clipped area, which the same call of Blt reports last. A mode made of several blits may draw
    // beyond it, as far as the clip; each of those blits reports its own rectangle.
    virtual RECT GetRect(TransitionMode mode, ISurface* dst, ISurface* srcA, ISurface* srcB, POINT dstPt,
                         POINT srcAPt, POINT srcBPt, SIZE size, const RECT& clip, int progress);

    virtual ~CTransitionBlitter() = default;
};

}  // namespace miravune
