/*
 * Chooses the drawing function for an effect mode and tells the destination which area was
 * touched. Unscaled calls look the mode up in one table that pairs each drawing function with the
 * function for its rectangle, so `Blt` and `GetRect` agree on the area. Scaled calls bypass the
 * table and go to the destination's own stretch methods, which do their own reporting.
 */
#include "effects/effect_blitter.h"

#include "blit/blt.h"
#include "blit/stretch.h"
#include "effects/modes/bands.h"
#include "effects/modes/blur.h"
#include "effects/modes/dissolve.h"
#include "effects/modes/mosaic.h"
#include "effects/modes/rotate.h"
#include "effects/modes/rule_blitter.h"
#include "effects/modes/scatter.h"

namespace miravune {
namespace {

// Serves both blend modes, since nothing is resampled without scaling.
void BltBlend(const EffectCall& call) {
    BltAlpha(call.dst, call.src, call.dstPt, call.srcRect, call.clip, call.alpha);
}

void BltRule(const EffectCall& call) { CRuleBlitter(g_EffectRuleImage).Blt(call); }

// Wraps the member function so that it fits the plain function pointer in `Effect`.
RECT GetArea(const EffectCall& call) { return call.Area(); }

// `touched` falls back to the plain area of the call; effects that draw over a different area name
// their own function.
struct Effect {
    EffectMode mode;
    void (*draw)(const EffectCall&);
    RECT (*touched)(const EffectCall&) = GetArea;
};

constexpr Effect kEffects[] = {
    {EffectMode::Blend, BltBlend},
    {EffectMode::BlendSmooth, BltBlend},
    {EffectMode::Rotate, BltRotate, GetRotatedBounds},
    {EffectMode::Rotate2, BltRotate, GetRotatedBounds},
    {EffectMode::Rule, BltRule},
    {EffectMode::BlindsH, BltBlindsH},
    {EffectMode::BlindsV, BltBlindsV},
    {EffectMode::Dither, BltDither},
    {EffectMode::Spiral, BltSpiral},
    {EffectMode::RandomDissolve, BltRandomDissolve},
    {EffectMode::Blur, BltBlur, GetBlurRect},
    {EffectMode::Mosaic, BltMosaic},
    {EffectMode::Scatter, BltScatter, GetScatterRect},
    {EffectMode::Smear, BltSmear, GetScatterRect},
};

// Null means that the mode has no entry: `Blt` then does nothing, and `GetRect` gives an empty
// rectangle.
const Effect* FindEffect(EffectMode mode) {
    for (const Effect& effect : kEffects) {
        if (effect.mode == mode) return &effect;
    }
    return nullptr;
}

}  // namespace

void CEffectBlitter::StretchBlt(EffectMode mode, ISurface* dst, ISurface* src, const RECT& dstRect,
                                const RECT& srcRect, const RECT& clip, int alpha, int param) {
    if (!dst) return;
    // Only the two blend modes can be scaled; any other mode draws nothing and reports nothing.
    if (mode == EffectMode::Blend) dst->_StretchBlt(src, dstRect, srcRect, clip, alpha, param);
    if (mode == EffectMode::BlendSmooth) dst->_StretchBltSmooth(src, dstRect, srcRect, clip, alpha, param);
}

void CEffectBlitter::Blt(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
                         const RECT& clip, int alpha, int param) {
    const Effect* effect = FindEffect(mode);
    if (!effect || !dst) return;
    const EffectCall call{dst, src, dstPt, srcRect, clip, alpha, param};
    // A missing source skips only the drawing. The report below is still made, so the `touched`
    // functions can be called with a null source.
    if (src) effect->draw(call);
    call.Report(GetRect(mode, dst, src, dstPt, srcRect, clip, alpha, param));
}

RECT CEffectBlitter::GetStretchRect(EffectMode mode, ISurface*, ISurface*, const RECT& dstRect, const RECT&,
                                    const RECT& clip, int, int) {
    // This uses the same helper as the stretch methods of `ISurface`, so the answer equals the
    // rectangle they report.
    return mode == EffectMode::Blend || mode == EffectMode::BlendSmooth ? ClipStretchRect(dstRect, clip)
                                                                        : RECT{};
}

RECT CEffectBlitter::GetRect(EffectMode mode, ISurface* dst, ISurface* src, POINT dstPt, const RECT& srcRect,
                             const RECT& clip, int alpha, int param) {
    const Effect* effect = FindEffect(mode);
    return effect ? effect->touched({dst, src, dstPt, srcRect, clip, alpha, param}) : RECT{};
}

}  // namespace miravune
