/*
 * Draws the stargazer from back to front: the hair behind the shoulders, cape and tunic, the arms
 * with the spyglass, neck and collar, and last the face with fringe and beret. The hair takes two
 * WithHead calls, one before the body and one after it, and both need the same mood to stay
 * together. The stars on the cape are scattered by dice with a fixed seed.
 */
#include "sample/art/people/body.h"
#include "sample/art/people/people.h"
#include "sample/kit/dice.h"
#include "sample/kit/icons.h"

// The stargazer: tousled hair under a beret, a starry cape and a spyglass.
namespace miravune::sample {
namespace {

constexpr Features kSerel{
    .skin = Rgb(0xFBDCC6), .hair = Rgb(0xD5D3F0), .iris = Rgb(0x8A6BD8), .eyeSize = 1.05};
constexpr Color kCape = Rgb(0x4A4FA3);
constexpr Color kTunic = Rgb(0xF4E9D6);

void DrawClothes(const Sheet& sheet) {
    sheet.Cut(Shape("M-50 100 L50 100 Q104 220 122 380 Q0 410 -122 380 Q-104 220 -50 100 Z"),
              Shaded(kCape, 0.6), 6);
    // The notch up to (0, 366) parts the two legs. The tunic reaches below 310 and covers the top
    // edge.
    sheet.Cut(Shape("M-58 310 L58 310 62 430 8 430 0 366 -8 430 -62 430 Z"), kDeepTeal);
    sheet.Cut(Shape("M-46 92 L46 92 68 330 Q0 346 -68 330 Z"), kTunic);
    sheet.Cut(Rectangle({-62, 272, 124, 15}), kDarkWood, 2);
    sheet.Pen(RoundBox({-11, 269, 22, 21}, 3), kBrass, 3.5);

    const Shape panel("M0 96 L18 84 Q58 90 70 128 Q112 240 126 384 Q96 398 62 392 Q58 200 0 96 Z");
    // Made once outside BothSides, so that a further run of the drawing goes on with new rolls
    // instead of repeating the first ones.
    Dice dice(3);
    sheet->BothSides([&] {
        sheet.Cut(panel, kCape, 6);
        sheet->Inside(panel, [&] {
            sheet.Pen(Shape("M130 374 Q96 390 58 382"), kGold, 3);
            for (int i = 0; i < 13; ++i) {
                // Steps down the panel by 19.5 and drifts outwards by 3.2, with odd stars 22
                // further out, which makes two loose columns. For i = 0 the star is at y = 122
                // with x from 30 to 46; for i = 1 at 141.5 with x from 55.2 to 71.2. Every third
                // one is a larger Star, the others are Sparkles.
                const double y = 122 + i * 19.5, x = 30 + i * 3.2 + (i % 2 * 22) + dice.Between(0, 16);
                sheet.Print(i % 3 ? Sparkle({x, y}, 5.5) : Star({x, y}, 6), kGold);
            }
        });
    });
}

void DrawSpyglass(const Sheet& sheet) {
    sheet.Cut(Limb({-54, 130}, {-104, 256}, {-44, 228}, 32, 34), kCape, 6);
    sheet.Cut(Limb({54, 130}, {112, 256}, {54, 212}, 32, 34), kCape, 6);
    sheet.Cut(Limb({-44, 211}, {-35, 224}, {-33, 241}, 9, 9) + Limb({59, 195}, {46, 205}, {41, 220}, 9, 9),
              kGold, 2);
    sheet.Print(Sparkle({-68, 180}, 6) + Star({-70, 222}, 6) + Star({72, 176}, 6) + Sparkle({77, 216}, 6),
                kGold);
    // The spyglass and the hands share one tilted frame, so the grip stays on the tubes if the
    // tilt changes. The hands come last, to lie over the brass.
    sheet->Placed({4, 196}, 1, -0.075, [&] {
        sheet.Cut(RoundBox({-92, -8, 50, 16}, 3), Shaded(kBrass, 0.25), 3);
        // Each tube is wider than the one before and overlaps it by 14: the first ends at -42 and
        // this one starts at -56, this one ends at 14 and the next starts at 0. The band from -4
        // to 5 then covers the second joint.
        sheet.Cut(RoundBox({-56, -12, 70, 24}, 3), kBrass, 3);
        sheet.Cut(RoundBox({0, -16, 84, 32}, 3), Rgb(0x8E4A46), 3);
        sheet.Cut(RoundBox({-4, -17, 9, 34}, 2) + RoundBox({76, -19, 15, 38}, 3), kBrass, 2);
        sheet.Pen(Shape("M-50 -6 L-10 -6 M12 -9 L70 -9"), kWhite.Faded(0.4), 2.5);
        DrawHand(sheet, kSerel, {-32, 6}, 0.44);
        DrawHand(sheet, kSerel, {34, 8}, 0.2);
    });
}

}  // namespace

void DrawSerel(const Sheet& sheet, Mood mood) {
    WithHead(sheet, mood, [&] {
        sheet->BothSides([&] {
            // The outline starts at -2 rather than 0, so that the two halves overlap in the middle
            // and leave no seam.
            sheet.Cut(Shape("M-2 -90 Q84 -90 84 -10 Q86 14 98 24 Q88 28 80 24 Q82 44 88 52 Q72 56 62 48 Q58 "
                            "62 46 66 L-2 60 Z"),
                      Shaded(kSerel.hair, 0.3));
        });
    });
    DrawClothes(sheet);
    DrawSpyglass(sheet);
    DrawNeck(sheet, kSerel);
    // The collar wraps over the neck and the clasp pins it at the middle, hence this order.
    sheet->BothSides([&] { sheet.Cut(Shape("M0 102 Q14 92 18 76 Q46 80 56 100 Q40 128 12 122 Z"), kTunic); });
    sheet.Cut(Star({0, 106}, 13), kGold, 2);
    WithHead(sheet, mood, [&] {
        DrawFace(sheet, kSerel, mood);
        DrawMouth(sheet, mood);
        sheet.Cut(Shape("M-68 22 C-100 -50 -60 -94 0 -94 C60 -94 100 -50 68 22 Q62 0 54 -14 Q52 -22 48 -28 "
                        "Q44 -22 46 -14 Q26 -22 20 -42 "
                        "Q16 -18 -2 -6 Q0 -18 -8 -36 Q-18 -20 -36 -18 Q-32 -26 -36 -34 Q-60 -16 -68 22 Z"),
                  kSerel.hair);
        sheet.Print(Brush({-20, -62}, {-22, -46}, {-30, -36}, 2) + Brush({8, -62}, {10, -46}, {6, -30}, 2) +
                        Brush({38, -60}, {48, -50}, {52, -36}, 2),
                    Shaded(kSerel.hair, 0.35));
        // The brows go over the fringe, which would hide them, and are shaded because the hair
        // itself is so pale.
        DrawBrows(sheet, Shaded(kSerel.hair, 0.85), mood);
        sheet.Cut(Limb({-14, -112}, {-16, -122}, {-10, -128}, 7, 5), kCape, 2);
        // The beret covers the foot of its stalk and the top of the hair; the band then follows
        // its lower edge.
        sheet.Cut(Shape("M-80 -40 C-124 -62 -70 -122 0 -116 C60 -116 100 -84 72 -58 Q0 -82 -80 -40 Z"), kCape,
                  6);
        sheet.Cut(Limb({-78, -42}, {0, -82}, {71, -58}, 10, 10), Shaded(kCape, 0.5), 2);
        sheet.Cut(IconShape(Icon::Moon, {42, -88}, 26), kGold, 2);
    });
}

}  // namespace miravune::sample
