#pragma once

#include "effects/effect_mode.h"
#include "effects/progress.h"
#include "host/geometry.h"

namespace miravune {

class ISurface;

// Draws a rectangle of one surface onto another. `alpha` is the opacity and is clamped to 0..255;
// nothing is drawn outside `clip`.
class CBlitter {
public:
    virtual void StretchBlt(EffectMode mode, ISurface* dst, ISurface* src, const RECT& dstRect,
                            const RECT& srcRect, const RECT& clip, int alpha, int param) = 0;
    virtual void Blt(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
                     const RECT& clip, int alpha, int param) = 0;

    // The rectangle that the same drawing call reports to the destination.
    virtual RECT GetStretchRect(EffectMode mode, ISurface* dst, ISurface* src, const RECT& dstRect,
                                const RECT& srcRect, const RECT& clip, int alpha, int param) = 0;
    virtual RECT GetRect(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
                         const RECT& clip, int alpha, int param) = 0;

    virtual ~CBlitter() = default;
};

// The sprite effects. It has no state: build one on the stack for a call, on the application
// thread. What a mode cannot draw (a missing surface, a kind of source it does not take, differing
// depths, a failed lock) is silently left out, but the destination is notified all the same.
class CEffectBlitter final : public CBlitter {
public:
    // Only Blend and BlendSmooth can stretch.
    void StretchBlt(EffectMode mode, ISurface* dst, ISurface* src, const RECT& dstRect, const RECT& srcRect,
                    const RECT& clip, int alpha, int param) override;
    void Blt(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
             const RECT& clip, int alpha, int param) override;

    // Cut to the clip, but not to the destination.
    RECT GetStretchRect(EffectMode mode, ISurface* dst, ISurface* src, const RECT& dstRect,
                        const RECT& srcRect, const RECT& clip, int alpha, int param) override;
    // Cut to the clip and the destination, except for a rotation, whose whole box is given.
    RECT GetRect(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
                 const RECT& clip, int alpha, int param) override;
};

}  // namespace miravune
