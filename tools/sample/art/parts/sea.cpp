/*
 * Paints water as layers of strokes, from the open sea to single strips, reflections and a boat.
 * The hour's own sea and sky colours go straight to the picture, since passing them through the
 * sheet's lighting would tint them a second time. Scatter comes from seeded dice, so equal
 * arguments give an equal picture.
 */
#include "sample/art/parts/sea.h"

#include <cmath>

#include "sample/art/parts/lanterns.h"
#include "sample/kit/dice.h"

namespace miravune::sample {

void DrawSea(const Sheet& sheet, double horizon) {
    const Light& light = sheet.GetLight();
    const Box water{0, horizon, kScreen.cx, kScreen.cy - horizon};
    sheet->Fill(Rectangle(water), Downward(horizon, kScreen.cy, {light.sea[0], light.sea[1]}));
    Dice dice(3);
    for (int i = 0; i < 110; ++i) {
        const Point at = dice.In(water);
        // 0 at the horizon and 1 at the bottom edge; it makes near ripples longer and thicker. The
        // horizon must lie above the bottom edge, because the water's height divides here.
        const double nearness = (at.y - horizon) / water.height;
        const Point half{dice.Between(8, 22) * (0.6 + nearness * 1.5), 0};
        sheet->Fill(Brush(at - half, at, at + half, 1.2 + nearness * 2), light.sky[3].Faded(0.3));
    }
}

// The strip is filled down past the bottom of the screen and covers whatever was there, so strips
// have to be drawn from far to near. `length` must be above zero, or the walk to the right edge
// would not end.
void DrawWaves(const Sheet& sheet, double y, double length, double nearness) {
    const Light& light = sheet.GetLight();
    Dice dice(static_cast<unsigned>(y));
    Shape crests;
    // Starts left of the screen by a share of the length, so that strips at different heights
    // don't line up their crests.
    Point crest{-length * dice.Between(0.2, 1), y};
    crests.MoveTo(crest);
    while (crest.x < kScreen.cx) {
        const Point next{crest.x + length, y + std::sin(crest.x / 130 + y) * length * 0.06};
        // Both handles hang 0.2 of a length lower, which leaves sharp crests with hollows between
        // them.
        crests.CurveTo(crest + Point{0.25, 0.2} * length, next + Point{-0.25, 0.2} * length, next);
        crest = next;
    }
    // Closes a copy; `crests` stays open, so the later stroke follows the water's edge only and
    // not the sides.
    const Shape strip =
        Shape(crests).LineTo({crest.x, kScreen.cy + 9}).LineTo({-length, kScreen.cy + 9}).Close();
    const Color color = Mix(light.sea[0], light.sea[1], nearness);
    sheet->Haze(strip, kInk.Faded(0.12 + 0.2 * nearness), 8);
    sheet->Fill(strip,
                Downward(y, y + length, {Mix(color, light.sea[0], 0.3), Mix(color, light.sea[1], 0.3)}));
    sheet->Stroke(crests, Mix(light.sky[3], kCream, 0.25).Faded(0.5), 1 + nearness);
}

void DrawGlitter(const Sheet& sheet, Point top, double width, double length, Color color) {
    Dice dice(static_cast<unsigned>(top.x + top.y + 1000));
    sheet->Haze(Ellipse(top + Point{0, length * 0.45}, width * 0.45, length * 0.4), color.Faded(0.2), 12);
    // Gaps widen on the way down: the first step is 3.6, at 100 it is 8.5. The strokes stray
    // further and fade out towards `length`.
    for (double down = 2; down < length; down += 3.5 + down * 0.05) {
        const double share = down / length;
        const Point at = top + Point{dice.Between(-0.25, 0.25) * width * (0.5 + share), down};
        const Point half{dice.Between(0.2, 0.55) * width, 0};
        sheet->Fill(Brush(at - half, at, at + half, 1.8 + down * 0.015), color.Faded(0.85 * (1 - share)));
    }
}

void DrawSailingBoat(const Sheet& sheet, Point waterline, double scale, Color hull) {
    sheet->Placed(waterline, scale, [&] {
        sheet->Haze(Ellipse({0, 4}, 52, 6), kInk.Faded(0.3), 4);
        sheet.Pen(Line({0, -16}, {0, -124}), kDarkWood, 3);
        sheet.Print(Shape("M0 -125 L20 -120 0 -114 Z"), kCoral);
        const Sheet canvas = sheet.Lamplit(0.3);
        canvas.Cut(Shape("M4 -112 Q44 -78 52 -28 L4 -26 Z"), kCream, 2);
        canvas.Cut(Shape("M-4 -100 Q-18 -56 -48 -28 L-4 -26 Z"), Mix(kCream, hull, 0.35), 2);
        // The hull follows the sails to cover the foot of the mast.
        sheet.Cut(Shape("M-60 -24 Q0 -15 58 -21 Q54 -4 40 2 L-36 2 Q-52 -6 -60 -24 Z"), hull, 2);
        sheet.Pen(Shape("M-54 -17 Q0 -9 54 -15"), kCream, 2);
        // Leaves only the drawing lambda: without lamps there is neither a lantern nor its
        // reflection below it.
        if (sheet.GetLight().lamps == 0) return;
        DrawLantern(sheet, {-56, -36}, 6, kAmber);
        DrawGlitter(sheet, {-56, 4}, 18, 44, kGold);
    });
}

}  // namespace miravune::sample
