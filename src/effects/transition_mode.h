#pragma once

#include <cstdint>

namespace miravune {

// How the old picture A turns into the new picture B. Scripts store these numbers; any other value
// draws nothing. A mode ending in Fade is its namesake with an opacity that follows the progress.
enum class TransitionMode : int32_t {
    WhiteFlash = -1,
    None = 0,
    CrossFade = 1,
    Rule = 2,  // through g_TransitionRuleImage

    Blinds = 3,
    BlindsV = 4,
    StripWipeDown = 5,
    StripWipeUp = 6,
    StripWipeRight = 7,
    StripWipeLeft = 8,
    BlindsFade = 9,
    BlindsVFade = 10,
    StripWipeDownFade = 11,
    StripWipeUpFade = 12,
    StripWipeRightFade = 13,
    StripWipeLeftFade = 14,

    DitherDissolve = 15,
    SpiralDissolve = 16,
    RandomDissolve = 17,
    DitherFade = 18,
    SpiralFade = 19,
    RandomFade = 20,

    MosaicSwitch = 21,
    MosaicCrossFade = 22,

    ZoomInFromCentre = 23,  // B grows out of the centre
    ZoomOut = 24,           // A shrinks into the centre
    ZoomUp = 25,            // A grows to twice its size
    ZoomDown = 26,          // B shrinks from twice its size
    ZoomInFade = 27,
    ZoomOutFade = 28,
    ZoomUpFade = 29,
    ZoomDownFade = 30,

    ScatterSwitch = 31,
    ScatterCrossFade = 32,
    SmearSwitch = 33,
    SmearCrossFade = 34,
};

}  // namespace miravune
