#pragma once

#include "sample/art/parts/sheet.h"

// All of them shine as strongly as the sheet's lamps.
namespace miravune::sample {

constexpr Color kLanternPapers[] = {kAmber, kCoral, kGold, kRose, Rgb(0x58B8AE)};

// A round one of ribbed paper, with a tassel.
void DrawLantern(const Sheet& sheet, Point center, double radius, Color paper);
// A sagging cord with lanterns and pennants by turns.
void DrawGarland(const Sheet& sheet, Point from, Point to, double sag, int count, double radius);
void DrawSkyLantern(const Sheet& sheet, Point center, double size, double opacity = 1);
// A flight of them that fills the box. While `phase` goes from 0 to 1, each rises to where the next one was.
void DrawRisingLanterns(const Sheet& sheet, const Box& box, int trailCount, double phase = 0);
// Lanterns on little rafts; the lower in the box, the nearer.
void DrawFloatingLanterns(const Sheet& sheet, const Box& box, int count);
// One of metal and glass, hanging by its ring.
void DrawHandLamp(const Sheet& sheet, Point ring, double scale, Color metal);

}  // namespace miravune::sample
