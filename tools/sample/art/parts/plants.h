#pragma once

#include "sample/art/parts/sheet.h"

namespace miravune::sample {

// At scale 1 a tree is about 100 high.
void DrawTree(const Sheet& sheet, Point foot, double scale);
void DrawCypress(const Sheet& sheet, Point foot, double scale);
// Tufts and flowers; the lower in the box, the larger.
void DrawMeadow(const Sheet& sheet, const Box& box, int count);
void DrawFlowerPot(const Sheet& sheet, Point foot, double scale, Color blossom);

}  // namespace miravune::sample
