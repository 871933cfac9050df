/*
 * Checks canvas creation, copying and stretching by comparing whole pictures as lists of pixel
 * values, row by row. Sources come from Numbered, so a value that turns up in the target tells
 * which pixel it came from. Copy and Stretch also return the part of the target they reached after
 * clipping, which is empty if nothing was left.
 */
#include "host/canvas/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace miravune::host {
namespace {

// Each pixel's value is 0xYX, counted from 1.
Canvas Numbered(SIZE size) {
    Canvas canvas(size, 32);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) canvas.SetPixel({x, y}, (y + 1) * 16 + x + 1);
    }
    return canvas;
}

using Values = std::vector<uint32_t>;

Values Pixels(const Canvas& canvas) {
    Values pixels;
    for (int y = 0; y < canvas.Size().cy; ++y) {
        for (int x = 0; x < canvas.Size().cx; ++x) pixels.push_back(canvas.Pixel({x, y}));
    }
    return pixels;
}

TEST(Canvas, LargeOnesAreBlackAndTheirOwnAlsoInMemoryThatOthersHaveHad) {
    constexpr SIZE kSizes[] = {{512, 512}, {800, 600}, {1024, 512}, {1025, 512}, {800, 600}, {1600, 1200}};
    for (int round = 0; round < 3; ++round) {
        // Ends with the round, so later rounds can be given memory that was filled with white. The
        // shifted start makes the sizes meet it in another order.
        std::vector<Canvas> canvases;
        for (size_t i = 0; i < 2 * std::size(kSizes); ++i) {
            Canvas& canvas = canvases.emplace_back(kSizes[(i + round) % std::size(kSizes)], 32);
            ASSERT_FALSE(canvas.IsEmpty());
            EXPECT_EQ(canvas.Pixel({0, 0}), 0u);
            EXPECT_EQ(canvas.Pixel({canvas.Size().cx - 1, canvas.Size().cy - 1}), 0u);
            canvas.Fill(canvas.Bounds(), 0xFFFFFF);
        }
    }
}

TEST(Canvas, CopiesBetweenAllDepthsKeepTheHighBits) {
    const std::pair<int, uint32_t> depths[] = {
        {15, 0xF8F8F8}, {16, 0xF8FCF8}, {24, 0xFFFFFF}, {32, 0xFFFFFF}};
    for (const auto& [fromBits, fromMask] : depths) {
        for (const auto& [toBits, toMask] : depths) {
            Canvas from({4, 1}, fromBits);
            Canvas to({4, 1}, toBits);
            from.Fill({-5, -5, 99, 99}, 0x9F57AD);
            to.Copy({1, 0}, from, {1, 0, 4, 1});
            // Only bits that both depths hold survive: from 24 to 16 bits 0x9F57AD becomes
            // 0x9854A8, and with 15 bits on either side 0x9850A8.
            const uint32_t kept = 0x9F57AD & fromMask & toMask;
            EXPECT_EQ(Pixels(to), (Values{0, kept, kept, kept})) << fromBits << " to " << toBits;
        }
    }
}

TEST(Canvas, CopyIsClippedToBothCanvasesAndMayOverlap) {
    Canvas canvas({3, 2}, 24);
    const Canvas source = Numbered({2, 2});
    // Source (0, 1) lands on (2, 0), the only pixel inside both canvases.
    EXPECT_EQ(canvas.Copy({1, -1}, source, {-1, 0, 9, 9}), (RECT{2, 0, 3, 1}));
    // Adding up these coordinates would overflow an int; the result must simply be empty.
    EXPECT_EQ(canvas.Copy({INT_MAX, 0}, source, {INT_MIN, 0, INT_MAX, 9}), RECT{});
    EXPECT_EQ(Pixels(canvas), (Values{0, 0, 0x21, 0, 0, 0}));

    Canvas column = Numbered({1, 3});
    // Copying from the top down would read rows already overwritten and give 0x11 three times.
    column.Copy({0, 1}, column, column.Bounds());
    EXPECT_EQ(Pixels(column), (Values{0x11, 0x11, 0x21}));
}

TEST(Canvas, StretchKeepsItsScaleWhenClippedAndLeavesOutTheKey) {
    Canvas canvas({5, 2}, 32);
    // Eight columns show four, so each source column is two wide, starting at -1. Clipping leaves
    // one column of 0x11 and two of 0x12; the key 0x22 keeps the 0 below them.
    EXPECT_EQ(canvas.Stretch({-1, 0, 7, 2}, Numbered({2, 2}), {0, 0, 4, 2}, 0x22), (RECT{0, 0, 3, 2}));
    EXPECT_EQ(Pixels(canvas), (Values{0x11, 0x12, 0x12, 0, 0, 0x21, 0, 0, 0, 0}));

    // As wide as a rectangle can be, on both sides: one to one.
    Canvas wide({3, 1}, 32);
    EXPECT_EQ(wide.Stretch({INT_MIN, 0, INT_MAX, 1}, Numbered({2, 1}), {INT_MIN, 0, INT_MAX, 1}),
              (RECT{0, 0, 2, 1}));
    EXPECT_EQ(Pixels(wide), (Values{0x11, 0x12, 0}));
}

}  // namespace
}  // namespace miravune::host
