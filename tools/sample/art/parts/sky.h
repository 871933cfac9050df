#pragma once

#include "sample/art/parts/sheet.h"

namespace miravune::sample {

// With the stars of the hour. They twinkle once while `phase` goes from 0 to 1.
void DrawSky(const Sheet& sheet, double horizon, double phase = 0);
// The sun or the moon, whichever is up.
void DrawOrb(const Sheet& sheet, Point center, double radius);
void DrawCloud(const Sheet& sheet, Point foot, double scale);
void DrawMilkyWay(const Sheet& sheet, Point from, Point handle, Point to);
void DrawBrightStar(const Sheet& sheet, Point center, double radius);
void DrawMeteor(const Sheet& sheet, Point head, Point tail, double strength = 1);
void DrawFirework(const Sheet& sheet, Point center, double radius, Color color);
// Three of them, while it is light.
void DrawGulls(const Sheet& sheet, Point at, double scale);

}  // namespace miravune::sample
