/*
 * Draws the harbour, the bay, the ferry and the open water from shared pieces. Each place starts
 * with DrawSeascape, directly or through DrawBay, and then adds things from far to near, with Far
 * for distance and Lamplit for what stands close to lamps. The hour decides the details: the
 * festival brings beams, and the harbour and the bay then get floating lanterns instead of their
 * waves.
 */
#include "sample/art/parts/buildings.h"
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/plants.h"
#include "sample/art/parts/sea.h"
#include "sample/art/parts/sky.h"
#include "sample/art/places/places.h"

// The places by the water.
namespace miravune::sample {
namespace {

// The sun stands high by day and sets at `x`; the festival has no moon.
void DrawSeascape(const Sheet& sheet, double horizon, double x) {
    const bool hasOrb = !sheet.Is(Hour::Festival), isSetting = sheet.Is(Hour::Dusk);
    DrawSky(sheet, horizon);
    // At a horizon of 316 the middle of the orb is at 294 at dusk and at 94.8 by day. It must come
    // before the sea, which covers whatever hangs below the horizon, while the glitter lies on the
    // water and must follow it.
    if (hasOrb) DrawOrb(sheet, {x, isSetting ? horizon - 22 : horizon * 0.3}, isSetting ? 38 : 27);
    DrawCloud(sheet, {x - 220, horizon * 0.36}, 0.85);
    DrawCloud(sheet, {x + 240, horizon * 0.45}, 0.7);
    DrawCloud(sheet, {x - 120, horizon * 0.78}, 0.42);
    DrawSea(sheet, horizon);
    if (hasOrb) DrawGlitter(sheet, {x, horizon}, 84, 190, isSetting ? kGold : kCream.Faded(0.7));
}

// IsletLampOf gets the same waterline and scale as the islet, or the beams would not start at its
// lamp.
void DrawLighthouseAfar(const Sheet& sheet, Point waterline, double scale) {
    DrawIslet(sheet.Far(0.2), waterline, scale);
    if (sheet.Is(Hour::Festival)) DrawBeams(sheet, IsletLampOf(waterline, scale), scale);
}

void DrawQuay(const Sheet& outside) {
    constexpr double kEdge = 512;
    const Sheet sheet = outside.Lamplit(0.2);
    sheet.Cut(Rectangle({-10, kEdge, 820, 100}), Mix(kWood, kStone, 0.45), 8);
    Shape gaps;
    // The gaps between the planks fan out from x = 400 towards the viewer: one that starts at 20
    // ends at 400 - 380 * 1.35 = -113. The beam drawn next covers their upper ends.
    for (double x = -200; x < 1000; x += 44) gaps += Line({x, kEdge}, {400 + (x - 400) * 1.35, 600});
    sheet.Pen(gaps, kDarkWood.Faded(0.35), 1.5);
    sheet.Cut(Rectangle({-10, kEdge - 6, 820, 12}), kWood);

    // A rope hangs from each post to the one 150 to its left, and the first runs off the screen.
    // All ropes come before the posts, which hide the ends; one joint loop would lay a later rope
    // over an earlier post.
    for (const double x : {46.0, 196.0, 346.0}) {
        sheet.Pen(Shape("M0 0 Q-75 46 -150 0").Moved({x, 470}), Rgb(0xE8CFA0), 4);
    }
    for (const double x : {46.0, 196.0, 346.0}) {
        sheet.Cut(RoundBox({x - 11, 452, 22, 76}, 6), kDarkWood);
        sheet.Pen(Shape("M-11 0 L11 2 M-11 5 L11 7").Moved({x, 467}), Rgb(0xE8CFA0), 3.5);
    }

    sheet.Cut(
        Shape("M761 210 L769 210 771 480 779 492 781 548 749 548 751 492 759 480 Z") + Circle({765, 204}, 8),
        kIron);
    sheet.Pen(Shape("M765 236 C750 206 716 210 714 232 M765 268 Q760 236 738 240 Q730 248 742 252"), kIron,
              4);
    // Hangs from the end of the bracket at (714, 232).
    DrawHandLamp(sheet, {714, 230}, 0.72, kIron);
    DrawFlowerPot(sheet, {712, 556}, 1.2, kRose);
}

}  // namespace

void DrawHarbour(const Sheet& sheet) {
    const bool isFestival = sheet.Is(Hour::Festival);
    DrawSeascape(sheet, 316, 505);
    DrawLighthouseAfar(sheet, {618, 326}, 0.36);
    DrawTown(sheet, {450, 362}, 1);
    DrawGulls(sheet, {372, 150}, 0.9);
    if (isFestival) DrawFloatingLanterns(sheet, {20, 372, 760, 120}, 26);
    DrawSailingBoat(sheet.Far(0.1), {478, 392}, 0.5, kTeal);
    DrawSailingBoat(sheet, {612, 446}, 0.85, kCoral);
    if (!isFestival) DrawWaves(sheet, 462, 64, 0.75);
    DrawQuay(sheet);
    if (!isFestival) return;
    // Two garlands that overlap between 420 and 440, at y = -8, so the join lies above the screen.
    DrawGarland(sheet, {-20, 6}, {440, -8}, 44, 6, 14);
    DrawGarland(sheet, {420, -8}, {820, 10}, 36, 5, 14);
}

void DrawBay(const Sheet& sheet) {
    DrawSeascape(sheet, 270, 330);
    DrawTown(sheet.Far(0.3), {270, 280}, 0.52);
    DrawLighthouseAfar(sheet, {690, 286}, 0.5);
    DrawGulls(sheet, {560, 110}, 0.8);
    if (sheet.Is(Hour::Festival)) {
        DrawFloatingLanterns(sheet, {10, 300, 780, 200}, 34);
        return;
    }
    DrawWaves(sheet, 340, 44, 0.3);
    DrawWaves(sheet, 378, 60, 0.45);
}

void DrawLowBay(const Sheet& sheet) {
    // Moves the whole bay down, which puts the horizon at 270 + 110 = 380.
    sheet->Placed({0, 110}, 1, [&] { DrawBay(sheet); });
}

// `waterline` is the boat's origin, so the hull reaches a little below it and needs waves drawn
// over it. The lantern pole goes first and has its foot hidden by the hull.
void DrawFerryBoat(const Sheet& outside, Point waterline, double scale) {
    const Sheet sheet = outside.Lamplit(0.35);
    const Shape hull(
        "M-196 -92 Q-150 -50 -40 -50 L60 -50 Q150 -52 190 -80 Q178 0 120 22 L-110 22 Q-180 0 -196 -92 Z");
    sheet->Placed(waterline, scale, [&] {
        sheet.Cut(Limb({-164, -60}, {-160, -230}, {-206, -196}, 7, 4), kDarkWood, 2);
        sheet.Cut(hull, kWood);
        sheet->Inside(hull, [&] {
            const Shape plank("M-200 -88 Q-150 -44 -40 -44 L60 -44 Q150 -46 194 -76");
            // All bands are one curve moved down by different amounts, so they stay parallel to
            // the rim; Inside trims them at bow and stern.
            sheet.Pen(plank.Moved({0, 10}), kDeepTeal, 20);
            for (const double down : {21.0, 38.0, 54.0})
                sheet.Pen(plank.Moved({0, down}), kDarkWood.Faded(0.5), 1.2);
            sheet.Pen(plank.Moved({0, -3}), kCream, 9);
        });
        sheet.Pen(Circle({112, -24}, 13), kCream, 8);
        // Strokes of no length, which a pen with round ends turns into dots. They sit 9 across and
        // 9 down or up from the ring's middle, 12.7 away, and so on its line of radius 13.
        sheet.Pen(Shape("M103 -33 L103 -33 M121 -33 L121 -33 M103 -15 L103 -15 M121 -15 L121 -15"), kCoral,
                  8);
        // The cord hangs from the tip of the pole and its lower end meets the lantern.
        sheet.Pen(Line({-206, -196}, {-206, -180}), kDarkWood, 1.5);
        DrawLantern(sheet, {-206, -164}, 18, kAmber);
    });
}

// The rows grow larger and stronger towards the viewer, and so do the gaps: for y = 416 they lie
// at 416, 464 and 524.
void DrawNearWaves(const Sheet& sheet, double y) {
    DrawWaves(sheet, y, 84, 0.62);
    DrawWaves(sheet, y + 48, 110, 0.8);
    DrawWaves(sheet, y + 108, 140, 1);
}

void DrawFerry(const Sheet& sheet) {
    DrawBay(sheet);
    // The oar goes before the boat, so that the hull covers its lower end.
    sheet.Lamplit(0.3).Cut(
        Limb({430, 400}, {490, 355}, {560, 302}, 6, 6) + Limb({540, 317}, {560, 302}, {584, 284}, 10, 19),
        kWood);
    DrawFerryBoat(sheet, {410, 420}, 0.92);
    // Starts 4 above the boat's waterline of 420, to set the hull into the water.
    DrawNearWaves(sheet, 416);
}

void DrawOpenWater(const Sheet& sheet) {
    DrawSeascape(sheet, 190, 400);
    DrawLighthouseAfar(sheet.Far(0.4), {690, 196}, 0.26);
    DrawTown(sheet.Far(0.4), {170, 196}, 0.32);
    DrawWaves(sheet, 236, 50, 0.55);
    DrawSailingBoat(sheet, {140, 396}, 0.9, kCoral);
    DrawNearWaves(sheet, 390);
}

}  // namespace miravune::sample
