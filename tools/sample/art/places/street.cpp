/*
 * Draws a street that runs down to the sea, in one-point perspective. Ground turns a distance from
 * the middle and a scale into a point on the screen, and paving, houses, pots and garlands all
 * take their places from it, which keeps them on one common ground. DrawStreet lays down sky, sea
 * and paving and then four rows of houses from far to near, so that nearer ones cover those
 * behind.
 */
#include <cmath>

#include "sample/art/parts/buildings.h"
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/plants.h"
#include "sample/art/parts/sea.h"
#include "sample/art/parts/sky.h"
#include "sample/art/places/places.h"
#include "sample/kit/dice.h"

namespace miravune::sample {
namespace {

// Where the ground shrinks to scale 0. A scale of 1 lies 112 lower, at y = 430.
constexpr Point kVanishing{400, 318};

// A place on the ground, `aside` from the middle of the street, where things have that scale.
constexpr Point Ground(double aside, double scale) { return kVanishing + Point{aside, 112} * scale; }

void DrawPaving(const Sheet& sheet) {
    constexpr double kFarthest = 0.36;
    const double top = Ground(0, kFarthest).y;
    sheet.Cut(Rectangle({-10, top, 820, 610 - top}), Shaded(kStone, 0.2));
    Dice dice(4);
    int row = 0;
    // Each row is larger by 1.085, so the next starts 112 * 0.085 = 9.52 times the scale below.
    // Stones are 8.2 high and 20.5 wide on a step of 22, which leaves joints of about 1.3 and 1.5
    // times the scale. The scale of 2.8 lies at 631, below the screen.
    for (double scale = kFarthest; scale < 2.8; scale *= 1.085, ++row) {
        // Odd rows shift by 11, half a stone, so that the joints do not line up.
        for (double aside = -260 + row % 2 * 11; aside < 260; aside += 22) {
            const Point corner = Ground(aside, scale);
            sheet.Print(RoundBox({corner.x, corner.y, 20.5 * scale, 8.2 * scale}, 3.6 * scale),
                        Mix(kStone, Rgb(0xF1DFC6), dice.Between(0, 0.8)));
        }
    }
    sheet->Glow({400, 500}, 330, kAmber.Faded(0.4 * sheet.GetLight().lamps));
}

void DrawAwning(const Sheet& sheet, Point foot, double scale, Color color) {
    sheet->Placed(foot, scale, [&] {
        // Eight strips, 13 wide at the wall and 15.5 at the front, which spreads the awning from
        // 104 to 124. For negative odd i the remainder is -1, which also counts as true, so the
        // colours alternate across the middle.
        for (int i = -4; i < 4; ++i) {
            const double top = i * 13, bottom = i * 15.5;
            sheet.Cut(Polygon({{top, -82}, {top + 13, -82}, {bottom + 15.5, -62}, {bottom, -62}}) +
                          Ellipse({bottom + 7.75, -62}, 7.75, 6),
                      i % 2 ? kCream : color, 2);
        }
    });
}

}  // namespace

void DrawStreet(const Sheet& outside) {
    struct Row {
        double scale;
        int left;
        int right;
    };
    // Must stay sorted from far to near, as the order of drawing is the order of covering.
    constexpr Row kRows[] = {{0.5, 6, 4}, {0.78, 3, 12}, {1.2, 2, 8}, {1.9, 1, 7}};
    const bool isFestival = outside.Is(Hour::Festival);
    const Sheet sheet = outside.Lamplit(isFestival ? 0.4 : 0.2);

    DrawSky(outside, kVanishing.y);
    DrawCloud(outside, {440, 110}, 0.8);
    DrawSea(outside, kVanishing.y);
    DrawIslet(outside.Far(0.3), {402, 326}, 0.22);
    if (isFestival) DrawBeams(outside, IsletLampOf({402, 326}, 0.22), 0.22);
    DrawPaving(sheet);
    for (const auto& [scale, left, right] : kRows) {
        // Haze falls with the square of the scale: 0.36 for the farthest row, 0.15 at 0.78 and
        // 0.02 at 1.9.
        const Sheet layer = sheet.Far(0.36 * std::pow(0.5 / scale, 2));
        for (const double side : {-1.0, 1.0}) {
            const int variety = side < 0 ? left : right;
            const Point foot = Ground(side * 178, scale);
            // The outer house goes first, so the taller one beside the street can overlap it.
            // Adding 3 to the variety keeps the two from being alike.
            DrawHouse(layer, Ground(side * 294, scale), scale, {.floors = 2, .variety = variety + 3});
            DrawHouse(layer, foot, scale, {.floors = 3, .variety = variety});
            // Even numbers get an awning, but not in the farthest row: with these rows that is the
            // right side at 0.78 and both sides at 1.2.
            if (variety % 2 == 0 && scale > 0.6) DrawAwning(layer, foot, scale, side < 0 ? kCoral : kTeal);
            DrawFlowerPot(layer, Ground(side * 118, scale * 1.03), scale * 0.6, side < 0 ? kRose : kGold);
        }
        if (scale > 0.6) {
            // Measured from the ground up: at scale 1.2 the ends hang at 452.4 - 294.4 = 158.
            const Point height{0, -222 * scale - 28};
            DrawGarland(layer, Ground(-121, scale) + height, Ground(121, scale) + height, 22 * scale, 5,
                        9 * scale);
        }
    }
}

}  // namespace miravune::sample
