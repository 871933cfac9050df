/*
 * Draws the lantern maker from the knees up, back to front. DrawKonrad lays down the clothes, then
 * the arms with the lantern, and last the head, so that the beard hangs over the shirt. What
 * belongs to the head is drawn inside one WithHead call and tilts together with the mood.
 */
#include "sample/art/parts/lanterns.h"
#include "sample/art/people/body.h"
#include "sample/art/people/people.h"

// The lantern maker: a white beard, spectacles, a leather apron and his newest lantern.
namespace miravune::sample {
namespace {

constexpr Features kKonrad{
    .skin = Rgb(0xF8CFAE), .hair = Rgb(0xF6F1EA), .iris = Rgb(0x6C83B0), .eyeSize = 0.72};
constexpr Color kShirt = Rgb(0x6E9486);
constexpr Color kApron = Rgb(0xA8683F);

void DrawClothes(const Sheet& sheet) {
    sheet.Cut(
        Shape("M-24 70 L24 70 Q84 78 92 130 Q118 270 104 450 L-104 450 Q-118 270 -92 130 Q-84 78 -24 70 Z"),
        kShirt, 6);
    // The straps run down to 150 and the apron starts at 142, so the apron has to come next to
    // cover their ends. The buckles sit at 46, the middle of a strap from 38 to 54.
    sheet->BothSides([&] { sheet.Cut(Shape("M38 76 L54 80 54 150 38 150 Z"), Shaded(kApron, 0.3), 2); });
    sheet.Cut(Shape("M-58 142 L58 142 Q62 230 98 256 L96 450 -96 450 -98 256 Q-62 230 -58 142 Z"), kApron);
    sheet.Cut(Circle({-46, 153}, 5.5) + Circle({46, 153}, 5.5), kBrass, 2);
    // Two paintbrushes. The handles start at 350, below the pocket's top edge at 332, and so must
    // be drawn before the pocket. For x = 18 the handle leans out to 23.4 and the tip is coral; x
    // = 34 gives 44.2 and teal.
    for (const double x : {18.0, 34.0}) {
        sheet.Pen(Line({x, 350}, {x * 1.3, 312}), kCream, 5);
        sheet.Print(Brush({x * 1.3, 316}, {x * 1.35, 306}, {x * 1.45, 294}, 9), x < 20 ? kCoral : kTeal);
    }
    sheet.Cut(RoundBox({-56, 332, 112, 62}, 10), Mix(kApron, kGold, 0.22), 3);
    // The seam is the pocket's outline moved in by 6 on each side: 112 - 12 = 100 wide and 62 - 12
    // = 50 high.
    sheet.Pen(RoundBox({-50, 338, 100, 50}, 6), kDarkWood.Faded(0.5), 1.2);
}

void DrawArms(const Sheet& sheet) {
    sheet->BothSides([&] {
        sheet.Cut(Limb({74, 118}, {142, 244}, {84, 234}, 50, 42), kShirt, 6);
        sheet.Cut(Limb({80, 216}, {77, 232}, {80, 251}, 16, 16), kCream, 2);
    });
    // The lantern goes between sleeves and hands, so that the hands close over it.
    DrawLantern(sheet, {0, 214}, 47, kAmber);
    sheet->BothSides([&] { sheet->Placed({54, 230}, 1.15, [&] { DrawHand(sheet, kKonrad, {}, 0.04); }); });
}

// Needs the face to be there already, since it covers the chin. The mouth moves down from its
// usual 44 to 59 to sit in the beard, the moustache goes over the beard, and the nose is drawn
// again last because the moustache reaches up to it.
void DrawBeard(const Sheet& sheet, Mood mood) {
    sheet.Cut(Shape("M-68 14 Q-58 44 -30 42 L30 42 Q58 44 68 14 Q84 50 66 72 Q68 98 42 106 Q32 130 10 126 Q0 "
                    "138 -10 126 "
                    "Q-32 130 -42 106 Q-68 98 -66 72 Q-84 50 -68 14 Z"),
              kKonrad.hair);
    sheet->BothSides([&] {
        sheet.Print(Brush({46, 66}, {48, 82}, {36, 94}, 2.4) + Brush({18, 90}, {20, 104}, {11, 114}, 2.4),
                    Shaded(kKonrad.hair, 0.35));
    });
    DrawMouth(sheet, mood, 59);
    sheet->BothSides([&] { sheet.Cut(Shape("M0 38 C16 28 30 46 48 42 C42 62 12 62 0 50 Z"), kWhite, 3); });
    sheet.Cut(Ellipse({0, 31}, 12, 10.5), Mix(kKonrad.skin, kRose, 0.5), 2);
}

}  // namespace

void DrawKonrad(const Sheet& sheet, Mood mood) {
    DrawClothes(sheet);
    DrawArms(sheet);
    WithHead(sheet, mood, [&] {
        sheet->BothSides([&] { sheet.Cut(Circle({66, -32}, 19) + Circle({74, -12}, 16), kKonrad.hair); });
        DrawFace(sheet, kKonrad, mood);
        DrawBeard(sheet, mood);
        sheet->BothSides([&] {
            // The lens spans 29 - 19 = 10 to 29 + 19 = 48. The bridge therefore ends at 10 and the
            // temple begins at 48, and the bridge starts at 0, where its two halves meet.
            sheet.Print(Circle({29, 13}, 19), kWhite.Faded(0.2));
            sheet.Pen(Circle({29, 13}, 19) + Shape("M0 9 Q6 9 10 12 M48 10 L67 4"), Shaded(kBrass, 0.4), 2.4);
        });
        sheet->Placed({0, -3}, 1.08, [&] {
            // The same brows twice: the wider dark stroke shows as a rim of (12 - 9.5) / 2 = 1.25
            // around the white one, which would be lost against pale skin and hair.
            DrawBrows(sheet, Shaded(kKonrad.hair, 0.45), mood, 12);
            DrawBrows(sheet, kWhite, mood, 9.5);
        });
        sheet.Cut(Shape("M-66 -48 C-64 -108 68 -108 66 -48 Z"), Rgb(0x3E4C7E));
        const Shape brim("M-70 -58 Q0 -80 70 -58 Q76 -48 70 -36 Q0 -56 -70 -36 Q-76 -48 -70 -58 Z");
        sheet.Cut(brim, Rgb(0x53649C));
        sheet->Inside(brim, [&] {
            // Ribs from -66 to 66 that fan out downwards: the last runs from 62.7 to 68.6. They
            // are longer than the brim is high, and Inside trims them.
            for (double x = -66; x < 70; x += 11)
                sheet.Pen(Line({x * 0.95, -80}, {x * 1.04, -30}), kInk.Faded(0.14), 2);
        });
    });
}

}  // namespace miravune::sample
