#pragma once

#include "sample/art/parts/sheet.h"

namespace miravune::sample {

struct House {
    int floors = 2;
    int columns = 2;
    // Chooses the colours, the roof and which windows are lit.
    int variety = 0;
};

// `foot` is the middle of its base. At scale 1 a column is about 50 wide and a floor 70 high.
void DrawHouse(const Sheet& sheet, Point foot, double scale, const House& house);
// The town on its hill, which falls to the water on the right. At scale 1 it reaches 480 to the left.
void DrawTown(const Sheet& sheet, Point shore, double scale);

// At scale 1 it is 300 high. It is lit at the festival.
void DrawLighthouse(const Sheet& sheet, Point foot, double scale);
Point LampOf(Point foot, double scale);
// The lighthouse on its rock, seen from afar.
void DrawIslet(const Sheet& sheet, Point waterline, double scale);
Point IsletLampOf(Point waterline, double scale);
// The two beams, which go round once while `turn` goes from 0 to 1; at 0 they lie across the picture.
void DrawBeams(const Sheet& sheet, Point lamp, double scale, double turn = 0);

}  // namespace miravune::sample
