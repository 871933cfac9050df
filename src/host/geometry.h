/*
 * Integer points, sizes and rectangles that also work in constant expressions. A rectangle is four
 * edges that nothing keeps in order, so code that cares asks IsEmpty, which also catches reversed
 * edges. Sums and differences are taken in 32 bits and must fit there; HaveSameSize widens to 64
 * bits first.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace miravune {

struct POINT {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
    friend constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr POINT operator-(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }
};

struct SIZE {
    int32_t cx = 0;
    int32_t cy = 0;

    friend constexpr bool operator==(SIZE, SIZE) = default;
};

// The right and bottom edges are exclusive.
struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr POINT TopLeft() const { return {left, top}; }
    constexpr SIZE Size() const { return {Width(), Height()}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With exclusive edges, rectangles side by side share no point: {0, 0, 10, 10} contains (9, 9)
    // but not (10, 10).
    constexpr bool Contains(POINT p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

// Also right for rectangles wider or taller than an int can say.
constexpr bool HaveSameSize(const RECT& a, const RECT& b) {
    return int64_t{a.right} - a.left == int64_t{b.right} - b.left &&
           int64_t{a.bottom} - a.top == int64_t{b.bottom} - b.top;
}

constexpr RECT MakeRect(POINT at, SIZE size) { return {at.x, at.y, at.x + size.cx, at.y + size.cy}; }
constexpr RECT MakeRect(SIZE size) { return {0, 0, size.cx, size.cy}; }

constexpr RECT Offset(const RECT& r, POINT by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// All zeros when the two do not overlap.
constexpr RECT Intersection(const RECT& a, const RECT& b) {
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    // {0, 0, 4, 4} and {6, 0, 9, 4} give left 6 and right 4, which is empty. Returning zeros makes
    // all such misses compare equal.
    return r.IsEmpty() ? RECT{} : r;
}

// The smallest rectangle around both; an empty one adds nothing.
constexpr RECT Union(const RECT& a, const RECT& b) {
    // An empty rectangle still has coordinates: without these checks {} and {5, 5, 9, 9} would
    // give {0, 0, 9, 9}.
    if (a.IsEmpty()) return b.IsEmpty() ? RECT{} : b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace miravune
