/*
 * Draws a cat in one of two poses, sitting awake or lying asleep, as layers of cut and printed
 * shapes where each later one covers the earlier. DrawCat gathers the stripes for the pose, has
 * the body drawn with them, then adds paws and, last, the head. The head is drawn about its own
 * middle and moved into place by the caller.
 */
#include "sample/art/people/people.h"

namespace miravune::sample {
namespace {

constexpr Color kFur = Rgb(0xF0A65A);
constexpr Color kStripe = Rgb(0xC8763C);

void DrawHead(const Sheet& sheet, bool isAwake) {
    sheet->BothSides([&] {
        sheet.Cut(Shape("M8 -26 Q22 -46 35 -48 Q42 -30 36 -10 Z"), kFur, 2);
        sheet.Print(Shape("M18 -26 L32 -40 33 -20 Z"), kRose);
    });
    sheet.Cut(Shape("M-42 4 C-42 -42 42 -42 42 4 C42 38 -42 38 -42 4 Z"), kFur);
    sheet.Print(Ellipse({0, 16}, 18, 12), kCream);
    sheet->BothSides([&] {
        sheet.Print(Brush({0, -31}, {0, -22}, {0, -12}, 5) + Brush({11, -30}, {11, -24}, {9, -16}, 4),
                    kStripe);
        if (isAwake) {
            sheet.Print(Ellipse({18, 0}, 6, 7), kInk);
        } else {
            sheet.Print(Brush({10, 0}, {18, 9}, {27, 0}, 2.8), kDarkWood);
        }
        sheet.Pen(Shape("M0 12 Q1 20 8 17"), kDarkWood, 1.3);
        sheet.Pen(Shape("M24 13 L52 9 M24 17 L50 21"), kCream, 1);
    });
    // Left out of BothSides on purpose of place: each glint sits 2 to the right of its eye's
    // middle, -18 + 2 = -16 and 18 + 2 = 20. Mirroring would put the left one at -20.
    if (isAwake) sheet->Fill(Circle({-16, -2.5}, 2.2) + Circle({20, -2.5}, 2.2), kGold);
    sheet.Print(Shape("M-4 8 L4 8 0 13 Z"), kCoral);
}

// The stripes may overhang, as Inside clips them to the body.
void DrawStriped(const Sheet& sheet, const Shape& body, const Shape& stripes) {
    sheet.Cut(body, kFur);
    sheet->Inside(body, [&] { sheet.Print(stripes, kStripe); });
}

}  // namespace

void DrawCat(const Sheet& sheet, Point foot, double scale, bool isAwake) {
    sheet->Placed(foot, scale, [&] {
        Shape stripes;
        if (isAwake) {
            for (const double y : {-66.0, -48.0, -30.0}) {
                const Shape stripe = Brush({22, y + 4}, {40, y}, {70, y + 6}, 8);
                stripes += stripe + stripe.Mirrored();
            }
            // The tail comes before the body, which covers its root.
            sheet.Cut(Limb({36, -8}, {96, -6}, {76, -70}, 16, 14), kFur);
            DrawStriped(sheet,
                        Shape("M-24 -96 L24 -96 C44 -60 62 -10 36 0 L-36 0 C-62 -10 -44 -60 -24 -96 Z"),
                        stripes);
            sheet.Print(Ellipse({0, -58}, 17, 30), kCream);
            sheet.Cut(Pill({-23, -13, 22, 14}) + Pill({1, -13, 22, 14}), kCream, 2);
            // The ears reach 48 above the head's middle, so the cat stands about 108 + 48 = 156
            // high.
            sheet->Placed({0, -108}, 1, 0.02, [&] { DrawHead(sheet, true); });
            return;
        }
        for (const double x : {0.0, 22.0, 44.0})
            stripes += Brush({x - 6, -100}, {x + 12, -64}, {x + 4, -38}, 10);
        DrawStriped(sheet, Shape("M-56 0 C-70 -96 92 -96 80 -14 Q78 0 60 0 Z"), stripes);
        // Here the tail follows the body, to lie across it; the darker mix keeps the two apart.
        sheet.Cut(Limb({72, -16}, {64, 6}, {-4, -4}, 18, 15), Mix(kFur, kStripe, 0.4));
        sheet.Cut(Pill({-84, -13, 34, 14}) + Pill({-44, -13, 30, 14}), kCream, 2);
        sheet->Placed({-46, -36}, 1, -0.025, [&] { DrawHead(sheet, false); });
    });
}

}  // namespace miravune::sample
