/*
 * Gives tests of drawables a surface of one colour to draw on, and ways to list or clear the dirty
 * rectangles a drawable reports.
 */
#pragma once

#include <vector>

#include "graphics/draw/drawable.h"
#include "graphics/surface/surface_handle.h"

namespace miravune::test {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kWhite = 0xFFFFFF;

// The top byte must be 0, or the result exceeds 255.
constexpr int Red(uint32_t rgb) { return static_cast<int>(rgb >> 16); }

// A 32-bit surface of one colour, 0x00RRGGBB.
class Picture : public CSurface {
public:
    Picture(int width, int height, uint32_t rgb = kBlack) {
        Create(width, height, 32);
        // Fill takes red in the lowest byte, so 0xFF0000 is passed as 0x0000FF.
        Fill(SwapRedBlue(rgb));
    }

    // The mask drops the top byte, which is no part of the colour.
    uint32_t At(int x, int y) { return GetPixel(x, y) & kWhite; }
};

using Rects = std::vector<RECT>;

inline Rects DirtyRectsOf(IDrawable& drawable) {
    Rects rects;
    const int count = drawable.GetDirtyRectCount();
    for (int i = 0; i < count; ++i) rects.push_back(drawable.GetDirtyRect(i));
    return rects;
}

inline void ForgetDirtyRects(IDrawable& drawable) {
    Picture nowhere(1, 1);
    // Drawing is what clears the list; the pixels go to a throwaway surface.
    drawable.Draw(&nowhere, {});
}

}  // namespace miravune::test
