/*
 * Builds the outline of an icon as one shape, ready to be filled. Outline draws it around the
 * origin in units of its own, from path strings and ready-made shapes, and IconShape then brings
 * it to the wanted size and place. Parts joined with + are filled together, so their direction
 * matters: clockwise parts add up where they overlap, and a part that runs the other way cuts a
 * hole in them.
 */
#include "sample/kit/icons.h"

namespace miravune::sample {
namespace {

// Each copy stands 1 / count of a turn further round the origin, so a count of 8 puts them at 0,
// 0.125, 0.25 and so on.
Shape Around(const Shape& part, int count) {
    Shape whole;
    for (int i = 0; i < count; ++i) whole += part.Turned(double(i) / count);
    return whole;
}

// Mirroring makes the clockwise circle run the other way, so it cancels what it lies on. It has to
// come before the move, since it is about the origin and would carry a moved centre to the other
// side.
Shape Hole(Point center, double radius) { return Circle({}, radius).Mirrored().Moved(center); }

// In a square from -10 to 10.
Shape Outline(Icon icon) {
    const Shape chevron("M0 -6 L9 3 6 6 0 0 -6 6 -9 3 Z");
    const Shape tray("M-9 2 L-6.5 2 -6.5 6.5 6.5 6.5 6.5 2 9 2 9 9 -9 9 Z");
    const Shape arrow("M-2 -6.5 L2 -6.5 2 0 6 0 0 6.5 -6 0 -2 0 Z");
    switch (icon) {
        case Icon::Play: return Shape("M-5 -8 L9 0 -5 8 Z");
        case Icon::Stop: return RoundBox({-7, -7, 14, 14}, 1.5);
        case Icon::Pause: return RoundBox({-7, -8, 5, 16}, 1) + RoundBox({2, -8, 5, 16}, 1);
        case Icon::Skip: return Shape("M-8 -7 L1 0 -8 7 Z M1 -7 L10 0 1 7 Z");
        case Icon::Up: return chevron.Moved({0, -1});
        case Icon::Down: return chevron.Turned(0.5).Moved({0, 1});
        case Icon::Left: return chevron.Turned(0.75).Moved({-1, 0});
        case Icon::Right: return chevron.Turned(0.25).Moved({1, 0});
        case Icon::Close: return Around(Pill({-10, -1.7, 20, 3.4}).Turned(0.125), 4);
        case Icon::Check: return Shape("M-9 1 L-6 -2 -3 2 7 -8 10 -5 -3 8 Z");
        case Icon::Back:
            return Shape(
                "M-10 -3 L-3 -9 -3 -5 2 -5 C12 -5 12 9 2 9 L-5 9 -5 5.5 2 5.5 C7 5.5 7 -1.3 2 -1.3 L-3 -1.3 "
                "-3 3 Z");
        case Icon::Gear:
            return Around(Shape("M-2.4 -6 L-1.6 -10 1.6 -10 2.4 -6 Z"), 8) + Circle({}, 7.2) + Hole({}, 3.2);
        case Icon::Speaker:
            return Shape("M-10 -3.5 L-6 -3.5 0 -8.5 0 8.5 -6 3.5 -10 3.5 Z") +
                   Brush({2.5, -5}, {6.5, 0}, {2.5, 5}, 2) + Brush({5, -9}, {13, 0}, {5, 9}, 2.2);
        case Icon::Note:
            return Shape("M-4 -7 L8 -10 8 4 6 4 6 -5 -2 -3 -2 6 -4 6 Z") + Ellipse({-5.6, 6.3}, 3.6, 3) +
                   Ellipse({4.4, 4.3}, 3.6, 3);
        case Icon::Save: return tray + arrow.Moved({0, -3});
        case Icon::Load: return tray + arrow.Turned(0.5).Moved({0, -3});
        case Icon::Pencil:
            return Shape(
                "M-9 9 L-7.5 3 -3 7.5 Z M-6.5 2 L2 -6.5 6.5 -2 -2 6.5 Z M3 -7.5 L5 -9.5 9.5 -5 7.5 -3 Z");
        case Icon::Landscape:
            // The hills are written counter-clockwise, so they are cut out of the frame just like
            // the round hole.
            return RoundBox({-10, -8, 20, 16}, 2) + Shape("M-8 6 L8 6 4 0 1.5 3 -3 -3 Z") +
                   Hole({4.5, -3.8}, 1.9);
        case Icon::Book: {
            const Shape page("M0.8 -5.5 Q5 -9 10 -7 L10 6.5 Q5 4.5 0.8 8 Z");
            // The mirrored page runs the other way but is filled all the same, as the two lie 1.6
            // apart and never overlap.
            return page + page.Mirrored();
        }
        case Icon::Film: {
            Shape film = RoundBox({-10, -8, 20, 16}, 2) + Shape("M-2.5 -4 L-2.5 4 4 0 Z");
            for (const double y : {-5, 0, 5}) film += Hole({-7.3, y}, 1.2) + Hole({7.3, y}, 1.2);
            return film;
        }
        case Icon::Sun: return Circle({}, 4.8) + Around(Pill({-1, -10, 2, 3.6}), 8);
        case Icon::Moon: return Shape("M1 -9 C-12 -8 -12 9 1 9 Q6 9 9 4 C0 7 -5 -3 1 -9 Z");
        case Icon::Star: return Star({0, 0.8}, 10.5);
        case Icon::Lantern:
            return RoundBox({-7.5, -6.5, 15, 12}, 5.5) + RoundBox({-3.5, -9.5, 7, 2.2}, 0.7) +
                   RoundBox({-3.5, 6.3, 7, 1.8}, 0.7) + Rectangle({-0.7, 8, 1.4, 2.5});
        case Icon::Lighthouse:
            return Shape(
                "M-3 -2 L3 -2 5 10 -5 10 Z M0 -10.5 L4 -7 2.3 -7 2.3 -3 -2.3 -3 -2.3 -7 -4 -7 Z "
                "M4 -5 L10 -8 10 -2 Z M-4 -5 L-10 -2 -10 -8 Z");
        case Icon::Boat:
            return Shape("M-10 4 L10 4 6 9 -6 9 Z M0.5 -10 Q7 -4 8 2.5 L0.5 2.5 Z M-1 -7 L-1 2.5 -7 2.5 Z");
        case Icon::House: return Shape("M0 -9 L10 0 7 0 7 9 2 9 2 3 -2 3 -2 9 -7 9 -7 0 -10 0 Z");
    }
    return {};
}

}  // namespace

Shape IconShape(Icon icon, Point center, double side) {
    // Scaling comes first because it is about the origin. A side of 40 gives a factor of 2, so the
    // point (5, -3) lands 10 right of the centre and 6 above it.
    return Outline(icon).Scaled(side / 20).Moved(center);
}

}  // namespace miravune::sample
