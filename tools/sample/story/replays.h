#pragma once

#include <string_view>

#include "sample/art/catalogue.h"

namespace miravune::sample {

// The galleries' tabs are the four people, and then the town.
enum class Tab { Atula, Konrad, Serel, Ruika, Town };

// A stretch of the flow that the galleries can play again.
struct Replay {
    Tab tab;
    int label;
    std::string_view picture;
    const MovieNames* movie = nullptr;  // Lists it among the animations as well.
};

namespace replay {
inline constexpr Replay kDarkLamp{Tab::Atula, 1, event::kAtulaByTheDarkLamp};
inline constexpr Replay kLampLit{Tab::Atula, 2, event::kAtulaLightsTheLamp, &movie::kBeam};
inline constexpr Replay kWorkshop{Tab::Konrad, 1, event::kKonradAtWork};
inline constexpr Replay kHundredLanterns{Tab::Konrad, 2, event::kKonradLightsALantern};
inline constexpr Replay kHill{Tab::Serel, 1, event::kSerelUnderTheStars, &movie::kMeteors};
inline constexpr Replay kCrossing{Tab::Ruika, 1, event::kRuikaRowsByDay};
inline constexpr Replay kChannel{Tab::Ruika, 2, event::kRuikaAmongTheLanterns};
inline constexpr Replay kFestival{Tab::Town, 1, event::kAllTogether, &movie::kLanterns};

inline constexpr Replay kAll[] = {kDarkLamp, kLampLit,  kWorkshop, kHundredLanterns,
                                  kHill,     kCrossing, kChannel,  kFestival};
}  // namespace replay

}  // namespace miravune::sample
