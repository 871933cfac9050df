#pragma once

#include "sample/art/parts/sheet.h"

namespace miravune::sample {

// From the horizon down.
void DrawSea(const Sheet& sheet, double horizon);
// One strip of water whose crests are `length` apart. Nearness goes from 0 to 1.
void DrawWaves(const Sheet& sheet, double y, double length, double nearness);
// The broken reflection of a light, downwards from `top`.
void DrawGlitter(const Sheet& sheet, Point top, double width, double length, Color color);
void DrawSailingBoat(const Sheet& sheet, Point waterline, double scale, Color hull);

}  // namespace miravune::sample
