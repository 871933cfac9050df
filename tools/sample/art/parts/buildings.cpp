/*
 * Draws houses, the town, the lighthouse on its rock and its beams. The parts are drawn around a
 * local origin at their foot, with y growing downwards, so heights are negative; `Placed` then
 * moves and scales the whole. The town and the islet are put together from the same houses and
 * lighthouse that can be drawn alone. `LampOf` and `IsletLampOf` repeat that placing as sums, so
 * that `DrawBeams` can start from the lamp. Dice with fixed seeds make a picture come out alike
 * each time.
 */
#include "sample/art/parts/buildings.h"

#include <cmath>

#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/plants.h"
#include "sample/art/parts/sea.h"
#include "sample/kit/dice.h"

namespace miravune::sample {
namespace {

constexpr double kColumnWidth = 50;
constexpr double kFloorHeight = 70;
// Shared by `DrawIslet` and `IsletLampOf`, so the lamp's point follows when the buildings are
// moved.
constexpr Point kIsletTop{0, -52};

constexpr Color kWalls[] = {Rgb(0xFFF0D4), Rgb(0xF3BFA6), Rgb(0xF7D68E), Rgb(0xBFDCD6),
                            Rgb(0xFBE4CB), Rgb(0xD9C3E0), Rgb(0xF0AFA4)};
constexpr Color kRoofs[] = {Rgb(0xCF6650), Rgb(0x3F7F92), Rgb(0xB4544E), Rgb(0x59588F), Rgb(0xDD8757)};

// A rectangle with a round top, `height` in all; `sill` is the middle of its lower edge. At 25 by
// 38 the straight part is 25.5 high and the circle's radius 12.5. The height must be more than
// half the width.
Shape Arch(Point sill, double width, double height) {
    return Shape("M-1 0 L-1 -1 1 -1 1 0 Z").Scaled(width / 2, height - width / 2).Moved(sill) +
           Circle(sill - Point{0, height - width / 2}, width / 2);
}

void DrawPane(const Sheet& sheet, const Shape& pane, bool isLit) {
    const Box box = pane.Bounds();
    // Without lamps in the sheet's light even a lit pane shows plain glass. As the lamps grow to
    // 1, the colours go over to warm ones that the hour's light doesn't darken.
    const double lamps = isLit ? sheet.GetLight().lamps : 0;
    if (lamps > 0) sheet->Glow(box.Center(), box.height * 1.5, kAmber.Faded(0.45 * lamps));
    sheet->Fill(pane, Downward(box.y, box.Bottom(),
                               {Mix(sheet.Lit(Rgb(0x3B5580)), Rgb(0xFFB44E), lamps),
                                Mix(sheet.Lit(Rgb(0x6E9DB8)), Rgb(0xFFF0B0), lamps)}));
}

void DrawWindow(const Sheet& sheet, Point sill, Color trim, bool hasShutters, bool isLit) {
    sheet->Placed(sill, 1, [&] {
        if (hasShutters) sheet.Print(RoundBox({-19, -32, 38, 32}, 1.5), trim);
        // The frame is a little larger than the glass drawn over it, which leaves a cream border:
        // 24 by 33 around 20 by 31, or an arch of 25 around one of 20.
        sheet.Print(hasShutters ? Rectangle({-12, -33, 24, 33}) : Arch({}, 25, 38), kCream);
        DrawPane(sheet, hasShutters ? Rectangle({-10, -31, 20, 31}) : Arch({}, 20, 35.5), isLit);
        sheet.Pen(Shape("M0 -31 L0 0 M-10 -17 L10 -17"), kCream, 1.4);
        sheet.Print(RoundBox({-15, -1, 30, 4}, 1), Shaded(trim, 0.3));
    });
}

void DrawDoor(const Sheet& sheet, Point sill, Color color) {
    sheet.Print(Arch(sill, 35, 56), kCream);
    sheet.Print(Arch(sill, 29, 53), Shaded(color, 0.25));
    // Always passed as lit, so this small window shines whenever the hour has lamps, unlike the
    // house's windows, which depend on the dice.
    DrawPane(sheet, Circle(sill - Point{0, 37}, 6), true);
    sheet.Print(Circle(sill + Point{9, -22}, 1.8), kBrass);
}

// The origin is the middle of the wall's upper edge and `half` is half the wall's width. The
// chimney comes first, so that the roof covers its foot.
void DrawRoof(const Sheet& sheet, double half, bool isGable, Color wall, Color roof) {
    const double rise = isGable ? half * 0.95 : 44;
    sheet.Cut(Rectangle({half * 0.4, -rise - 8, 14, rise}) + Rectangle({half * 0.4 - 2, -rise - 12, 18, 5}),
              Shaded(wall, 0.3), 2);
    if (isGable) {
        // The gable's wall reaches 1 below the origin and so overlaps the wall beneath it. The
        // roof is a band along the two slopes, 10 wider than the wall on either side.
        sheet.Print(Polygon({{-half, 1}, {0, -rise}, {half, 1}}), wall);
        sheet.Cut(Polygon({{-half - 10, 1},
                           {0, -rise - 12},
                           {half + 10, 1},
                           {half + 3, 9},
                           {0, -rise + 6},
                           {-half - 3, 9}}),
                  roof);
        DrawPane(sheet, Circle({0, -rise * 0.3}, 7), true);
        sheet.Pen(Circle({0, -rise * 0.3}, 7.5), kCream, 2);
        return;
    }
    const Shape slope = Polygon({{-half - 9, 4}, {-half + 14, -rise}, {half - 14, -rise}, {half + 9, 4}});
    sheet.Cut(slope, roof);
    // Four rows of scales, 11 apart, with every other row shifted by half a scale. They run past
    // the slope's slanted sides, so they are clipped to it.
    Shape tiles;
    for (int row = 0; row < 4; ++row) {
        for (double x = -half - 14 + row % 2 * 7; x < half + 9; x += 14) {
            tiles += Shape("M0 0 Q7 9 14 0").Moved({x, -rise + 5 + row * 11});
        }
    }
    sheet->Inside(slope, [&] { sheet.Pen(tiles, Shaded(roof, 0.45), 1.1); });
}

void DrawBellTower(const Sheet& sheet, Point foot) {
    sheet->Placed(foot, 1, [&] {
        sheet.Cut(Rectangle({-15, -110, 30, 110}), kWalls[0]);
        sheet.Cut(Shape("M-20 -108 Q-6 -124 0 -152 Q6 -124 20 -108 Z"), kRoofs[1], 2);
        DrawPane(sheet, Arch({0, -82}, 13, 20), true);
        sheet.Pen(Circle({0, -64}, 8) + Shape("M0 -69 L0 -64 4 -62"), kDarkWood, 1.3);
    });
}

}  // namespace

// The variety must not be negative, as it picks from the tables by remainder. Variety 7 takes wall
// 0, roof 2 and trim 3, shutters because it is odd, and the tiled slope because 7 % 3 is 1. The
// trim is the next roof colour, so it differs from the roof.
void DrawHouse(const Sheet& sheet, Point foot, double scale, const House& house) {
    const Color wall = kWalls[house.variety % std::size(kWalls)];
    const Color roof = kRoofs[house.variety % std::size(kRoofs)];
    const Color trim = kRoofs[(house.variety + 1) % std::size(kRoofs)];
    // Two columns and two floors give a half width of 58 and a height of 146.
    const double half = house.columns * kColumnWidth / 2 + 8, height = house.floors * kFloorHeight + 6;
    const double litShare = sheet.Is(Hour::Festival) ? 0.9 : 0.55;
    // The bricks and the windows draw from the same dice in turn, so another number of bricks
    // would also change which windows are lit.
    Dice dice(house.variety);
    sheet->Placed(foot, scale, [&] {
        sheet.Cut(Rectangle({-half, -height, 2 * half, height}), wall, 8);
        sheet.Print(Rectangle({-half, -10, 2 * half, 10}), Shaded(wall, 0.5));
        for (int i = 0; i < 3 * house.floors; ++i) {
            // The corner keeps a pair of bricks, 17 by 9.5 in all, inside the wall and above the
            // darker strip at its foot.
            const Point brick = dice.In({-half + 2, -height + 10, 2 * half - 22, height - 32});
            sheet.Print(
                RoundBox({brick.x, brick.y, 11, 4}, 1) + RoundBox({brick.x + 6, brick.y + 5.5, 11, 4}, 1),
                Shaded(wall, 0.3));
        }
        sheet->Placed({0, -height}, 1, [&] { DrawRoof(sheet, half, house.variety % 3 != 1, wall, roof); });
        for (int floor = 0; floor < house.floors; ++floor) {
            for (int column = 0; column < house.columns; ++column) {
                // Centres the columns: two stand at -25 and 25, three at -50, 0 and 50.
                const double x = (column - (house.columns - 1) / 2.0) * kColumnWidth;
                if (floor == 0 && column == house.variety % house.columns) {
                    DrawDoor(sheet, {x, 0}, trim);
                } else {
                    // The dice are rolled whatever the hour, so a window keeps its number. One
                    // below 0.55 is lit at night and, as the share grows to 0.9, at the festival
                    // too.
                    DrawWindow(sheet, {x, -22 - floor * kFloorHeight}, trim, house.variety % 2,
                               dice.Between(0, 1) < litShare);
                }
            }
        }
    });
}

void DrawTown(const Sheet& sheet, Point shore, double scale) {
    struct Terrace {
        double y;
        double right;
        double distance;
    };
    // From the highest and farthest terrace to the nearest, so that the front rows cover the feet
    // of those behind. `right` is where a row's first house stands; the others follow to the left.
    constexpr Terrace kTerraces[] = {{-150, -320, 0.3}, {-105, -225, 0.2}, {-58, -135, 0.1}, {-12, -62, 0}};
    const Sheet town = sheet.Lamplit(sheet.Is(Hour::Festival) ? 0.25 : 0.08);
    Dice dice(8);
    // Counts on through all the terraces, so that neighbours differ in colour and roof.
    int variety = 0;
    sheet->Placed(shore, scale, [&] {
        sheet.Far(0.35).Cut(
            Shape("M-900 0 L-900 -120 Q-640 -120 -520 -186 C-400 -240 -300 -180 -220 -125 Q-90 -50 -10 0 Z"),
            kGrass, 8);
        DrawBellTower(town.Far(0.25), {-278, -118});
        for (const auto& [y, right, distance] : kTerraces) {
            DrawTree(sheet.Far(distance), {right + 36, y + 10}, 0.42);
            for (double x = right; x > -560; x -= 50) {
                const House house{.floors = dice.Between(0, 1) < 0.6 ? 2 : 1,
                                  .columns = variety % 4 == 1 ? 3 : 2,
                                  .variety = variety};
                DrawHouse(town.Far(distance), {x, y + dice.Between(0, 5)}, 0.33, house);
                // After every third house a cypress stands halfway to the house on its right.
                if (++variety % 3 == 0) DrawCypress(sheet.Far(distance), {x + 25, y + 8}, 0.5);
            }
        }
        sheet.Cut(RoundBox({-900, -10, 905, 14}, 3), kStone);
        // Leaves only the block, which has nothing left to draw by day. Glitter on the water needs
        // lamps; the garlands below are for the festival.
        if (sheet.GetLight().lamps == 0) return;
        for (double x = -60; x > -560; x -= 50) DrawGlitter(sheet, {x, 5}, 20, 50, kGold.Faded(0.7));
        if (!sheet.Is(Hour::Festival)) return;
        for (double x = -20; x > -560; x -= 110) DrawGarland(sheet, {x - 110, -42}, {x, -42}, 10, 6, 3.2);
    });
}

void DrawLighthouse(const Sheet& outside, Point foot, double scale) {
    const bool isLit = outside.Is(Hour::Festival);
    const Sheet sheet = outside.Lamplit(isLit ? 0.4 : 0.15);
    const Shape tower("M-44 0 Q-30 -100 -26 -208 L26 -208 Q30 -100 44 0 Z");
    sheet->Placed(foot, scale, [&] {
        sheet.Cut(tower, Rgb(0xFFF8EA), 6);
        // The stripes and the shade are wider than the tower, so the clip gives them its curved
        // sides.
        sheet->Inside(tower, [&] {
            for (const double y : {-180.0, -98.0}) {
                sheet.Print(Shape("M-50 0 Q0 8 50 -8 L50 32 Q0 48 -50 40 Z").Moved({0, y}), kCoral);
            }
            sheet->Wash(Across(-10, 44, {kIndigo.Faded(0), kIndigo.Faded(0.35)}));
        });
        for (const double y : {-108.0, -182.0}) DrawPane(sheet, Arch({0, y}, 11, 18), isLit);
        sheet.Print(Arch({}, 24, 38), kDeepTeal);

        DrawPane(sheet, Rectangle({-20, -262, 40, 48}), isLit);
        sheet.Pen(Shape("M-20 -262 L-20 -214 M-7 -262 L-7 -214 M7 -262 L7 -214 M20 -262 L20 -214"), kIron,
                  1.8);
        Shape rail = Line({-36, -230}, {36, -230});
        for (double x = -36; x <= 36; x += 9) rail += Line({x, -230}, {x, -214});
        sheet.Pen(rail, kIron, 1.6);
        // The gallery is drawn over the lower ends of the rail's posts, which reach 2 below its
        // top.
        sheet.Cut(Shape("M-39 -216 L39 -216 39 -211 27 -202 -27 -202 -39 -211 Z"), kIron, 3);
        sheet.Cut(
            Shape("M-27 -260 Q-20 -282 -2 -288 L0 -306 2 -288 Q20 -282 27 -260 Z") + Circle({0, -291}, 4),
            kCoral, 3);
    });
}

// The point lies within the lamp room's glass, between 214 and 262 above the foot. At scale 0.5 it
// is 121.5 above it.
Point LampOf(Point foot, double scale) { return foot + Point{0, -243} * scale; }

void DrawIslet(const Sheet& sheet, Point waterline, double scale) {
    sheet->Placed(waterline, scale, [&] {
        if (sheet.Is(Hour::Festival)) DrawGlitter(sheet, {0, 4}, 90, 260, kGold);
        DrawHouse(sheet, kIsletTop + Point{72, 8}, 0.55, {.floors = 1, .variety = 7});
        DrawLighthouse(sheet, kIsletTop + Point{0, 4}, 1);
        // Rock and grass come after the buildings, so that they cover their feet.
        sheet.Cut(Shape("M-150 2 L-124 -22 -100 -26 -78 -48 120 -42 146 -20 166 -16 186 2 Z"),
                  Shaded(kStone, 0.45), 6);
        sheet.Cut(
            Shape(
                "M-88 -40 Q-70 -56 0 -54 Q90 -54 130 -34 Q90 -26 60 -34 Q10 -22 -30 -36 Q-60 -30 -88 -40 Z"),
            kGrass);
        sheet.Cut(Shape("M-196 4 L-180 -12 -160 -8 -150 4 Z M-60 5 L-36 -16 -6 -12 14 5 Z"),
                  Shaded(kStone, 0.7));
    });
}

Point IsletLampOf(Point waterline, double scale) {
    // The offset of 4 must be the one that `DrawIslet` gives the lighthouse. At scale 1 the lamp
    // is 52 - 4 + 243 = 291 above the waterline.
    return LampOf(waterline + (kIsletTop + Point{0, 4}) * scale, scale);
}

void DrawBeams(const Sheet& sheet, Point lamp, double scale, double turn) {
    const Point heading = Polar(1, turn);
    // Across the picture a beam is 820 long; at a quarter turn it shrinks to 60 and fades out,
    // while the flare at the lamp grows. The fourth power holds the flare back until the beam
    // nearly faces the viewer: at an eighth of a turn it is only 0.25.
    const double reach = 60 + 760 * std::abs(heading.x), facing = std::pow(heading.y, 4);
    // Placed at scale 1, so the beams' length and far width don't shrink with the lighthouse. Only
    // their narrow end and the glows follow `scale`.
    sheet->Placed(lamp, 1, [&] {
        sheet->BothSides([&] {
            // Three wedges, one inside the other, add up to a beam that is brightest along its
            // middle.
            for (const double spread : {80.0, 54.0, 28.0}) {
                const Color color = Rgb(0xFFE3A0).Faded(0.22 * (1 - facing));
                sheet->Fill(Polygon({{0, -spread * scale / 8},
                                     {reach, -spread},
                                     {reach, spread},
                                     {0, spread * scale / 8}}),
                            Across(0, reach, {color, color.Faded(0.4), color.Faded(0)}));
            }
        });
        sheet->Glow({}, (130 + 260 * facing) * scale, kGold.Faded(0.85));
        sheet->Glow({}, 46 * scale, kWhite);
        sheet->Fill(Sparkle({}, (26 + 60 * facing) * scale), kWhite);
    });
}

}  // namespace miravune::sample
