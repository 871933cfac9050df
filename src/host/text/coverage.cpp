/*
 * Draws into grey coverage pictures: filled boxes, upright shapes and turned ones. Each operation
 * first clips its area to the target, and the loops then use unchecked row pointers. A turned
 * shape is drawn backwards, by asking for each target pixel where it lies in the shape, so no
 * holes appear. `TurnedBounds` turns the corners the other way, from shape to target, to limit
 * that search.
 */
#include "host/text/coverage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace miravune::host {
namespace {

struct Turn {
    explicit Turn(int32_t tenthsOfDegree)
        : sine(std::sin(tenthsOfDegree * std::numbers::pi / 1800)),
          cosine(std::cos(tenthsOfDegree * std::numbers::pi / 1800)) {}

    double sine;
    double cosine;
};

// Whole coordinates are the centres of pixels.
uint8_t Sample(const Coverage& shape, double x, double y) {
    // Blends the four nearest pixels: x = 2.25 takes 0.75 of column 2 and 0.25 of column 3. Pixels
    // outside count as 0, which softens the edges. `floor` is needed for negative positions, as
    // -0.5 must give column -1, not 0.
    const auto left = static_cast<int32_t>(std::floor(x));
    const auto top = static_cast<int32_t>(std::floor(y));
    const auto value = [&](int32_t column, int32_t row) -> double {
        return MakeRect(shape.Size()).Contains({column, row}) ? shape.Row(row)[column] : 0;
    };
    const auto across = [&](int32_t row) {
        return std::lerp(value(left, row), value(left + 1, row), x - left);
    };
    return static_cast<uint8_t>(std::lround(std::lerp(across(top), across(top + 1), y - top)));
}

}  // namespace

Coverage::Coverage(SIZE size, uint8_t value)
    : m_Size{std::max(size.cx, 0), std::max(size.cy, 0)},
      m_Values(static_cast<size_t>(m_Size.cx) * static_cast<size_t>(m_Size.cy), value) {}

void Coverage::Fill(const RECT& rect) {
    const RECT area = Intersection(rect, MakeRect(m_Size));
    for (int32_t y = area.top; y < area.bottom; ++y) std::fill_n(Row(y) + area.left, area.Width(), 255);
}

void Coverage::Add(const Coverage& shape, POINT at) {
    const RECT area = Intersection(MakeRect(at, shape.Size()), MakeRect(m_Size));
    for (int32_t y = area.top; y < area.bottom; ++y) {
        // Skips what was clipped: with `at.x` = -3 the area starts at 0, and reading starts at the
        // shape's column 3.
        const uint8_t* from = shape.Row(y - at.y) + (area.left - at.x);
        uint8_t* to = Row(y) + area.left;
        for (int32_t x = 0; x < area.Width(); ++x) to[x] = std::max(to[x], from[x]);
    }
}

void Coverage::AddTurned(const Coverage& shape, POINT at, int32_t tenthsOfDegree) {
    if (tenthsOfDegree == 0) return Add(shape, at);
    const Turn turn(tenthsOfDegree);
    const RECT area = Intersection(TurnedBounds(shape.Size(), at, tenthsOfDegree), MakeRect(m_Size));
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (int32_t x = area.left; x < area.right; ++x) {
            // Measured from the corner to the pixel's centre; the 0.5 taken off below returns to
            // the coordinates of `Sample`. At 900 the pixel just above the corner has right 0.5
            // and down -0.5, and reads the shape's pixel (0, 0).
            const double right = x + 0.5 - at.x;
            const double down = y + 0.5 - at.y;
            const uint8_t value = Sample(shape, right * turn.cosine - down * turn.sine - 0.5,
                                         right * turn.sine + down * turn.cosine - 0.5);
            Row(y)[x] = std::max(Row(y)[x], value);
        }
    }
}

RECT TurnedBounds(SIZE size, POINT at, int32_t tenthsOfDegree) {
    if (tenthsOfDegree == 0) return MakeRect(at, size);
    const Turn turn(tenthsOfDegree);
    RECT bounds;
    for (const POINT corner : {POINT{}, POINT{size.cx, 0}, POINT{0, size.cy}, POINT{size.cx, size.cy}}) {
        const auto x = static_cast<int32_t>(std::lround(corner.x * turn.cosine + corner.y * turn.sine));
        const auto y = static_cast<int32_t>(std::lround(corner.y * turn.cosine - corner.x * turn.sine));
        // The extra pixel on each side leaves room for rounding and for the soft edge.
        bounds = Union(bounds, {x - 1, y - 1, x + 1, y + 1});
    }
    return Offset(bounds, at);
}

}  // namespace miravune::host
