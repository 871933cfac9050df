/*
 * Draws one step of a transition from picture A to picture B. The entry point refuses unknown
 * modes, clamps the progress and packs the arguments into one call; it fills the white flash
 * itself and leaves the other modes to a switch. Most of those draw A and B in one or two layers,
 * so the order of the draws decides which picture lies on top. The destination is told of the step
 * afterwards, with the area it could touch.
 */
#include "effects/transition_blitter.h"

#include "effects/modes/bands.h"
#include "effects/modes/cross_fade.h"
#include "effects/modes/dissolve.h"
#include "effects/modes/rule_blitter.h"
#include "effects/modes/zoom.h"

namespace miravune {
namespace {

constexpr COLORREF kFlashColor = 0xFFFFFF;

// This relies on the order of the enum: a mode placed outside these two ends is refused without a
// word, and the destination is not notified either.
bool Draws(TransitionMode mode) {
    return mode != TransitionMode::None && mode >= TransitionMode::WhiteFlash &&
           mode <= TransitionMode::SmearCrossFade;
}

// The null checks come first because the depths are read straight from the surfaces. The
// destination must already be known to exist.
bool HasOneDepth(const TransitionCall& call) {
    if (!call.a.surface || !call.b.surface) return false;
    const int bitCount = call.dst->GetBitCount();
    return call.a.surface->GetBitCount() == bitCount && call.b.surface->GetBitCount() == bitCount;
}

// The progress travels as the parameter of the effect, apart from the opacity, so a fading variant
// reveals B and strengthens it at the same time.
void RevealOverOld(const TransitionCall& call, EffectMode reveal, int opacity) {
    call.Draw(call.a);
    call.Draw(call.b, opacity, reveal, call.progress);
}

void WipeOverOld(const TransitionCall& call, void (*wipe)(const EffectCall&), int opacity) {
    call.Draw(call.a);
    // The wipe is called directly rather than through an `EffectMode`, so its area has to be
    // reported here.
    const EffectCall step = call.Step(call.b, opacity, call.progress);
    wipe(step);
    step.Report(step.Area());
}

// A grows coarser until half time, by a pixel for every `pace` of progress; then B grows sharp again.
void CoarseSwitch(const TransitionCall& call, EffectMode effect, int pace) {
    if (call.progress < kFullProgress / 2) {
        call.Draw(call.a, kAlphaOpaque, effect, call.progress / pace);
    } else {
        // With a pace of 8, A ends at 511 / 8 = 63 and B takes over at 512 / 8 = 64, so the
        // coarseness does not jump at the switch.
        call.Draw(call.b, kAlphaOpaque, effect, (kFullProgress - call.progress) / pace);
    }
}

// A grows coarser all the way, while B grows sharp over it.
void CoarseCrossFade(const TransitionCall& call, EffectMode effect, int pace, int opacity) {
    // With a pace of 8, A goes from 0 to 128 while B goes from 128 to 0, so B is sharp at full
    // progress.
    call.Draw(call.a, kAlphaOpaque, effect, call.progress / pace);
    call.Draw(call.b, opacity, effect, (kFullProgress - call.progress) / pace);
}

void ZoomNewOverOld(const TransitionCall& call, ZoomCurve curve, int opacity) {
    call.Draw(call.a);
    DrawZoomed(call, call.b, curve, opacity);
}

// B lies underneath from the start and shows wherever A has shrunk away. At full progress A has no
// size left and is not drawn.
void ZoomOut(const TransitionCall& call, int opacity) {
    call.Draw(call.b);
    DrawZoomed(call, call.a, ZoomCurve::ShrinkOut, opacity);
}

void ZoomUp(const TransitionCall& call) {
    // A at double size still covers the whole area, so the last step has to switch to B outright.
    if (call.progress == kFullProgress) return call.Draw(call.b);
    DrawZoomed(call, call.a, ZoomCurve::GrowToDouble, kAlphaOpaque);
}

void ZoomDown(const TransitionCall& call) {
    // B starts at double size and would already cover the area, so the first step shows A instead.
    if (call.progress == 0) return call.Draw(call.a);
    DrawZoomed(call, call.b, ZoomCurve::ShrinkFromDouble, kAlphaOpaque);
}

// B goes on top at its normal size, and at full progress it is opaque and hides A within the area.
void ZoomUpFade(const TransitionCall& call) {
    DrawZoomed(call, call.a, ZoomCurve::GrowToDouble, kAlphaOpaque);
    call.Draw(call.b, call.FadeOpacity());
}

void Compose(TransitionMode mode, const TransitionCall& call) {
    // It reaches 256 at a progress of 1024. The two fades derived from it leave the range of 0 to
    // `kAlphaOpaque`, so whatever receives them must accept that.
    const int fade = call.FadeOpacity();
    // Solid after two thirds of the way.
    const int earlyFade = fade + fade / 2;
    // Invisible for the first third as well.
    const int middleFade = fade + call.progress / 2 - kAlphaOpaque;

    switch (mode) {
        // Neither gets this far from `Blt`, which fills the flash itself and turns `None` away.
        case TransitionMode::WhiteFlash:
        case TransitionMode::None: return;
        case TransitionMode::CrossFade: return CrossFade(call);
        // Without a loaded mask, or onto a destination that is not opaque, this draws nothing.
        case TransitionMode::Rule: return CRuleBlitter(g_TransitionRuleImage).BltTransition(call);

        case TransitionMode::Blinds: return Blinds(call);
        case TransitionMode::BlindsV: return RevealOverOld(call, EffectMode::BlindsV, kAlphaOpaque);
        case TransitionMode::StripWipeDown: return WipeOverOld(call, StripWipeDown, kAlphaOpaque);
        case TransitionMode::StripWipeUp: return WipeOverOld(call, StripWipeUp, kAlphaOpaque);
        case TransitionMode::StripWipeRight: return WipeOverOld(call, StripWipeRight, kAlphaOpaque);
        case TransitionMode::StripWipeLeft: return WipeOverOld(call, StripWipeLeft, kAlphaOpaque);
        case TransitionMode::BlindsFade: return RevealOverOld(call, EffectMode::BlindsH, fade);
        case TransitionMode::BlindsVFade: return RevealOverOld(call, EffectMode::BlindsV, fade);
        case TransitionMode::StripWipeDownFade: return WipeOverOld(call, StripWipeDown, fade);
        case TransitionMode::StripWipeUpFade: return WipeOverOld(call, StripWipeUp, fade);
        case TransitionMode::StripWipeRightFade: return WipeOverOld(call, StripWipeRight, fade);
        case TransitionMode::StripWipeLeftFade: return WipeOverOld(call, StripWipeLeft, fade);

        case TransitionMode::DitherDissolve: return DitherDissolve(call);
        case TransitionMode::SpiralDissolve: return SpiralDissolve(call);
        case TransitionMode::RandomDissolve: return RandomDissolve(call);
        case TransitionMode::DitherFade: return RevealOverOld(call, EffectMode::Dither, fade);
        case TransitionMode::SpiralFade: return RevealOverOld(call, EffectMode::Spiral, fade);
        case TransitionMode::RandomFade: return RevealOverOld(call, EffectMode::RandomDissolve, fade);

        case TransitionMode::ZoomInFromCentre: return ZoomNewOverOld(call, ZoomCurve::GrowIn, kAlphaOpaque);
        case TransitionMode::ZoomOut: return ZoomOut(call, kAlphaOpaque);
        case TransitionMode::ZoomUp: return ZoomUp(call);
        case TransitionMode::ZoomDown: return ZoomDown(call);
        case TransitionMode::ZoomInFade: return ZoomNewOverOld(call, ZoomCurve::GrowIn, earlyFade);
        // This is the early fade run backwards: it starts at 384, so A stays solid for about the
        // first third, and it falls to 0 at full progress.
        case TransitionMode::ZoomOutFade: return ZoomOut(call, kAlphaOpaque * 3 / 2 - earlyFade);
        case TransitionMode::ZoomUpFade: return ZoomUpFade(call);
        case TransitionMode::ZoomDownFade: return ZoomNewOverOld(call, ZoomCurve::ShrinkFromDouble, fade);

        // The pace sets how coarse the middle gets: at a progress of 512 mosaic reaches 64,
        // scatter 128 and smear 256.
        case TransitionMode::MosaicSwitch: return CoarseSwitch(call, EffectMode::Mosaic, 8);
        case TransitionMode::MosaicCrossFade: return CoarseCrossFade(call, EffectMode::Mosaic, 8, middleFade);
        case TransitionMode::ScatterSwitch: return CoarseSwitch(call, EffectMode::Scatter, 4);
        case TransitionMode::ScatterCrossFade: return CoarseCrossFade(call, EffectMode::Scatter, 8, fade);
        case TransitionMode::SmearSwitch: return CoarseSwitch(call, EffectMode::Smear, 2);
        case TransitionMode::SmearCrossFade: return CoarseCrossFade(call, EffectMode::Smear, 4, fade);
    }
}

}  // namespace

void CTransitionBlitter::Blt(TransitionMode mode, ISurface* dst, ISurface* srcA, ISurface* srcB, POINT dstPt,
                             POINT srcAPt, POINT srcBPt, SIZE size, const RECT& clip, int progress) {
    if (!Draws(mode) || !dst) return;
    const int clamped = ClampProgress(progress);
    const TransitionCall call{dst, {srcA, srcAPt}, {srcB, srcBPt}, dstPt, size, clip, clamped};
    const RECT area = call.Area();
    // The flash fills the area at any progress and reads neither picture, so their depths do not
    // matter.
    if (mode == TransitionMode::WhiteFlash) {
        if (!area.IsEmpty()) dst->Fill(kFlashColor, area.left, area.top, area.right, area.bottom);
    } else if (HasOneDepth(call)) {
        Compose(mode, call);
    }
    // This is called even if the depths differ or the area is empty, and it passes on the progress
    // as the caller gave it, not clamped.
    dst->_OnDrawTransition(srcA, srcB, dstPt, srcAPt, srcBPt, size, clip, progress, area);
}

RECT CTransitionBlitter::GetRect(TransitionMode mode, ISurface* dst, ISurface* srcA, ISurface* srcB,
                                 POINT dstPt, POINT srcAPt, POINT srcBPt, SIZE size, const RECT& clip,
                                 int progress) {
    if (!Draws(mode)) return {};
    // The area does not depend on the progress, so it needs no clamping here.
    return TransitionCall{dst, {srcA, srcAPt}, {srcB, srcBPt}, dstPt, size, clip, progress}.Area();
}

}  // namespace miravune
