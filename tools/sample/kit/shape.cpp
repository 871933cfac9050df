/*
 * Builds outlines as a list of steps, each with an end point and two handles, and moves, scales
 * and turns them as copies. Path strings and ready-made shapes alike are put together with the
 * same few appending methods. Pills, ellipses and circles are boxes whose corners have grown
 * together, drawn by one routine that walks clockwise. BendTo and Close look back at the last
 * step, so an outline has to be started before they are called.
 */
#include "sample/kit/shape.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>

namespace miravune::sample {
namespace {

void SkipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,"), text.size()));
}

double TakeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    assert(error == std::errc{});
    // Bad input empties the text, which ends the constructor's loop instead of leaving it stuck at
    // the same character.
    text = error == std::errc{} ? text.substr(end - text.data()) : std::string_view{};
    SkipSeparators(text);
    return number;
}

// Braces evaluate from left to right, so x is read before y.
Point TakePoint(std::string_view& text) { return {TakeNumber(text), TakeNumber(text)}; }

// Adds a quarter of an ellipse that lies in the corner.
void RoundCorner(Shape& shape, Point from, Point corner, Point to) {
    constexpr double kHandle = 0.5523;
    // Handles at this share of the way to the corner make the curve follow an ellipse closely. The
    // LineTo also draws the straight side that leads up to the corner.
    shape.LineTo(from).CurveTo(from + (corner - from) * kHandle, to + (corner - to) * kHandle, to);
}

Shape RoundBox(const Box& box, double across, double down) {
    const double left = box.x, top = box.y, right = box.Right(), bottom = box.Bottom();
    Shape shape;
    shape.MoveTo({left + across, top});
    RoundCorner(shape, {right - across, top}, {right, top}, {right, top + down});
    RoundCorner(shape, {right, bottom - down}, {right, bottom}, {right - across, bottom});
    RoundCorner(shape, {left + across, bottom}, {left, bottom}, {left, bottom - down});
    RoundCorner(shape, {left, top + down}, {left, top}, {left + across, top});
    return shape.Close();
}

}  // namespace

Point Polar(double distance, double turns) {
    return Point{std::cos(turns * kTurn), std::sin(turns * kTurn)} * distance;
}

Shape::Shape(std::string_view pathData) {
    // A command stays in force until the next letter, except that M turns into L after one point.
    // "M0 -6 L9 3 6 6 Z" gives a move, two lines and a close.
    char command = 'M';
    while (!pathData.empty()) {
        if (std::isupper(static_cast<unsigned char>(pathData.front()))) {
            command = pathData.front();
            pathData.remove_prefix(1);
            SkipSeparators(pathData);
        }
        if (command == 'Z') {
            Close();
            command = 'M';
            continue;
        }
        const Point first = TakePoint(pathData);
        if (command == 'M') {
            MoveTo(first);
            command = 'L';
        } else if (command == 'L') {
            LineTo(first);
        } else if (command == 'Q') {
            BendTo(first, TakePoint(pathData));
        } else {
            const Point second = TakePoint(pathData);
            CurveTo(first, second, TakePoint(pathData));
        }
    }
}

Shape& Shape::MoveTo(Point to) {
    // Steps without handles repeat the end point there, so that Bounds and _Mapped can treat all
    // three points alike.
    m_Steps.push_back({Verb::Move, to, to, to});
    return *this;
}

Shape& Shape::LineTo(Point to) {
    // An outline may begin with a line, which Polygon and Star make use of.
    m_Steps.push_back({m_Steps.empty() ? Verb::Move : Verb::Line, to, to, to});
    return *this;
}

Shape& Shape::BendTo(Point handle, Point to) {
    const Point from = m_Steps.back().to;
    // A cubic whose handles lie two thirds of the way to the single one is the same curve. From
    // (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    return CurveTo(from + (handle - from) * (2.0 / 3), to + (handle - to) * (2.0 / 3), to);
}

Shape& Shape::CurveTo(Point firstHandle, Point secondHandle, Point to) {
    m_Steps.push_back({Verb::Curve, to, firstHandle, secondHandle});
    return *this;
}

Shape& Shape::Close() {
    const Point last = m_Steps.back().to;
    m_Steps.push_back({Verb::Close, last, last, last});
    return *this;
}

Shape& Shape::operator+=(const Shape& other) {
    m_Steps.insert(m_Steps.end(), other.m_Steps.begin(), other.m_Steps.end());
    return *this;
}

