#pragma once

// Linear scales for sliders and scripts, and the logarithmic curves that map them to hundredths of a
// decibel. Every scale in range comes back unchanged from a round trip.
namespace miravune {

inline constexpr int kFullScale = 1000;

// 0 is silent and 1000 full. The sign is ignored, and more than 1000 is 1000.
int VolumeFromScale(int scale);
int ScaleFromVolume(int volume);

// -1000 is left and 1000 right.
int PanFromScale(int scale);
int ScaleFromPan(int pan);

}  // namespace miravune
