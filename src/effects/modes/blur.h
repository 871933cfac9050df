#pragma once

#include "effects/modes/effect_call.h"

namespace miravune {

// Blends spread x spread copies at small offsets, sharing the opacity out. Later copies weigh more.
void BltBlur(const EffectCall& call);
RECT GetBlurRect(const EffectCall& call);

}  // namespace miravune
