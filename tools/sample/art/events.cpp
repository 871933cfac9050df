/*
 * Paints the story's event pictures. `kEvents` ties a path to a painter and an hour, and
 * `MakeEvents` hands the table to `AddPaintings`. A painter works from back to front: first an
 * enlarged place, often blurred, then the people, then whatever stands before them, so the order
 * of its calls decides what covers what. Several entries share a painter, which asks the sheet for
 * its hour and changes a mood or adds lanterns accordingly.
 */
#include "sample/art/parts/lanterns.h"
#include "sample/art/parts/sky.h"
#include "sample/art/people/people.h"
#include "sample/art/places/places.h"
#include "sample/art/stage_picture.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

// A place seen from closer, so that `focus` stays where it is.
void DrawCloser(const Sheet& sheet, Place place, Point focus, double zoom) {
    // The offset makes up for the zoom: a focus of x 420 at zoom 1.4 is moved by -168, and 420 *
    // 1.4 - 168 is 420 again.
    sheet->Placed(focus * (1 - zoom), zoom, [&] { place(sheet); });
}

// The same out of focus, behind a portrait.
void DrawBackdrop(const Sheet& sheet, Place place, Point focus, double zoom) {
    DrawCloser(sheet, place, focus, zoom);
    // The blur takes in what has been drawn so far, so a backdrop has to come before anything that
    // should stay sharp.
    sheet->Blur(4);
}

// The glow comes first so that it lies behind the person. Its radius follows the scale, 375 at
// 1.25, but its centre stays 60 below the head at any scale.
void DrawPortrait(const Sheet& sheet, Person person, Mood mood, Point head, double scale) {
    sheet->Glow(head + Point{0, 60}, 300 * scale, kGold.Faded(0.16));
    DrawPerson(sheet.Spotlit(), person, mood, head, scale);
}

void AtulaOnTheQuay(const Sheet& sheet) {
    DrawBackdrop(sheet, DrawHarbour, {420, 280}, 1.4);
    DrawGulls(sheet, {590, 90}, 1.9);
    DrawPortrait(sheet, Person::Atula, Mood::Calm, {240, 200}, 1.25);
}

void AtulaAtTheLamp(const Sheet& sheet) {
    DrawCloser(sheet, DrawLampRoom, {0, 130}, 1.42);
    // The table paints this at night and at the festival, so the mood is what tells the dark lamp
    // from the lit one.
    DrawPortrait(sheet, Person::Atula, sheet.Is(Hour::Festival) ? Mood::Happy : Mood::Worried, {214, 200},
                 1.2);
}

void KonradAtHisBench(const Sheet& sheet) {
    DrawBackdrop(sheet, DrawWorkshopWall, {0, 130}, 1.4);
    DrawPortrait(sheet, Person::Konrad, sheet.Is(Hour::Day) ? Mood::Calm : Mood::Happy, {310, 146}, 1.08);
    // Drawn after the portrait, so that the bench covers him where they overlap.
    sheet->Placed({0, 40}, 1, [&] { DrawWorkbench(sheet); });
}

void KonradInTheStreet(const Sheet& sheet) {
    DrawBackdrop(sheet, DrawStreet, {700, 200}, 1.35);
    DrawPortrait(sheet, Person::Konrad, Mood::Calm, {570, 165}, 1.15);
    // Both ends lie outside the picture, one past the left edge and one above the top, so the
    // string seems to go on.
    DrawGarland(sheet, {-40, 30}, {470, -30}, 40, 4, 28);
}

void DrawSerelOnTheHill(const Sheet& sheet, Mood mood) {
    DrawCloser(sheet, DrawHill, {520, 0}, 1.25);
    DrawPortrait(sheet, Person::Serel, mood, {214, 226}, 1.15);
}

void SerelUnderTheStars(const Sheet& sheet) { DrawSerelOnTheHill(sheet, Mood::Calm); }

void SerelSeesAMeteor(const Sheet& sheet) {
    DrawSerelOnTheHill(sheet, Mood::Surprised);
    // Placing enlarges the meteor's breadth along with its length. The tail ends at 470 + 180 *
    // 1.7 = 776 and 220 - 110 * 1.7 = 33.
    sheet->Placed({470, 220}, 1.7, [&] { DrawMeteor(sheet, {}, {180, -110}); });
    DrawMeteor(sheet, {420, 90}, {540, 16}, 0.7);
}

void SerelsConstellation(const Sheet& sheet) {
    // The shape is moved before its steps are read, so the lines and the stars on their ends share
    // the same coordinates. Two lines end at 38 82 and two at -38 82, so those stars are drawn
    // twice.
    const Shape figure =
        Shape(
            "M0 -135 L0 -96 M-36 -96 L36 -96 92 -46 98 26 38 82 -38 82 -96 30 -90 -48 -36 -96 -44 -6 -38 82 "
            "M36 -96 L46 -8 38 82 M0 82 L4 134")
            .Moved({545, 180});
    DrawSerelOnTheHill(sheet, Mood::Happy);
    sheet->Glow({545, 176}, 190, kAmber.Faded(0.5));
    sheet->Stroke(figure, kGold.Faded(0.75), 1.5);
    for (const Shape::Step& step : figure.Steps()) DrawBrightStar(sheet, step.to, 9);
}

