// The drawing members of ISurface that check their arguments, fill in defaults and pick a blitter.

#include "effects/effect_blitter.h"
#include "effects/transition_blitter.h"
#include "surface/surface.h"

namespace miravune {
namespace {

// Refuses an empty rectangle and one that ends before the origin. A left of -20 with a right of -1
// fails, while the same left with a right of 0 passes. A negative left or top is no reason to
// refuse, so the code behind these members has to cope with it.
bool IsValid(const RECT& rect) { return !rect.IsEmpty() && rect.right >= 0 && rect.bottom >= 0; }

// Gives an empty rectangle for a null surface, so the short overloads can work out this default
// before the null check, which is made in the full overload they lead to.
RECT Whole(const ISurface* surface) { return surface ? surface->GetBounds() : RECT{}; }

}  // namespace

// Both rectangles come from the surfaces themselves, so only the source is tested here.
void ISurface::Blt(ISurface* source, int x, int y, int opacity) {
    if (source) _Blt(source, {x, y}, source->GetBounds(), GetBounds(), opacity);
}

void ISurface::Blt(ISurface* source, int x, int y, const RECT& sourceRect, int opacity) {
    if (source && IsValid(sourceRect)) _Blt(source, {x, y}, sourceRect, GetBounds(), opacity);
}

// A null source or a refused rectangle ends the call without drawing, and the caller gets no sign
// of it.
void ISurface::Blt(ISurface* source, int x, int y, const RECT& sourceRect, const RECT& clip, int opacity) {
    if (source && IsValid(sourceRect) && IsValid(clip)) _Blt(source, {x, y}, sourceRect, clip, opacity);
}

void ISurface::Blt(ISurface* source, const RECT& destRect, int opacity) {
    Blt(source, destRect, Whole(source), opacity);
}

void ISurface::Blt(ISurface* source, const RECT& destRect, const RECT& sourceRect, int opacity) {
    Blt(source, destRect, sourceRect, GetBounds(), opacity);
}

// The overloads with a destination rectangle end here, where the sizes decide between copying and
// stretching. A source of 0, 0, 32, 32 and a destination of 10, 10, 42, 42 are both 32 by 32, so
// this is a plain copy to 10, 10.
void ISurface::Blt(ISurface* source, const RECT& destRect, const RECT& sourceRect, const RECT& clip,
                   int opacity) {
    if (!source || !IsValid(destRect) || !IsValid(sourceRect) || !IsValid(clip)) return;
    if (HaveSameSize(destRect, sourceRect)) {
        _Blt(source, destRect.TopLeft(), sourceRect, clip, opacity);
    } else if (source->IsSmoothStretch()) {
        // The source's setting picks the kind of stretching; this surface's own setting plays no
        // part.
        _StretchBltSmooth(source, destRect, sourceRect, clip, opacity);
    } else {
        _StretchBlt(source, destRect, sourceRect, clip, opacity);
    }
}

void ISurface::BltEx(EffectMode mode, ISurface* source, int x, int y, int opacity, int parameter) {
    BltEx(mode, source, x, y, Whole(source), opacity, parameter);
}

void ISurface::BltEx(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect, int opacity,
                     int parameter) {
    BltEx(mode, source, x, y, sourceRect, GetBounds(), opacity, parameter);
}

// The overloads with a position end here. The clip is in the coordinates of this surface, as its
// default is this surface's bounds, while the source rectangle is in those of the source.
void ISurface::BltEx(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect,
                     const RECT& clip, int opacity, int parameter) {
    if (!source || !IsValid(sourceRect) || !IsValid(clip)) return;
    // The blitter is a temporary that lives for this one call, so nothing can be kept in it for
    // the next.
    CEffectBlitter().Blt(mode, this, source, {x, y}, sourceRect, clip, opacity, parameter);
}

void ISurface::BltEx(EffectMode mode, ISurface* source, const RECT& destRect, int opacity, int parameter) {
    BltEx(mode, source, destRect, Whole(source), opacity, parameter);
}

void ISurface::BltEx(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                     int opacity, int parameter) {
    BltEx(mode, source, destRect, sourceRect, GetBounds(), opacity, parameter);
}

void ISurface::BltEx(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                     const RECT& clip, int opacity, int parameter) {
    if (!source || !IsValid(destRect) || !IsValid(sourceRect) || !IsValid(clip)) return;
    // Equal sizes take the effect's unstretched path, which needs only the top left corner of the
    // destination.
    if (HaveSameSize(destRect, sourceRect)) {
        CEffectBlitter().Blt(mode, this, source, destRect.TopLeft(), sourceRect, clip, opacity, parameter);
    } else {
        CEffectBlitter().StretchBlt(mode, this, source, destRect, sourceRect, clip, opacity, parameter);
    }
}

// The GetBltExRect overloads fill in the same defaults as their BltEx counterparts and draw
// nothing. A default changed in one family has to change in the other, or the rectangle no longer
// describes the blit.
RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, int x, int y, int opacity, int parameter) {
    return GetBltExRect(mode, source, x, y, Whole(source), opacity, parameter);
}

RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect,
                            int opacity, int parameter) {
    return GetBltExRect(mode, source, x, y, sourceRect, GetBounds(), opacity, parameter);
}

RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, int x, int y, const RECT& sourceRect,
                            const RECT& clip, int opacity, int parameter) {
    // A null source gives an empty rectangle. The other arguments go to the blitter as they came,
    // without passing through IsValid.
    if (!source) return {};
    return CEffectBlitter().GetRect(mode, this, source, {x, y}, sourceRect, clip, opacity, parameter);
}

RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, int opacity,
                            int parameter) {
    return GetBltExRect(mode, source, destRect, Whole(source), opacity, parameter);
}

RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                            int opacity, int parameter) {
    return GetBltExRect(mode, source, destRect, sourceRect, GetBounds(), opacity, parameter);
}

RECT ISurface::GetBltExRect(EffectMode mode, ISurface* source, const RECT& destRect, const RECT& sourceRect,
                            const RECT& clip, int opacity, int parameter) {
    if (!source) return {};
    // The same test as in BltEx, so the rectangle is asked of the path that would do the drawing.
    // Equal sizes go through the overload with a position.
    if (HaveSameSize(destRect, sourceRect)) {
        return GetBltExRect(mode, source, destRect.left, destRect.top, sourceRect, clip, opacity, parameter);
    }
    return CEffectBlitter().GetStretchRect(mode, this, source, destRect, sourceRect, clip, opacity,
                                           parameter);
}

void ISurface::DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, int progress) {
    DrawTransition(mode, a, b, GetBounds(), progress);
}

void ISurface::DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, const RECT& clip, int progress) {
    // The three empty points put the result and both pictures at 0, 0, and the size is that of
    // this surface. Showing only a part of a picture, or placing it elsewhere, takes the full
    // overload.
    DrawTransition(mode, a, b, {}, {}, {}, GetSizeValue(), clip, progress);
}

void ISurface::DrawTransition(TransitionMode mode, ISurface* a, ISurface* b, POINT at, POINT aAt, POINT bAt,
                              SIZE size, const RECT& clip, int progress) {
    // Both pictures are required, even at the ends of the transition. The size is tested by hand
    // because it comes without a rectangle for IsValid; the progress is handed on unchecked.
    if (!a || !b || !IsValid(clip) || size.cx <= 0 || size.cy <= 0) return;
    CTransitionBlitter().Blt(mode, this, a, b, at, aAt, bAt, size, clip, progress);
}

RECT ISurface::GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, int progress) {
    return GetTransitionRect(mode, a, b, GetBounds(), progress);
}

RECT ISurface::GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, const RECT& clip,
                                 int progress) {
    // These defaults have to match those of DrawTransition for the rectangle to fit what it draws.
    return GetTransitionRect(mode, a, b, {}, {}, {}, GetSizeValue(), clip, progress);
}

RECT ISurface::GetTransitionRect(TransitionMode mode, ISurface* a, ISurface* b, POINT at, POINT aAt,
                                 POINT bAt, SIZE size, const RECT& clip, int progress) {
    // Only a missing picture is answered here; the size and clip are left to the blitter.
    if (!a || !b) return {};
    return CTransitionBlitter().GetRect(mode, this, a, b, at, aAt, bAt, size, clip, progress);
}

}  // namespace miravune
