#pragma once

#include <numbers>
#include <string_view>
#include <vector>

#include "host/geometry.h"

namespace miravune::sample {

constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

// The point that far from the origin. Angles are in turns, clockwise from the right.
Point Polar(double distance, double turns);

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double Right() const { return x + width; }
    constexpr double Bottom() const { return y + height; }
    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Box Inset(double across, double down) const {
        return {x + across, y + down, width - 2 * across, height - 2 * down};
    }
    constexpr Box Inset(double margin) const { return Inset(margin, margin); }
};

constexpr Box BoxOf(SIZE size) { return {0, 0, double(size.cx), double(size.cy)}; }

// Outlines to fill, stroke or clip with. Where outlines that run against each other overlap, they leave a
// hole; the ready-made ones all run clockwise.
class Shape {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Point to;
        Point firstHandle;
        Point secondHandle;
    };

    Shape() = default;
    // Path data as in SVG, with the absolute commands M, L, Q, C and Z.
    explicit Shape(std::string_view pathData);

    Shape& MoveTo(Point to);
    Shape& LineTo(Point to);
    Shape& BendTo(Point handle, Point to);
    Shape& CurveTo(Point firstHandle, Point secondHandle, Point to);
    Shape& Close();
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) { return first += second; }

    // Scaling, turning and mirroring are about the origin.
    Shape Moved(Point by) const;
    Shape Scaled(double across, double down) const;
    Shape Scaled(double factor) const { return Scaled(factor, factor); }
    Shape Turned(double turns) const;
    Shape Mirrored() const { return Scaled(-1, 1); }

    // Includes the handles of curves.
    Box Bounds() const;
    const std::vector<Step>& Steps() const { return m_Steps; }

private:
    Shape _Mapped(Point xAxis, Point yAxis, Point origin) const;

    std::vector<Step> m_Steps;
};

Shape Line(Point from, Point to);
Shape Polygon(const std::vector<Point>& corners);
Shape Rectangle(const Box& box);
Shape RoundBox(const Box& box, double radius);
Shape Pill(const Box& box);
Shape Ellipse(Point center, double radiusAcross, double radiusDown);
Shape Circle(Point center, double radius);
Shape Diamond(Point center, double radius);
Shape Star(Point center, double radius);
// A star of four thin rays.
Shape Sparkle(Point center, double radius);
// A brush stroke that bends towards `handle`, is `width` wide in its middle and ends in two points.
Shape Brush(Point from, Point handle, Point to, double width);
// The same bend with round ends, each of its own width.
Shape Limb(Point from, Point handle, Point to, double startWidth, double endWidth);
// The point at `share` of the way along such a bend.
Point Along(Point from, Point handle, Point to, double share);

}  // namespace miravune::sample