Shape Shape::Moved(Point by) const { return _Mapped({1, 0}, {0, 1}, by); }

Shape Shape::Scaled(double across, double down) const { return _Mapped({across, 0}, {0, down}, {}); }

Shape Shape::Turned(double turns) const { return _Mapped(Polar(1, turns), Polar(1, turns + 0.25), {}); }

Box Shape::Bounds() const {
    if (m_Steps.empty()) return {};
    Point least = m_Steps.front().to, most = least;
    for (const Step& step : m_Steps) {
        for (const Point point : {step.to, step.firstHandle, step.secondHandle}) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

// A point's x is measured along `xAxis` and its y along `yAxis`. For a quarter turn these are (0,
// 1) and (-1, 0), so (0, -6) goes to (6, 0).
Shape Shape::_Mapped(Point xAxis, Point yAxis, Point origin) const {
    Shape mapped = *this;
    for (Step& step : mapped.m_Steps) {
        for (Point* point : {&step.to, &step.firstHandle, &step.secondHandle}) {
            *point = origin + xAxis * point->x + yAxis * point->y;
        }
    }
    return mapped;
}

Shape Line(Point from, Point to) { return Shape().MoveTo(from).LineTo(to); }

Shape Polygon(const std::vector<Point>& corners) {
    Shape shape;
    for (const Point corner : corners) shape.LineTo(corner);
    return shape.Close();
}

Shape Rectangle(const Box& box) {
    return Polygon(
        {{box.x, box.y}, {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x, box.Bottom()}});
}

Shape RoundBox(const Box& box, double radius) { return RoundBox(box, radius, radius); }

Shape Pill(const Box& box) { return RoundBox(box, std::min(box.width, box.height) / 2); }

Shape Ellipse(Point center, double radiusAcross, double radiusDown) {
    return RoundBox(Box{center.x, center.y}.Inset(-radiusAcross, -radiusDown), radiusAcross, radiusDown);
}

Shape Circle(Point center, double radius) { return Ellipse(center, radius, radius); }

Shape Diamond(Point center, double radius) {
    return Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}).Scaled(radius).Moved(center);
}

Shape Star(Point center, double radius) {
    Shape shape;
    for (int i = 0; i < 10; ++i) shape.LineTo(center + Polar(i % 2 ? radius * 0.48 : radius, i * 0.1 - 0.25));
    return shape.Close();
}

Shape Sparkle(Point center, double radius) {
    return Shape("M0 -8 Q1 -1 8 0 Q1 1 0 8 Q-1 1 -8 0 Q-1 -1 0 -8 Z").Scaled(radius / 8).Moved(center);
}

Shape Brush(Point from, Point handle, Point to, double width) {
    const Point along = to - from;
    // The middle of a bend moves only half as far as its handle, so shifting the handle by the
    // full width to either side makes the stroke that wide. The ends must differ, or the length is
    // 0.
    const Point aside = Point{along.y, -along.x} * (width / std::hypot(along.x, along.y));
    return Shape().MoveTo(from).BendTo(handle + aside, to).BendTo(handle - aside, from).Close();
}

Shape Limb(Point from, Point handle, Point to, double startWidth, double endWidth) {
    constexpr int kPieces = 16;
    std::vector<Point> edge(2 * kPieces + 2);
    for (int i = 0; i <= kPieces; ++i) {
        const double share = double(i) / kPieces;
        const Point along = (handle - from) * (1 - share) + (to - handle) * share;
        const double radius = (startWidth + (endWidth - startWidth) * share) / 2;
        const Point aside = Point{along.y, -along.x} * (radius / std::hypot(along.x, along.y));
        edge[i] = Along(from, handle, to, share) + aside;
        // The second side is stored from the back, so the polygon runs out along one side and home
        // along the other. That is clockwise, like the discs at the ends, so the overlaps stay
        // filled.
        edge[edge.size() - 1 - i] = Along(from, handle, to, share) - aside;
    }
    return Polygon(edge) + Circle(from, startWidth / 2) + Circle(to, endWidth / 2);
}

Point Along(Point from, Point handle, Point to, double share) {
    const double rest = 1 - share;
    // The three weights add up to 1; halfway they are 0.25, 0.5 and 0.25.
    return from * (rest * rest) + handle * (2 * rest * share) + to * (share * share);
}

}  // namespace miravune::sample