void RuikaRows(const Sheet& sheet) {
    DrawBay(sheet);
    if (sheet.Is(Hour::Night)) DrawFloatingLanterns(sheet, {10, 296, 780, 200}, 40);
    // Her knees are in the boat.
    sheet->Inside(Rectangle({0, 0, kScreen.cx, 480}), [&] {
        // The clip cuts off the glow as well as the figure at 480. The boat and the waves must
        // follow, as they are drawn over her lower edge.
        DrawPortrait(sheet, Person::Ruika, sheet.Is(Hour::Dusk) ? Mood::Calm : Mood::Happy, {500, 164}, 0.9);
    });
    DrawFerryBoat(sheet, {450, 522}, 1.5);
    DrawNearWaves(sheet, 520);
}

void HarbourCat(const Sheet& sheet) {
    const bool isAwake = !sheet.Is(Hour::Day);
    const Sheet near = sheet.Lamplit(0.85);
    DrawBackdrop(sheet, DrawHarbour, {480, 130}, 1.3);
    near.Cut(Rectangle({-10, 420, 820, 190}), Shaded(kStone, 0.6), 8);
    for (int row = 0; row < 3; ++row) {
        // Odd rows start 70 further left, at -90 instead of -20, so the joints don't line up.
        // Stones of 144 by 54 at steps of 150 by 60 leave gaps of 6, where the darker stone
        // beneath shows through.
        for (double x = -70.0 * (row % 2) - 20; x < kScreen.cx; x += 150)
            near.Cut(RoundBox({x, 440 + row * 60.0, 144, 54}, 10), kStone);
    }
    near.Cut(RoundBox({-10, 400, 820, 38}, 6), Mix(kStone, kCream, 0.5), 8);
    DrawCat(sheet.Spotlit(), {330, 410}, 1.9, isAwake);
    if (isAwake) DrawHandLamp(near, {580, 272}, 1.75, kBrass);
}

void DrawFireworks(const Sheet& sheet) {
    DrawFirework(sheet, {170, 120}, 84, kRose);
    DrawFirework(sheet, {400, 110}, 104, kGold);
    DrawFirework(sheet, {620, 96}, 70, Rgb(0x6FE0D0));
    DrawFirework(sheet, {540, 218}, 42, kCoral);
    DrawFirework(sheet, {286, 232}, 34, kMist);
}

void Fireworks(const Sheet& sheet) {
    DrawLowBay(sheet);
    DrawFireworks(sheet);
}

void AllTogether(const Sheet& sheet) {
    const Sheet near = sheet.Spotlit();
    DrawBackdrop(sheet, DrawBay, {400, 0}, 1.3);
    DrawFireworks(sheet);
    // The two with the higher heads come first, so that Serel and Atula stand in front of them.
    DrawPerson(near, Person::Ruika, Mood::Happy, {156, 226}, 0.88);
    DrawPerson(near, Person::Konrad, Mood::Happy, {668, 222}, 0.88);
    DrawPerson(near, Person::Serel, Mood::Happy, {506, 276}, 0.84);
    DrawPerson(near, Person::Atula, Mood::Happy, {318, 266}, 0.86);
}

using namespace event;

// The hour must be one that the painter tells apart where two entries share it; otherwise both
// would give the same picture.
constexpr Painting kEvents[] = {
    {kAtulaOnTheQuay, AtulaOnTheQuay, Hour::Dusk},
    {kAtulaByTheDarkLamp, AtulaAtTheLamp, Hour::Night},
    {kAtulaLightsTheLamp, AtulaAtTheLamp, Hour::Festival},
    {kKonradAtWork, KonradAtHisBench, Hour::Day},
    {kKonradLightsALantern, KonradAtHisBench, Hour::Night},
    {kKonradInTheStreet, KonradInTheStreet, Hour::Dusk},
    {kSerelUnderTheStars, SerelUnderTheStars, Hour::Night},
    {kSerelSeesAMeteor, SerelSeesAMeteor, Hour::Night},
    {kSerelsConstellation, SerelsConstellation, Hour::Night},
    {kRuikaRowsByDay, RuikaRows, Hour::Day},
    {kRuikaRowsAtDusk, RuikaRows, Hour::Dusk},
    {kRuikaAmongTheLanterns, RuikaRows, Hour::Night},
    {kHarbourCat, HarbourCat, Hour::Day},
    {kHarbourCatAtNight, HarbourCat, Hour::Night},
    {kFireworks, Fireworks, Hour::Festival},
    {kAllTogether, AllTogether, Hour::Festival},
};

}  // namespace

void MakeEvents(DataSet& data) { AddPaintings(data, kEvents); }

}  // namespace miravune::sample
