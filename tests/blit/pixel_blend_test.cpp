/*
 * Fixes the exact rounding of the single-pixel blends with worked values, then checks the row
 * mixers against the reference. MixRow uses one weight for the whole row and MixRowWeighted one
 * for each pixel; both must give the same result with and without AVX2. The tables are exact, so
 * even a difference of one in a channel fails.
 */
#include "blit/pixel_blend.h"

#include <gtest/gtest.h>

#include "blit/row_blend.h"
#include "support/blit/reference_blend.h"
#include "support/surface/test_surface.h"

namespace miravune {
namespace {

using namespace test;

// The blends work through byte pointers, so they change the caller's variable itself. The low byte
// of the pixel comes first in memory.
uint8_t* BytesOf(uint32_t& pixel) { return reinterpret_cast<uint8_t*>(&pixel); }

// At 15 bits, weight 7 still leaves the destination and 248 already gives the whole source. At 32
// bits, mixing 0x64 with itself at 128 loses one, which the 24-bit blend does not, and the top
// byte stays the destination's until weight 255 copies the source whole.
TEST(BlendPixel, GivesTheWorkedValues) {
    const struct {
        decltype(BlendPixel24) blend;
        uint32_t dest, source;
        uint8_t weight;
        uint32_t expected;
    } cases[] = {
        {BlendPixel555, 0x0000, 0x7FFF, 128, 0x4210},
        {BlendPixel555, 0x0000, 0x7FFF, 7, 0x0000},
        {BlendPixel555, 0x0000, 0x7FFF, 248, 0x7FFF},
        // Movie frames set bit 15.
        {BlendPixel555, 0x0000, 0x9234, 250, 0x1234},
        {BlendPixel555, 0x9234, 0x0000, 3, 0x1234},
        {BlendPixel565, 0x0000, 0xFFFF, 128, 0x8410},
        {BlendPixel24, 0x00FF00, 0x0000FF, 128, 0x007F80},
        {BlendPixel24, 0x646464, 0x646464, 128, 0x646464},
        {BlendPixel32, 0x11646464, 0x22646464, 128, 0x11636363},
        {BlendPixel32, 0x11000000, 0x22646464, 255, 0x22646464},
    };
    for (auto c : cases) {
        c.blend(BytesOf(c.dest), BytesOf(c.source), c.weight);
        EXPECT_EQ(c.dest, c.expected) << std::hex << c.source << " at " << int{c.weight};
    }
}

// Alphas 128 and 128 combine to 128 + 128 - 128 * 128 / 255, which truncates to 191. Opacity 200
// lowers alpha 100 to 45 and alpha 50 to nothing. Over alpha 0 the source pixel is taken whole,
// top byte included.
TEST(BlendPixelToAlphaPlane, GivesTheWorkedValues) {
    const struct {
        uint8_t destAlpha, sourceAlpha, opacity;
        uint32_t pixel;
        int alpha;
    } cases[] = {
        {0, 100, 255, 0x220000FF, 100}, {255, 128, 255, 0x11007F80, 255}, {128, 128, 255, 0x110054AA, 191},
        {0, 100, 200, 0x220000FF, 45},  {9, 50, 200, 0x1100FF00, 9},      {9, 255, 255, 0x110000FF, 255},
    };
    for (auto c : cases) {
        uint32_t dest = 0x1100FF00, source = 0x220000FF;
        BlendPixelToAlphaPlane32Ex(BytesOf(dest), BytesOf(source), &c.destAlpha, c.sourceAlpha, c.opacity);
        EXPECT_EQ(dest, c.pixel) << std::hex << c.pixel;
        EXPECT_EQ(c.destAlpha, c.alpha);
    }
}

// Blits only ever mix in place; transitions write the mix of two rows over a third.
TEST(MixRow, EqualsThePlainRuleAtEveryWeight) {
    // 301 is no multiple of 2, 4, 8, 16 or 32, so groups of these sizes leave pixels over at the
    // end.
    constexpr int kWidth = 301;
    std::mt19937 random(2);
    for (const int bitCount : kBitCounts) {
        TestSurface old({kWidth, 1}, bitCount), a = old, b = old;
        for (TestSurface* row : {&old, &a, &b}) row->Randomize(random);
        for (int weight = 0; weight <= 255; ++weight) {
            std::vector<uint8_t> weights(kWidth);
            TestSurface even = old, uneven = old;
            for (int x = 0; x < kWidth; ++x) {
                // Columns 40 to 79 get weight 0, a long run that must keep the first row.
                // Elsewhere the sum wraps at 256: weight 250 in column 10 gives 4.
                weights[x] = x / 40 == 1 ? 0 : static_cast<uint8_t>(weight + x);
                even.SetRaw(x, 0, ReferenceMix(bitCount, old.Raw(x, 0), a.Raw(x, 0), b.Raw(x, 0), weight));
                uneven.SetRaw(x, 0,
                              ReferenceMix(bitCount, old.Raw(x, 0), a.Raw(x, 0), b.Raw(x, 0), weights[x]));
            }
            for (const bool avx2 : {false, true}) {
                const CCpuOverride cpu(0, avx2);
                TestSurface out = old, weighted = old;
                MixRow(bitCount, out.GetBits(), a.GetBits(), b.GetBits(), weight, kWidth);
                MixRowWeighted(bitCount, weighted.GetBits(), a.GetBits(), b.GetBits(), weights.data(),
                               kWidth);
                ASSERT_TRUE(SamePixels(out, even)) << bitCount << " bits, weight " << weight;
                ASSERT_TRUE(SamePixels(weighted, uneven)) << bitCount << " bits, weight " << weight;
            }
        }
    }
}

}  // namespace
}  // namespace miravune
