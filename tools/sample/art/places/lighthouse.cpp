/*
 * Draws the cape from outside and the lamp room from inside, both over the view that DrawView lays
 * down. The cape comes in two steps, land and beams, so that a caller can put the beams on
 * separately and turn them. In the lamp room the view uses the outside light and the room its own
 * lamplit sheet. At the festival the lamp burns, which changes the lens and adds glow and beams.
 */
#include <cmath>

#include "sample/art/parts/buildings.h"
#include "sample/art/parts/plants.h"
#include "sample/art/parts/sea.h"
#include "sample/art/parts/sky.h"
#include "sample/art/places/places.h"

namespace miravune::sample {
namespace {

// The place and size of the lighthouse, shared by DrawCapeLand and DrawCapeBeams; with different
// values the beams would leave the lamp.
constexpr Point kFoot{570, 392};
constexpr double kScale = 1.18;

void DrawView(const Sheet& sheet, double horizon, double orbX) {
    DrawSky(sheet, horizon);
    // For the cape, with its horizon at 350, dusk puts the orb at 310; by other hours it stays at
    // 118.
    if (!sheet.Is(Hour::Festival)) DrawOrb(sheet, {orbX, sheet.Is(Hour::Dusk) ? horizon - 40 : 118}, 27);
    DrawCloud(sheet, {330, 215}, 0.8);
    DrawCloud(sheet, {735, 180}, 0.75);
    DrawSea(sheet, horizon);
    if (!sheet.Is(Hour::Festival)) DrawGlitter(sheet, {orbX, horizon}, 70, 150, kCream.Faded(0.7));
    DrawTown(sheet.Far(0.35), {130, horizon + 8}, 0.3);
}

// Drawn about the middle of the lens: glass, brass frame, cap, pedestal and gear. Only the unlit
// colours go through Lit, so burning glass keeps its full amber and cream whatever the hour.
void DrawLens(const Sheet& sheet, bool isLit) {
    const Shape glass("M-44 -132 Q-96 -90 -100 0 Q-96 84 -58 118 L58 118 Q96 84 100 0 Q96 -90 44 -132 Z");
    const Color deep = isLit ? kAmber : sheet.Lit(Rgb(0x4F9FB0)),
                pale = isLit ? kCream : sheet.Lit(Rgb(0xD8F4EE));
    sheet.Cut(glass, kTeal, 8);
    sheet->Inside(glass, [&] {
        // Each band is at least 30 high but moves down by 17, so the next covers its lower part.
        // The fade is 21 long and is cut off before it is quite deep, which gives the sharp edges
        // of ground glass.
        for (double y = -136; y < 120; y += 17) {
            sheet->Fill(Shape("M-110 0 Q0 8 110 0 L110 30 -110 30 Z").Moved({0, y}),
                        Downward(y, y + 21, {pale, deep}));
        }
        // Discs of radius 66, 53, 40, 27 and 14, largest first; of each larger one a ring with its
        // dark rim stays visible.
        for (double radius = 66; radius > 10; radius -= 13) {
            sheet->Fill(Circle({}, radius), Outward({}, radius, {pale, pale, pale, deep}));
        }
        sheet->Fill(Brush({-52, -104}, {-100, -10}, {-62, 84}, 12), kWhite.Faded(0.35));
    });
    sheet.Pen(glass + Circle({}, 68) +
                  Shape("M-20 -132 Q-36 -100 -40 -56 M20 -132 Q36 -100 40 -56 M-40 56 Q-36 96 -26 118 M40 56 "
                        "Q36 96 26 118"),
              kBrass, 4);
    sheet.Cut(
        Shape("M-54 -128 L-54 -138 Q-30 -160 -8 -162 L-8 -230 8 -230 8 -162 Q30 -160 54 -138 L54 -128 Z"),
        kBrass);
    sheet.Cut(
        Shape("M-42 130 L42 130 Q26 200 44 262 L78 282 78 300 -78 300 -78 282 -44 262 Q-26 200 -42 130 Z"),
        kDeepTeal, 8);
    // The rim from 114 to 132 covers the joint of the glass, which ends at 118, and the pedestal,
    // which starts at 130.
    Shape gear = RoundBox({-76, 114, 152, 18}, 4);
    // Nine teeth, the first from -66 to -58 and the last from 58 to 66, so the row is even on both
    // sides. They start 2 above the lower edge of the rim and leave no gap.
    for (double x = -66; x < 66; x += 15.5) gear += Rectangle({x, 130, 8, 9});
    sheet.Cut(gear, kBrass);
    sheet.Pen(Circle({0, 190}, 15), kBrass, 3);
    sheet.Print(Circle({0, 186}, 4) + Shape("M0 184 L4 198 -4 198 Z"), kBrass);
}

}  // namespace

void DrawCapeLand(const Sheet& sheet) {
    DrawView(sheet, 350, 215);
    DrawGulls(sheet, {390, 110}, 1);
    DrawWaves(sheet, 430, 60, 0.45);

    const Sheet land = sheet.Lamplit(sheet.Is(Hour::Festival) ? 0.25 : 0.08);
    DrawTree(land, {770, 392}, 1.35);
    DrawHouse(land, kFoot + Point{100, 0}, 0.85, {.floors = 1, .variety = 7});
    // Tree, house and lighthouse all have their foot at 392 and go before the rock and the grass,
    // whose upper edge then hides where they end.
    DrawLighthouse(sheet, kFoot, kScale);
    land.Cut(Shape("M250 610 L286 500 326 478 346 420 392 396 810 396 810 610 Z"), Shaded(kStone, 0.3), 8);
    land.Print(Shape("M392 420 L440 430 410 500 420 610 340 610 372 500 Z M560 440 L640 440 660 520 620 610 "
                     "540 610 580 520 Z"),
               kInk.Faded(0.13));
    land.Cut(Shape("M338 424 Q350 386 440 386 Q640 376 810 388 L810 470 Q760 490 700 458 Q630 480 560 448 "
                   "Q490 462 440 430 Q380 446 338 424 Z"),
             kGrass, 8);
    land.Print(Shape("M556 386 L584 386 Q600 414 700 420 L810 424 810 448 Q600 452 556 386 Z"),
               Rgb(0xEBD9B4));
    Shape fence("M372 382 L510 366 M372 394 L510 378");
    // The factor is the slope of the rails, 16 / 138 = 0.116, so the posts follow them: at x = 504
    // the rail is at 366.7 and so is the post's origin.
    for (double x = 378; x < 510; x += 21) fence += Shape("M0 -8 L0 22").Moved({x, 382 - (x - 372) * 0.116});
    land.Pen(fence, kCream, 3.5);
    DrawMeadow(land, {370, 412, 180, 16}, 11);
    DrawWaves(sheet, 500, 90, 0.7);
    // The rock stands between two rows of waves, and the nearer one washes over its foot.
    land.Cut(Shape("M110 580 L146 512 186 500 226 540 240 580 Z"), Shaded(kStone, 0.6), 8);
    DrawWaves(sheet, 552, 124, 1);
}

void DrawCapeBeams(const Sheet& sheet, double turn) { DrawBeams(sheet, LampOf(kFoot, kScale), kScale, turn); }

void DrawCape(const Sheet& sheet) {
    DrawCapeLand(sheet);
    if (sheet.Is(Hour::Festival)) DrawCapeBeams(sheet, 0);
}

void DrawLampRoom(const Sheet& outside) {
    constexpr Point kLamp{400, 226};
    const bool isLit = outside.Is(Hour::Festival);
    const Sheet sheet = outside.Lamplit(isLit ? 0.85 : 0.2);
    DrawView(outside, 310, 640);
    DrawGulls(outside, {160, 150}, 0.8);

    Shape rail("M-10 372 Q400 330 810 372");
    // The offset is the curve of the rail written as a parabola: 351 at x = 400 and 351 + 410 *
    // 410 / 8000 = 372 at x = -10. Change one and the other has to follow. The bars run down to
    // 440, where the sill covers their ends.
    for (double x = 10; x < kScreen.cx; x += 30)
        rail += Line({x, 351 + std::pow(x - 400, 2) / 8000}, {x, 440});
    outside.Pen(rail, kIron, 3);
    for (const double x : {62.0, 268.0, 532.0, 738.0}) sheet.Cut(Rectangle({x - 7, 0, 14, 460}), kIron);
    sheet.Cut(Shape("M-10 -10 L810 -10 810 22 Q400 96 -10 22 Z"), kIron, 8);
    sheet.Pen(Shape("M-10 20 Q400 94 810 20"), kBrass, 4);
    sheet.Cut(Shape("M-10 430 Q400 366 810 430 L810 610 -10 610 Z"), Rgb(0xEEDFC8), 8);
    sheet.Pen(Shape("M-10 430 Q400 366 810 430"), kDarkWood, 13);
    sheet.Cut(Shape("M-10 560 Q400 430 810 560 L810 610 -10 610 Z"), kWood, 8);
    // The boards repeat the floor's front edge, moved down by growing steps to suggest depth.
    for (const double down : {26.0, 56.0, 90.0})
        sheet.Pen(Shape("M-10 560 Q400 430 810 560").Moved({0, down}), kDarkWood.Faded(0.4), 1.5);
    DrawFlowerPot(sheet, {660, 408}, 0.95, kCoral);

    sheet->Placed(kLamp, 1, [&] { DrawLens(sheet, isLit); });
    if (!isLit) return;
    // Glow and beams come last, to spill over the room as well, and start from the point where the
    // lens was placed.
    sheet->Glow(kLamp, 460, kAmber.Faded(0.45));
    DrawBeams(sheet, kLamp, 1.7);
}

}  // namespace miravune::sample
