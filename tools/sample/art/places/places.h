#pragma once

#include "sample/art/parts/sheet.h"

// Each fills the screen. What matters stands above the message frame.
namespace miravune::sample {

void DrawHarbour(const Sheet& sheet);
void DrawStreet(const Sheet& sheet);
void DrawWorkshop(const Sheet& sheet);
void DrawHill(const Sheet& sheet);
void DrawCape(const Sheet& sheet);
void DrawLampRoom(const Sheet& sheet);
void DrawOpenWater(const Sheet& sheet);
void DrawFerry(const Sheet& sheet);

// The same places in pieces, for pictures that put something between them.
void DrawBay(const Sheet& sheet);
// With more sky.
void DrawLowBay(const Sheet& sheet);
void DrawFerryBoat(const Sheet& sheet, Point waterline, double scale);
void DrawNearWaves(const Sheet& sheet, double y);
void DrawWorkshopWall(const Sheet& sheet);
void DrawWorkbench(const Sheet& sheet);
void DrawCapeLand(const Sheet& sheet);
void DrawCapeBeams(const Sheet& sheet, double turn);

}  // namespace miravune::sample
