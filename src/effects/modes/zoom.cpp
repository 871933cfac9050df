/*
 * Draws one picture of a transition scaled about the centre of its area. The curve and the
 * progress give a width and a height, which are then centred and handed to the effect blitter as
 * one stretch.
 */
#include "effects/modes/zoom.h"

#include "effects/effect_blitter.h"
#include "effects/progress.h"
#include "platform/util/tween.h"

namespace miravune {
namespace {

int ValueAt(CTween&& tween, int start, int end, int steps, int progress) {
    tween.Set(start, end, steps);
    tween.SetPos(progress);
    return tween.GetValue();
}

int ZoomedLength(ZoomCurve curve, int full, int progress) {
    // The quadratic curve speeds up with a positive step count and slows down with a negative one,
    // while the progress counts up from 0 in both cases.
    constexpr int kForward = kFullProgress;
    constexpr int kReversed = -kFullProgress;
    switch (curve) {
        case ZoomCurve::GrowIn: return ValueAt(CQuadTween(), 0, full, kReversed, progress);
        case ZoomCurve::ShrinkOut: return ValueAt(CSinTween(), full, 0, kReversed, progress);
        case ZoomCurve::GrowToDouble: return ValueAt(CQuadTween(), full, 2 * full, kForward, progress);
        case ZoomCurve::ShrinkFromDouble: return ValueAt(CQuadTween(), 2 * full, full, kReversed, progress);
    }
    return full;
}

}  // namespace

void DrawZoomed(const TransitionCall& call, const TransitionSource& source, ZoomCurve curve, int opacity) {
    const SIZE full = call.size;
    const SIZE zoomed = {ZoomedLength(curve, full.cx, call.progress),
                         ZoomedLength(curve, full.cy, call.progress)};
    if (zoomed == full) return call.Draw(source, opacity);

    // A picture larger than the area gets a negative offset: 200 wide in an area of 100 starts
    // (100 - 200) / 2 = -50 from `dstPt`.
    const RECT rect =
        MakeRect(call.dstPt + POINT{(full.cx - zoomed.cx) / 2, (full.cy - zoomed.cy) / 2}, zoomed);
    if (rect.IsEmpty()) return;
    const EffectMode filter = source.surface->IsSmoothStretch() ? EffectMode::BlendSmooth : EffectMode::Blend;
    CEffectBlitter().StretchBlt(filter, call.dst, source.surface, rect, MakeRect(source.at, full), call.clip,
                                opacity, 0);
}

}  // namespace miravune
