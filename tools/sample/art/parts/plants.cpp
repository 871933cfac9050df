/*
 * Builds plants from a few reusable outlines, in a local space with the foot at the origin and y
 * growing downwards. Tufts and crowns are plain shapes for the caller to scale, move and colour,
 * while blossoms draw themselves. Pieces are laid from back to front, so the order of the calls
 * decides what hides what.
 */
#include "sample/art/parts/plants.h"

#include "sample/kit/dice.h"

namespace miravune::sample {
namespace {

void DrawBlossom(const Sheet& sheet, Point center, double radius, Color color) {
    Shape petals;
    // Angles count in turns: steps of 0.2 spread five petals round the full circle.
    for (int i = 0; i < 5; ++i) petals += Circle(center + Polar(radius * 0.6, i * 0.2 - 0.25), radius * 0.45);
    sheet.Lamplit(0.35).Print(petals, color);
    sheet.Lamplit(0.35).Print(Circle(center, radius * 0.3), kAmber);
}

Shape Tuft(double spread) {
    Shape blades;
    for (const double lean : {-1.0, -0.45, 0.1, 0.55, 1.0}) {
        // The squared lean shortens the outer blades: at a lean of 1 the tip ends at -14, at 0.1
        // it gets to almost -24.
        blades +=
            Brush({lean * 3, 0}, {lean * spread * 0.3, -14}, {lean * spread, -24 + lean * lean * 10}, 3);
    }
    return blades;
}

Shape Crown(Point center, double radius) {
    Shape crown = Ellipse(center, radius, radius * 0.7);
    for (int i = 0; i < 11; ++i) {
        const Point edge = Polar(radius * 0.85, i / 11.0 + radius);
        // The ring of leaf clumps is flattened by the same 0.7 as the ellipse, so it follows its
        // edge.
        crown += Circle(center + Point{edge.x, edge.y * 0.7}, radius * (i % 2 ? 0.33 : 0.28));
    }
    return crown;
}

}  // namespace

void DrawTree(const Sheet& sheet, Point foot, double scale) {
    // Scaling comes before moving, so `foot` itself is not scaled. Only the outline shrinks or
    // grows; the lift of the shadows stays the same at any scale.
    const auto placed = [&](const Shape& shape) { return shape.Scaled(scale).Moved(foot); };
    sheet.Cut(placed(Crown({2, -70}, 36)), Shaded(kLeaf, 0.35));
    sheet.Cut(placed(Shape("M-10 2 Q-3 -6 -4 -30 Q-8 -44 -20 -54 L-17 -56 Q-6 -49 -1 -40 L1 -66 4 -66 4 -42 "
                           "Q10 -50 20 -55 L21 -52 Q8 -44 5 -30 Q4 -6 11 2 Z")),
              kDarkWood, 2);
    // These come after the trunk so that they hide the ends of its branches, while the first crown
    // stays behind it.
    sheet.Cut(placed(Crown({-24, -64}, 19)), kLeaf);
    sheet.Cut(placed(Crown({26, -65}, 18)), Mix(kLeaf, kGrass, 0.25));
    sheet.Cut(placed(Crown({0, -83}, 23)), Mix(kLeaf, kGrass, 0.6));
}

void DrawCypress(const Sheet& sheet, Point foot, double scale) {
    sheet->Placed(foot, scale, [&] {
        sheet.Cut(Shape("M0 -100 C14 -70 26 -14 6 0 L-6 0 C-26 -14 -14 -70 0 -100 Z"), kLeaf);
        sheet.Print(Shape("M0 -100 C14 -70 26 -14 6 0 L0 0 Q7 -40 0 -100 Z"), kInk.Faded(0.15));
    });
}

void DrawMeadow(const Sheet& sheet, const Box& box, int count) {
    constexpr Color kBlossoms[] = {kCream, kCream, kRose, kGold};
    // Seeded by the count: the same count gives the same meadow again, and another count scatters
    // it anew.
    Dice dice(static_cast<unsigned>(count));
    for (int i = 0; i < count; ++i) {
        const double nearness = double(i) / count;
        // Rows go down the box in order, so nearer tufts overlap farther ones. Size follows the
        // distance from the top edge: 75 below it the scale is 0.5 + 75 / 150 = 1, however high
        // the box is.
        sheet->Placed({dice.Between(box.x, box.Right()), box.y + box.height * nearness},
                      0.5 + nearness * box.height / 150, [&] {
                          sheet.Print(Tuft(13), i % 3 ? kLeaf : Mix(kGrass, kCream, 0.15));
                          if (i % 2) DrawBlossom(sheet, {1, -25}, 5, dice.OneOf(kBlossoms));
                      });
    }
}

void DrawFlowerPot(const Sheet& sheet, Point foot, double scale, Color blossom) {
    sheet->Placed(foot, scale, [&] {
        sheet.Cut(Tuft(15).Scaled(1.6).Moved({0, -20}) + Crown({0, -34}, 16), kLeaf, 2);
        for (const Point at : {Point{-13, -40}, {0, -52}, {12, -42}, {-1, -35}})
            DrawBlossom(sheet, at, 6, blossom);
        // The pot comes last, as its rim from -25 to -19 has to cover the blades' roots at -20.
        sheet.Cut(Shape("M-15 -25 L15 -25 15 -19 13 -19 10 0 -10 0 -13 -19 -15 -19 Z"), Rgb(0xC9744F), 2);
    });
}

}  // namespace miravune::sample
