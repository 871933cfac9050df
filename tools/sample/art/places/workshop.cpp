/*
 * Paints a workshop from back to front, later layers covering earlier ones: planks, a round
 * window, shelves, hanging lanterns, then the bench. The caller's sheet carries the light of the
 * world outside, and Indoors derives the lamplit one for the room. Only the window draws with
 * both. Places are fixed screen coordinates, and the one use of chance has a constant seed, so the
 * planks look the same each time.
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

constexpr double kBenchTop = 420;

Sheet Indoors(const Sheet& outside) { return outside.Lamplit(0.78); }

void DrawWall(const Sheet& sheet) {
    Dice dice(6);
    for (double x = -10; x < kScreen.cx; x += 58) {
        sheet.Cut(Rectangle({x, -10, 58, 620}), Mix(Rgb(0xE3B98A), Rgb(0xCF9F72), dice.Between(0, 1)), 2);
    }
    // The edge darkens as the lamps grow stronger: 0.3 at lamps 0, 0.6 at lamps 1.
    sheet->Wash(
        Outward({400, 280}, 560, {kClear, kInk.Faded(0.06), kInk.Faded(0.3 + 0.3 * sheet.GetLight().lamps)}));
}

void DrawRoundWindow(const Sheet& outside) {
    constexpr Point kCenter{400, 232};
    constexpr double kRadius = 128;
    const Sheet sheet = Indoors(outside);
    sheet.Cut(Circle(kCenter, kRadius + 15), kDarkWood, 8);
    // Clipping lets the view be drawn in screen coordinates without spilling onto the wall. Sky
    // and sea must share the horizon at 290.
    sheet->Inside(Circle(kCenter, kRadius), [&] {
        DrawSky(outside, 290);
        DrawOrb(outside, {345, 170}, 16);
        DrawCloud(outside, {475, 186}, 0.5);
        DrawSea(outside, 290);
        DrawIslet(outside.Far(0.25), {462, 304}, 0.17);
        DrawSailingBoat(outside, {346, 322}, 0.32, kCoral);
    });
    // The cross reaches one unit each way, so scaling it by the radius ends the bars on the rim,
    // where the ring drawn next covers their ends.
    sheet.Pen(Shape("M-1 0 L1 0 M0 -1 L0 1").Scaled(kRadius).Moved(kCenter), kDarkWood, 6);
    sheet.Pen(Circle(kCenter, kRadius + 2), kWood, 5);
}

// The top of the board is at y, which is where things stand. The brackets come first, so the board
// overlaps them.
void DrawShelf(const Sheet& sheet, double left, double y) {
    for (const double x : {left + 24, left + 164})
        sheet.Cut(Shape("M0 0 L12 0 12 14 0 32 Z").Moved({x, y}), kDarkWood, 2);
    sheet.Cut(RoundBox({left, y, 200, 11}, 2), kDarkWood);
}

void DrawJar(const Sheet& sheet, Point foot, double scale, Color color) {
    // The origin is the jar's foot, so a change of scale leaves it standing on the same spot.
    sheet->Placed(foot, scale, [&] {
        sheet.Cut(Shape("M-10 -44 L10 -44 10 -36 Q19 -33 19 -22 L19 -5 Q19 0 14 0 L-14 0 Q-19 0 -19 -5 L-19 "
                        "-22 Q-19 -33 -10 -36 Z"),
                  color);
        sheet.Cut(RoundBox({-12, -48, 24, 7}, 2), kWood, 2);
        sheet.Print(RoundBox({-11, -25, 22, 15}, 2), kCream);
        sheet.Print(Sparkle({0, -17.5}, 6), color);
    });
}

void DrawShelves(const Sheet& sheet) {
    for (int i = 0; i < 5; ++i) {
        // Three rolls at x 58, 88 and 118 touch the shelf, since 229 + 15 = 244. The other two, at
        // 73 and 103, lie in the hollows: 15 across and 26 up is about 30, two radii.
        const Point center{58 + (i < 3 ? i * 30.0 : i * 30.0 - 75), i < 3 ? 229.0 : 203.0};
        sheet.Cut(Circle(center, 15), Mix(kLanternPapers[i], kCream, 0.15), 2);
        sheet.Pen(Shape("M0 0 C4 -4 8 4 0 5 C-9 5 -8 -9 1 -9 Q11 -8 10 3").Moved(center),
                  Shaded(kLanternPapers[i], 0.6), 1.3);
    }
    DrawJar(sheet, {182, 244}, 1, kTeal);
    DrawShelf(sheet, 22, 244);

    for (int i = 0; i < 6; ++i) {
        // Heights run 52, 59, 66, 58, 65, 57. Taking them from 344 keeps the books level at the
        // foot.
        const double height = 52 + i * 7 % 15;
        const Box book{40 + i * 16.0, 344 - height, 15, height};
        // The papers go 0, 2, 4, 1, 3, 0, so neighbours never share one.
        sheet.Cut(RoundBox(book, 2), Shaded(kLanternPapers[i * 2 % 5], 0.35), 2);
        sheet.Print(Rectangle({book.x, book.y + 9, 15, 3}) + Rectangle({book.x, 333, 15, 2}), kCream);
    }
    DrawFlowerPot(sheet, {180, 344}, 1, kCream);
    DrawShelf(sheet, 22, 344);

    for (int i = 0; i < 3; ++i)
        DrawLantern(sheet.WithLamps(0), {622 + i * 56.0, 222}, 22, kLanternPapers[i + 2]);
    DrawShelf(sheet, 578, 244);
    // The scales come out as 0.75, 1.05, 0.95 and 0.85. Odd jars take papers 0 and 1, even ones
    // plain violet and then plain teal.
    for (int i = 0; i < 4; ++i)
        DrawJar(sheet, {612 + i * 44.0, 344}, 0.75 + i * 3 % 4 * 0.1,
                i % 2 ? kLanternPapers[i / 2] : Mix(kViolet, kTeal, i / 2.0));
    DrawShelf(sheet, 578, 344);
}

void DrawHangingLanterns(const Sheet& sheet) {
    struct Hung {
        Point at;
        double radius;
    };
    constexpr Hung kLanterns[] = {{{52, 98}, 26},  {{138, 122}, 21}, {{222, 92}, 31}, {{312, 66}, 17},
                                  {{492, 68}, 18}, {{574, 108}, 29}, {{664, 84}, 21}, {{746, 116}, 27}};
    int count = 0;
    for (const auto& [at, radius] : kLanterns) {
        sheet.Pen(Line({at.x, 0}, at), kDarkWood, 1.5);
        DrawLantern(sheet, at, radius, kLanternPapers[count++ % std::size(kLanternPapers)]);
    }
    // Coming last, the beam hides the upper ends of the strings down to 28.
    sheet.Cut(Rectangle({-10, -10, 820, 38}), kDarkWood, 8);
}

}  // namespace

void DrawWorkbench(const Sheet& outside) {
    const Sheet sheet = Indoors(outside);
    sheet.Cut(Rectangle({-10, kBenchTop + 40, 820, 200}), kDarkWood);
    for (double x = 24; x < kScreen.cx; x += 192) {
        sheet.Cut(RoundBox({x, 500, 176, 76}, 4), Mix(kDarkWood, kWood, 0.4));
        sheet.Cut(Circle({x + 88, 538}, 7), kBrass, 2);
    }
    // The top covers the upper 22 of the front. The paler band is 20 shorter, which leaves a
    // darker edge below it.
    sheet.Cut(Rectangle({-10, kBenchTop, 820, 62}), kWood, 8);
    sheet.Print(Rectangle({-10, kBenchTop, 820, 42}), Mix(kWood, kCream, 0.28));
    for (int i = 0; i < 3; ++i) {
        sheet.Cut(Shape("M0 0 L104 -3 122 20 10 25 Z").Moved({330 + i * 17.0, 435 - i * 4.0}),
                  i == 2 ? kCream : kLanternPapers[i * 3], 2);
    }

    // The ribs of a lantern that has no paper yet.
    Shape ribs = Shape("M-36 -18 L36 -18 M-41 0 L41 0 M-36 18 L36 18");
    // The ribs share the half height 38, so they meet above and below, where the two caps cover
    // them.
    for (const double across : {11.0, 28.0, 41.0}) ribs += Ellipse({}, across, 38);
    sheet.Pen(ribs.Moved({96, 408}), Rgb(0x8A5A36), 2);
    sheet.Cut(RoundBox({80, 366, 32, 8}, 2) + RoundBox({78, 442, 36, 8}, 2), kDarkWood, 2);

    for (const double lean : {-16.0, 1.0, 15.0}) {
        // The more a brush leans, the lower its tip: leans of -16, 1 and 15 lower it by about 8.5,
        // 0 and 7.5.
        const Point tip{548 + lean, 372 + lean * lean / 30};
        sheet.Pen(Line({548, 430}, tip), kDarkWood, 3.5);
        sheet.Print(Brush(tip + Point{0, 4}, tip + Point{lean * 0.1, -4}, tip + Point{lean * 0.3, -17}, 8),
                    lean < 0 ? kCoral : kCream);
    }
    // Drawn after the brushes, so it hides the lower ends of their handles.
    sheet.Cut(RoundBox({530, 404, 36, 42}, 6), kDeepTeal);
    DrawHandLamp(sheet, {720, 372}, 0.95, kBrass);
}

void DrawWorkshopWall(const Sheet& outside) {
    DrawWall(Indoors(outside));
    // The window needs the sheet from outside, as it calls Indoors itself.
    DrawRoundWindow(outside);
    DrawShelves(Indoors(outside));
    DrawHangingLanterns(Indoors(outside));
}

void DrawWorkshop(const Sheet& sheet) {
    DrawWorkshopWall(sheet);
    DrawWorkbench(sheet);
}

}  // namespace miravune::sample
