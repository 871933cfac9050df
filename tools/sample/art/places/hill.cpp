/*
 * Draws a grassy hill above the sea with a telescope, a lamp and fireflies. The sky, the water and
 * the distant town come first, then three slopes from far to near, with the things that stand on a
 * slope drawn after it and before the next. The sheets carry different amounts of lamplight, least
 * for the land and most around the telescope and the lamp.
 */
#include "sample/art/parts/buildings.h"
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/plants.h"
#include "sample/art/parts/sea.h"
#include "sample/art/parts/sky.h"
#include "sample/art/places/places.h"
#include "sample/kit/dice.h"

namespace miravune::sample {
namespace {

void DrawTelescope(const Sheet& sheet, Point pivot) {
    sheet->Placed(pivot, 1, [&] {
        // Each leg bends at half its foot's position: {-40, 112} has its knee at {-20, 56}.
        for (const Point foot : {Point{-40, 112}, {8, 120}, {42, 108}})
            sheet.Cut(Limb({0, 8}, foot * 0.5, foot, 7, 4), kWood, 2);
        // Only the tube is turned, about the pivot, so the legs keep standing as they are. The
        // joint follows and covers the place where both meet.
        sheet->Placed({}, 1, 0.085, [&] {
            sheet.Cut(RoundBox({30, -12, 32, 10}, 2), Shaded(kBrass, 0.3), 2);
            sheet.Cut(RoundBox({-58, -17, 96, 20}, 3), kBrass, 2);
            sheet.Cut(RoundBox({-80, -21, 26, 28}, 3), kDeepTeal, 2);
            sheet.Pen(Line({-48, -12}, {30, -12}), kCream.Faded(0.7), 2);
        });
        sheet.Cut(Circle({0, 4}, 8), kIron, 2);
    });
}

}  // namespace

void DrawHill(const Sheet& sheet) {
    constexpr double kHorizon = 372;
    DrawSky(sheet, kHorizon);
    DrawMilkyWay(sheet, {120, 380}, {360, 70}, {860, 10});
    // The size follows the hour's starlight: at 0 it is 0.
    for (const Point star : {Point{330, 66}, {690, 170}, {520, 222}})
        DrawBrightStar(sheet, star, 8 * sheet.GetLight().stars);
    if (sheet.Is(Hour::Dusk)) {
        // The middle lies 4 below the horizon, and the sea drawn afterwards covers the lower part.
        DrawOrb(sheet, {470, kHorizon + 4}, 28);
        DrawCloud(sheet, {690, 290}, 0.6);
    }
    DrawSea(sheet, kHorizon);
    DrawTown(sheet.Far(0.25), {372, 404}, 0.4);
    DrawIslet(sheet.Far(0.3), {520, 382}, 0.15);

    const Sheet land = sheet.Lamplit(0.1);
    land.Far(0.25).Cut(Shape("M-10 340 Q130 330 270 404 Q360 446 520 450 L520 610 -10 610 Z"), kGrass, 8);
    DrawTree(land, {96, 392}, 2.5);
    land.Cut(Shape("M-10 470 Q200 480 400 430 Q620 372 810 396 L810 610 -10 610 Z"), kGrass, 8);
    // The longest leg ends at 312 + 120 = 432, on the slope just drawn.
    DrawTelescope(sheet.Lamplit(0.45), {664, 312});
    DrawHandLamp(sheet.Lamplit(0.5), {596, 392}, 0.48, kIron);
    DrawMeadow(land, {380, 436, 420, 50}, 22);
    land.Cut(Shape("M-10 490 Q220 470 440 530 Q620 566 810 520 L810 610 -10 610 Z"), Mix(kGrass, kLeaf, 0.6),
             8);
    DrawMeadow(land, {0, 545, 800, 70}, 44);

    // The fixed seed keeps the fireflies in place from one drawing to the next. They come last, so
    // that their glow falls on the finished picture.
    Dice dice(14);
    for (int i = 0; i < 22; ++i) {
        const Point firefly = dice.In({10, 370, 780, 190});
        sheet->Glow(firefly, 12, kGold.Faded(0.7));
        sheet->Fill(Circle(firefly, 1.3), kCream);
    }
}

}  // namespace miravune::sample
