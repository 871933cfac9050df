#pragma once

// The menus show and set a volume in percent, by tenths.
namespace miravune {

constexpr int kFullVolume = 100;
constexpr int kVolumeStep = 10;

}  // namespace miravune
