/*
 * Turns a scale into hundredths of a decibel by reading one point of a CLogTween curve, and goes
 * back by searching that same curve, so there is no inverse formula to keep in step.
 */
#include "sound/player/sound_scale.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "host/audio/wave_format.h"
#include "platform/util/tween.h"

namespace miravune {
namespace {

int LogCurve(int start, int end, int steps, int position) {
    CLogTween curve;
    curve.Set(start, end, steps);
    curve.SetPos(position);
    return curve.GetValue();
}

// The first scale at which a rising curve reaches `value`, or 0 when it never does.
int FirstScaleReaching(int (*curve)(int), int value) {
    const auto scales = std::views::iota(0, kFullScale + 1);
    // The binary search needs a curve that does not fall between scales 0 and 1000.
    const auto found = std::ranges::lower_bound(scales, value, {}, curve);
    return found == scales.end() ? 0 : *found;
}

}  // namespace

int VolumeFromScale(int scale) { return LogCurve(kVolumeSilent, kVolumeFull, kFullScale, scale); }

int ScaleFromVolume(int volume) { return FirstScaleReaching(VolumeFromScale, volume); }

int PanFromScale(int scale) { return LogCurve(0, scale < 0 ? kPanLeft : kPanRight, -kFullScale, scale); }

int ScaleFromPan(int pan) {
    // The search covers no negative scales, so a left pan is looked up as its mirror image on the
    // right and the sign is put back.
    const int scale = FirstScaleReaching(PanFromScale, std::abs(pan));
    return pan < 0 ? -scale : scale;
}

}  // namespace miravune
