#pragma once

#include "blit/locked_surface.h"
#include "effects/effect_mode.h"
#include "effects/modes/effect_call.h"

namespace miravune {

// One of a transition's two pictures, and where the area starts on it.
struct TransitionSource {
    ISurface* surface;
    POINT at;
};

// The arguments of one transition blit. The modes get it with three surfaces of one depth and a clamped
// progress.
struct TransitionCall {
    ISurface* dst;
    TransitionSource a;
    TransitionSource b;
    POINT dstPt;
    SIZE size;
    RECT clip;
    int progress;

    // What the clip and all three surfaces leave of the area, on the destination.
    RECT Area() const;
    // The opacity that rises with the progress, to `kAlphaOpaque`.
    int FadeOpacity() const { return progress >> 2; }

    // The whole area of one picture, as an effect blit.
    EffectCall Step(const TransitionSource& source, int opacity, int param = 0) const {
        return {dst, source.surface, dstPt, MakeRect(source.at, size), clip, opacity, param};
    }
    void Draw(const TransitionSource& source, int opacity = kAlphaOpaque, EffectMode mode = EffectMode::Blend,
              int param = 0) const;
};

// Locks the destination, A and B in that order, for a mode that works on pixels, and gives the rows of the
// clipped area. It is false when there is nothing to draw or a lock fails.
class CTransitionRows {
public:
    explicit CTransitionRows(const TransitionCall& call);

    explicit operator bool() const { return static_cast<bool>(m_B); }
    const RECT& Area() const { return m_Area; }
    int BitCount() const { return m_Dst->bitCount; }

    // `y` is a row of the destination.
    uint8_t* Dst(int y) const { return m_Dst->At(m_Area.left, y); }
    const uint8_t* A(int y) const { return m_A->At(m_Area.left + m_ToA.x, y + m_ToA.y); }
    const uint8_t* B(int y) const { return m_B->At(m_Area.left + m_ToB.x, y + m_ToB.y); }

private:
    RECT m_Area;
    CLockedSurface m_Dst;
    CLockedSurface m_A;
    CLockedSurface m_B;
    POINT m_ToA;
    POINT m_ToB;
};

}  // namespace miravune
