/*
 * Draws the ferrywoman in three layers: hat and back hair, then clothes and arms, then face, plait
 * and fringe. The head is split over two WithHead calls because the body has to come between its
 * parts. Both calls take the same mood, or the hat and the face would tilt apart.
 */
#include "sample/art/people/body.h"
#include "sample/art/people/people.h"

// The ferrywoman: a straw hat, a striped jersey, a sash and her oar.
namespace miravune::sample {
namespace {

constexpr Features kRuika{
    .skin = Rgb(0xD9A078), .hair = Rgb(0x2F3358), .iris = Rgb(0xD08A34), .hasLashes = true, .eyeSize = 0.95};
constexpr Color kStraw = Rgb(0xF0D494);

// Fills the shape with cream and clips a stack of sagging stripes to it. The stack has stripes
// from y = 10 to 262 in steps of 21 and is 380 wide, far more than the jersey or a sleeve, so that
// it still covers them when turned. `turns` slants the stripes for a sleeve without moving the
// shape.
void DrawStriped(const Sheet& sheet, const Shape& shape, double turns) {
    Shape stripes;
    for (double y = 10; y < 280; y += 21) stripes += Shape("M-190 0 Q0 22 190 0").Moved({0, y});
    sheet.Cut(shape, kCream, 6);
    sheet->Inside(shape, [&] { sheet.Pen(stripes.Turned(turns), Rgb(0x2F7F96), 8); });
}

void DrawClothes(const Sheet& sheet) {
    sheet.Cut(Shape("M-58 262 L58 262 Q86 330 84 450 L10 450 0 360 -10 450 -84 450 Q-86 330 -58 262 Z"),
              Rgb(0x3B4A80), 6);
    // The jersey ends at 270 and the trousers begin at 262. The sash, from 250 down, later hides
    // the seam between them.
    DrawStriped(
        sheet,
        Shape("M-20 88 L20 88 Q60 94 66 130 Q62 200 58 270 L-58 270 Q-62 200 -66 130 Q-60 94 -20 88 Z"), 0);
    // This patch of skin cuts the neckline out of the jersey, so it must follow the jersey and
    // come before the neck and the edge of the collar.
    sheet.Print(Shape("M-27 89 L27 89 Q22 118 0 118 Q-22 118 -27 89 Z"), Mix(kRuika.skin, kCoral, 0.14));
    DrawNeck(sheet, kRuika);
    sheet.Pen(Shape("M-17 88 Q-12 112 0 124 Q12 112 17 88"), kDarkWood, 1.5);
    sheet.Cut(Shape("M0 121 L9 132 Q0 142 -9 132 Z"), kRose, 2);
    sheet.Cut(Shape("M-61 250 Q0 260 61 250 L66 280 Q0 294 -66 280 Z"), kCoral);
    sheet.Cut(Brush({-30, 272}, {-52, 310}, {-44, 354}, 22) + Brush({-30, 272}, {-14, 300}, {-14, 338}, 20),
              Shaded(kCoral, 0.12), 3);
    // The knot is drawn last, on the point (-30, 272) where both ends of the sash begin.
    sheet.Cut(Circle({-30, 272}, 11), kCoral, 3);
}

// Each forearm is drawn before its sleeve, so that the cuff covers the end of the arm.
void DrawArms(const Sheet& sheet) {
    sheet.Cut(Limb({106, 196}, {104, 226}, {74, 250}, 29, 22), kRuika.skin);
    DrawHand(sheet, kRuika, {66, 255}, -0.08);
    DrawStriped(sheet, Limb({54, 118}, {84, 146}, {104, 188}, 40, 37), -0.07);

    sheet.Cut(Limb({-94, 204}, {-112, 206}, {-126, 172}, 29, 22), kRuika.skin);
    DrawStriped(sheet, Limb({-54, 118}, {-74, 150}, {-88, 192}, 40, 37), 0.05);
    // Everything here is measured from the fist. The shaft is 12 wide about x = 0 and runs from
    // -120 to 300, and the blade overlaps it by 10. The hand comes after the oar so that the
    // fingers lie over the wood.
    sheet->Placed({-132, 160}, 1, -0.004, [&] {
        const Shape blade("M-6 -110 Q-22 -140 -21 -236 Q0 -254 21 -236 Q22 -140 6 -110 Z");
        sheet.Cut(Rectangle({-6, -120, 12, 420}) + blade, Mix(kWood, kStraw, 0.3));
        sheet->Inside(blade, [&] {
            sheet.Pen(Line({-30, -214}, {30, -214}), kTeal, 14);
            sheet.Pen(Line({-30, -198}, {30, -198}), kCream, 5);
        });
        DrawHand(sheet, kRuika, {2, 0}, 0);
    });
}

// Stacks crown, ribbon and brim. The brim is a whole ellipse from -108 to 24 that covers the foot
// of the crown; the head drawn over it later leaves the outer part showing as a ring.
void DrawHatBrim(const Sheet& sheet) {
    sheet.Cut(Shape("M-44 -84 C-50 -146 56 -146 54 -84 Z"), kStraw);
    sheet.Print(Shape("M-44 -84 L-42 -112 Q4 -124 51 -112 L54 -84 Z"), kCoral);
    sheet.Cut(Ellipse({4, -42}, 112, 66), kStraw, 6);
    for (const double share : {0.92, 0.83})
        sheet.Pen(Ellipse({4, -42}, 112 * share, 66 * share), Shaded(kStraw, 0.3), 1.3);
}

}  // namespace

void DrawRuika(const Sheet& sheet, Mood mood) {
    WithHead(sheet, mood, [&] {
        DrawHatBrim(sheet);
        sheet.Cut(Shape("M-78 -10 C-84 -112 84 -112 78 -10 Q82 50 50 76 L-44 70 Q-80 50 -78 -10 Z"),
                  kRuika.hair);
    });
    DrawClothes(sheet);
    DrawArms(sheet);
    WithHead(sheet, mood, [&] {
        // The plait hangs in front of the clothes but goes before the face, which covers its root.
        sheet.Cut(Shape("M44 62 Q14 110 40 146 Q50 166 38 190 Q72 172 70 136 Q76 142 76 152 Q96 110 68 58 Z"),
                  kRuika.hair);
        sheet.Print(Brush({52, 88}, {42, 116}, {56, 148}, 3.5), kTeal.Faded(0.5));
        sheet.Cut(Limb({44, 70}, {56, 74}, {70, 66}, 9, 9), kGold, 2);
        DrawFace(sheet, kRuika, mood);
        DrawMouth(sheet, mood);
        sheet.Pen(Circle({-70, 36}, 7), kGold, 2.5);
        // The fringe overlaps the top of the face and has to follow it. The brows come after the
        // fringe, or strands would hide them.
        sheet.Cut(Shape("M-67 18 C-96 -50 -56 -88 0 -88 C56 -88 96 -50 67 22 Q62 -6 52 -20 Q4 -22 -26 -58 "
                        "Q-34 -34 -52 -22 Q-62 -8 -67 18 Z"),
                  kRuika.hair);
        sheet.Print(
            Brush({-8, -72}, {22, -44}, {56, -40}, 4) + Brush({-40, -68}, {-50, -50}, {-62, -38}, 3.5),
            kTeal.Faded(0.5));
        DrawBrows(sheet, kRuika.hair, mood, 4);
    });
}

}  // namespace miravune::sample
