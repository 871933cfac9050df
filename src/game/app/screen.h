#pragma once

#include "host/geometry.h"

namespace miravune {

// The size that all of the game's pictures and places are laid out for.
constexpr SIZE kScreenSize{800, 600};
constexpr RECT kScreenRect = MakeRect(kScreenSize);

}  // namespace miravune
