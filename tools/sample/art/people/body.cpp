/*
 * Supplies the parts that figures share: the head's tilt, neck, face, mouth, brows and hands. Head
 * parts use one space with its origin in the face, and WithHead tilts whatever is drawn inside it.
 * The face comes without mouth and brows, so that a figure can lay hair or other things in
 * between. The mood picks the shapes, and two tables here are indexed by its value, so they must
 * keep the order of that enum.
 */
#include "sample/art/people/body.h"

namespace miravune::sample {
namespace {

constexpr Color kPupil = Rgb(0x2C1E33);
constexpr Color kLips = Rgb(0x93403F);

void DrawEye(const Sheet& sheet, const Features& features, Mood mood, double side) {
    // Flips lid and lashes with `side`, -1 or 1, as their outer end is longer. The rest of the eye
    // is not flipped, so the highlights fall on the same side in both eyes.
    const auto outward = [&](const Shape& shape) { return shape.Scaled(side, 1); };
    if (mood == Mood::Happy) {
        sheet.Print(Brush({-12, 5}, {0, -13}, {12, 5}, 4.6), kPupil);
        if (features.hasLashes) sheet.Print(outward(Brush({8, 0}, {12, 1}, {17, -1}, 2.4)), kPupil);
        return;
    }
    const bool isWide = mood == Mood::Surprised;
    if (isWide) sheet.Print(Ellipse({0, -1}, 12.5, 14.5), kWhite);
    const double size = isWide ? 0.82 : 1;
    sheet->Placed({}, size, [&] {
        // Filling through the picture skips the sheet's lighting, so each colour of the gradient
        // is lit by hand.
        sheet->Fill(Ellipse({}, 9.5, 12),
                    Downward(-12, 12,
                             {sheet.Lit(kPupil), sheet.Lit(Mix(kPupil, features.iris, 0.4)),
                              sheet.Lit(features.iris)}));
        sheet.Print(Ellipse({0, -1}, 5, 6.5), kPupil);
        // Left unlit on purpose of the effect: the highlights stay pure white at any hour.
        sheet->Fill(Circle({-3, -5}, 3.4) + Circle({4, 5.5}, 1.6), kWhite);
    });
    // Surprised eyes show white around a smaller iris, so the lid moves up by 4 to clear it.
    const double lid = isWide ? -4 : 0;
    sheet.Print(outward(Brush({-11.5, -4}, {0, -19}, {13, -2}, 3.6)).Moved({0, lid}), kPupil);
    if (features.hasLashes)
        sheet.Print(outward(Brush({6, -9}, {12, -6}, {17, -10}, 2.6)).Moved({0, lid}), kPupil);
}

}  // namespace

void WithHead(const Sheet& sheet, Mood mood, const Picture::Drawing& drawing) {
    constexpr Point kNape{0, 70};
    constexpr double kTilts[] = {0.003, 0.015, -0.013, 0};
    // Shifts the nape to the origin, tilts there and shifts back. The point {0, 70} thus stays put
    // on the neck while the head turns about it; 0.015 of a turn is 5.4 degrees.
    sheet->Placed(kNape, 1, kTilts[static_cast<int>(mood)], [&] { sheet->Placed(kNape * -1, 1, drawing); });
}

void DrawNeck(const Sheet& sheet, const Features& features) {
    // Reaches from 50 to 108, while the chin ends at 71: draw it before the face, which then hides
    // its top.
    sheet.Print(RoundBox({-15, 50, 30, 58}, 12), Mix(features.skin, kCoral, 0.14));
}

void DrawFace(const Sheet& sheet, const Features& features, Mood mood) {
    const Shape face("M-68 -14 C-70 -92 70 -92 68 -14 C72 36 44 69 0 71 C-44 69 -72 36 -68 -14 Z");
    const Color fold = Mix(features.skin, kLips, 0.35);
    sheet->BothSides([&] {
        // Ears go first, so the face covers their inner halves.
        sheet.Cut(Ellipse({68, 16}, 11, 14), features.skin, 2);
        sheet.Pen(Shape("M70 10 Q76 13 71 22"), fold, 1.6);
    });
    sheet->Haze(face.Moved({0, 3}), kInk.Faded(0.25), 5);
    sheet.Print(face, features.skin);
    for (const double side : {-1.0, 1.0}) {
        // The haze skips the sheet's lighting too, hence the call to Lit; happy cheeks glow more
        // strongly.
        sheet->Haze(Ellipse({side * 43, 35}, 13, 8),
                    sheet.Lit(Rgb(0xF2736F)).Faded(mood == Mood::Happy ? 0.6 : 0.42), 6);
        sheet->Placed({side * 29, 13}, features.eyeSize, [&] { DrawEye(sheet, features, mood, side); });
    }
    sheet.Print(Brush({-4, 30}, {0, 35}, {4, 30}, 2.2), fold);
}

void DrawMouth(const Sheet& sheet, Mood mood, double y) {
    sheet->Placed({0, y}, 1, [&] {
        if (mood == Mood::Calm) return sheet.Print(Brush({-11, 0}, {0, 11}, {11, 0}, 2.8), kLips);
        if (mood == Mood::Worried) return sheet.Print(Brush({-8, 7}, {0, 0}, {8, 6}, 2.8), kLips);
        // Happy gets a wide grin, and a mood not handled so far gets a round opening.
        const Shape open = mood == Mood::Happy ? Shape("M-13 -1 Q0 2 13 -1 C12 21 -12 21 -13 -1 Z")
                                               : Ellipse({0, 7}, 6.5, 8.5);
        sheet.Print(open, kLips);
        // The tongue reaches down to 21.5 but the opening only to about 15.5, so it has to be
        // clipped.
        sheet->Inside(open, [&] { sheet.Print(Ellipse({0, 15}, 9, 6.5), kRose); });
    });
}

void DrawBrows(const Sheet& sheet, Color color, Mood mood, double width) {
    struct Brow {
        double inner;
        double middle;
        double outer;
    };
    // Heights of the inner end, the bend and the outer end, one row per mood. A smaller number is
    // higher: in the third row the inner end at -18 stands above the outer one at -8.
    constexpr Brow kBrows[] = {{-11, -18, -10}, {-12, -20, -10}, {-18, -10, -8}, {-17, -27, -15}};
    const auto [inner, middle, outer] = kBrows[static_cast<int>(mood)];
    sheet->BothSides([&] { sheet.Print(Brush({17, inner}, {29, middle}, {42, outer}, width), color); });
}

void DrawHand(const Sheet& sheet, const Features& features, Point center, double turns) {
    sheet->Placed(center, 1, turns, [&] {
        // Palm and thumb are one shape, so no shadow falls between them. The hand is built round
        // the origin and turns about `center`.
        sheet.Cut(RoundBox({-17, -14, 34, 29}, 12) + Limb({8, -8}, {2, -17}, {-6, -17}, 12, 9), features.skin,
                  3);
        sheet.Pen(Shape("M-16 -4 L-6 -4 M-16 3 L-6 3 M-13 9.5 L-5 9.5"), Mix(features.skin, kLips, 0.4), 1.2);
    });
}

}  // namespace miravune::sample
