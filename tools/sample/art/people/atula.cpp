/*
 * Draws one figure out of paper layers, in a space whose origin lies in the face, with the body
 * below it. The back of the hair goes first, then coat, neck, arms and scarf, and last the head
 * with braids, face and fringe. The head's two passes enclose the body, so hair can lie both
 * behind and in front of it. Colours go through the sheet, so the figure takes on its hour and
 * distance.
 */
#include "sample/art/parts/lanterns.h"
#include "sample/art/people/body.h"
#include "sample/art/people/people.h"

// The keeper's granddaughter: braids, a yellow oilskin, a red scarf and her grandfather's hand lamp.
namespace miravune::sample {
namespace {

constexpr Features kAtula{
    .skin = Rgb(0xFFE0C4), .hair = Rgb(0xA8552F), .iris = Rgb(0x3FA39A), .hasLashes = true};
constexpr Color kCoat = Rgb(0xF7C24F);

void DrawCoat(const Sheet& sheet) {
    // The skirt comes before the coat, whose hem overlaps its upper part.
    sheet.Cut(Shape("M-80 320 L80 320 104 430 -104 430 Z"), kDeepTeal);
    sheet.Pen(Shape("M-92 392 Q0 408 92 392"), kCream, 4);
    sheet.Cut(
        Shape("M-20 88 L20 88 Q56 94 62 130 Q70 240 98 352 Q0 378 -98 352 Q-70 240 -62 130 Q-56 94 -20 88 Z"),
        kCoat, 6);
    sheet.Pen(Shape("M6 110 L10 364"), Shaded(kCoat, 0.4), 2);
    for (const double y : {168.0, 216.0, 264.0}) sheet.Cut(Pill({-8, y, 28, 8}), kDarkWood, 2);
    // Drawn for one side only; BothSides adds the mirrored pocket.
    sheet->BothSides(
        [&] { sheet.Cut(Shape("M36 284 L72 280 78 318 Q60 332 40 324 Z"), Mix(kCoat, kAmber, 0.45), 2); });
}

void DrawArms(const Sheet& sheet) {
    sheet.Cut(Limb({-50, 120}, {-112, 246}, {-50, 214}, 38, 36), kCoat, 6);
    // The cuff follows the hand here and covers the wrist.
    DrawHand(sheet, kAtula, {-27, 200}, 0.42);
    sheet.Cut(Limb({-52, 203}, {-47, 214}, {-42, 227}, 13, 13), kCream, 2);

    sheet.Cut(Limb({50, 120}, {84, 240}, {100, 160}, 38, 33), kCoat, 6);
    sheet.Cut(Limb({87, 148}, {101, 149}, {114, 156}, 13, 13), kCream, 2);
    // The lamp goes between sleeve and hand: the hand drawn after it closes over the ring at {133,
    // 132}.
    DrawHandLamp(sheet, {133, 132}, 1, kBrass);
    DrawHand(sheet, kAtula, {116, 130}, 0.44);
}

void DrawScarf(const Sheet& sheet) {
    const Shape end("M8 100 L36 98 Q46 136 44 168 L16 172 Q18 130 8 100 Z");
    sheet.Cut(end, Shaded(kCoral, 0.15));
    // The stripes are longer than the scarf end is wide, so they are clipped to it.
    sheet->Inside(end, [&] { sheet.Pen(Shape("M0 152 L60 146 M0 162 L60 156"), kCream, 3.5); });
    // The loop round the neck comes after the hanging end and hides where that starts.
    sheet.Cut(Shape("M-38 72 Q0 88 38 72 Q52 88 42 104 Q0 126 -42 104 Q-52 88 -38 72 Z"), kCoral);
    sheet.Pen(Shape("M-34 92 Q-6 106 26 98"), Shaded(kCoral, 0.4), 2);
}

void DrawBraid(const Sheet& sheet) {
    sheet.Cut(Shape("M68 124 Q52 146 70 166 Q71 158 74 154 Q78 160 82 162 Q90 140 76 124 Z"), kAtula.hair, 2);
    // Goes from the lowest knot up, so each knot overlaps the one below. From top to bottom they
    // narrow from 17 to 14, sit 19 apart and tilt by turns to either side.
    for (int i = 3; i >= 0; --i) {
        const Shape knot = Ellipse({}, 17 - i, 13).Turned(i % 2 ? 0.09 : -0.09);
        sheet.Cut(knot.Moved({65 + i * 2.2, 56 + i * 19.0}), kAtula.hair, 3);
    }
    // The ribbon comes last, to cover the joint between the last knot and the loose tip.
    sheet.Cut(Shape("M72 127 L56 118 56 136 Z M72 127 L88 118 88 136 Z") + Circle({72, 127}, 5), kTeal, 2);
}

}  // namespace

void DrawAtula(const Sheet& sheet, Mood mood) {
    // Both passes need the same mood, since it sets the tilt; otherwise the back of the hair would
    // come away from the face.
    WithHead(sheet, mood, [&] {
        sheet.Cut(Shape("M-82 -10 C-90 -122 90 -122 82 -10 Q88 50 56 72 L-56 72 Q-88 50 -82 -10 Z"),
                  Shaded(kAtula.hair, 0.25), 6);
    });
    DrawCoat(sheet);
    DrawNeck(sheet, kAtula);
    DrawArms(sheet);
    DrawScarf(sheet);
    WithHead(sheet, mood, [&] {
        // Braids precede the face so that it covers their upper inner edges, yet they still hang
        // over the scarf and the coat.
        sheet->BothSides([&] { DrawBraid(sheet); });
        DrawFace(sheet, kAtula, mood);
        DrawMouth(sheet, mood);
        sheet->BothSides([&] {
            sheet.Print(Circle({38, 33}, 1) + Circle({45, 31}, 1) + Circle({44, 37}, 1),
                        kAtula.hair.Faded(0.6));
        });
        // The fringe is laid over the finished face and leaves its lower part open.
        sheet.Cut(Shape("M-66 30 C-104 -50 -60 -98 0 -97 C60 -98 104 -50 66 30 Q66 -8 50 -32 Q50 -26 46 -21 "
                        "Q26 -32 16 -56 "
                        "Q10 -34 -12 -22 Q-8 -30 -8 -38 Q-24 -22 -46 -20 Q-46 -26 -47 -30 Q-64 -6 -66 30 Z"),
                  kAtula.hair);
        sheet.Print(Brush({-58, -52}, {-42, -82}, {-8, -82}, 6) + Brush({30, -78}, {44, -74}, {54, -60}, 5),
                    kGold.Faded(0.4));
        sheet.Print(Brush({4, -94}, {2, -122}, {28, -116}, 6), kAtula.hair);
        sheet.Cut(Star({}, 12).Turned(0.04).Moved({57, -42}), kGold, 2);
        // Brows come after the fringe, or the hair would cover raised ones.
        DrawBrows(sheet, Shaded(kAtula.hair, 0.5), mood);
    });
}

}  // namespace miravune::sample
