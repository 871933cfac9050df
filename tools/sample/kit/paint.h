/*
 * Describes what to draw with: its colours, and the two points between which a gradient runs.
 */
#pragma once

#include <utility>
#include <vector>

#include "sample/kit/color.h"
#include "sample/kit/shape.h"

namespace miravune::sample {

// A colour, or a gradient through evenly spaced colours.
struct Paint {
    Paint(Color color) : colors{color} {}
    Paint(Point start, Point end, std::vector<Color> stops)
        : colors(std::move(stops)), from(start), to(end) {}

    // A single entry means a plain colour, and the points then go unused.
    std::vector<Color> colors;
    Point from;
    Point to;
    bool isRadial = false;
};

inline Paint Downward(double top, double bottom, std::vector<Color> colors) {
    return {{0, top}, {0, bottom}, std::move(colors)};
}

inline Paint Across(double left, double right, std::vector<Color> colors) {
    return {{left, 0}, {right, 0}, std::move(colors)};
}

inline Paint Outward(Point center, double radius, std::vector<Color> colors) {
    // The end point lies straight to the right because SetPaint reads the radius from the x
    // coordinates alone.
    Paint paint(center, center + Point{radius, 0}, std::move(colors));
    paint.isRadial = true;
    return paint;
}

}  // namespace miravune::sample
