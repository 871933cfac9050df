/*
 * Checks stretched blits, plain and bilinear, against a reference that works out each destination
 * pixel on its own. ReferenceStretch clips the target, and ReferenceStretchPixel finds the source
 * position, skips keyed pixels, filters where it can and blends. Random rounds compare whole
 * surfaces at each depth and processor path. The remaining tests state expected columns outright
 * for the truncated step, huge rectangles and the edges of the filter.
 */
#include "blit/stretch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "support/blit/reference_blend.h"
#include "support/surface/test_surface.h"

namespace miravune {
namespace {

using namespace test;
using testing::ElementsAre;

struct Request {
    RECT destRect, sourceRect, clip;
    int opacity;
    bool smooth;
};

// Where a destination coordinate samples the source, in 16.16 fixed point from the source's near edge.
int Position(int offset, int destLength, int sourceLength) {
    // The step is truncated before it is multiplied, so the error grows along the row. From 3 to 4
    // columns the step is 43690, and offset 3 reaches 131070, just short of 2 * 65536, so it
    // samples column 1. A length of 1 would divide by zero; ReferenceStretch returns before that.
    return offset * static_cast<int>(static_cast<double>(sourceLength - 1) / (destLength - 1) * 65536.0);
}

// The mix of the four pixels from `at`; its alpha is negative when one of them is the key.
PixelAndAlpha ReferenceFilter(TestSurface& source, POINT at, POINT fraction) {
    const int bitCount = source.GetBitCount();
    uint32_t across[2];
    for (int row = 0; row < 2; ++row) {
        uint32_t wide[2];
        for (int column = 0; column < 2; ++column) {
            const auto [x, y] = at + POINT{column, row};
            if (source.IsColorKeyEnabled() &&
                source.Raw(x, y) == ReferencePixel(bitCount, source.GetColorKey())) {
                // One keyed pixel among the four drops the whole result, so the key colour never
                // bleeds into its neighbours.
                return {0, -1};
            }
            // Alpha rides in the top byte, so the same 32-bit interpolation mixes it along with
            // the three colours.
            wide[column] = (source.GetPixel(x, y) & 0xFFFFFF) | uint32_t{source.GetAlpha(x, y)} << 24;
        }
        across[row] = ReferenceLerp(32, wide[0], wide[1], fraction.x, 65536);
    }
    // Rows are mixed across first and then down. Each pass rounds, so the order is part of the
    // expected result.
    const uint32_t mixed = ReferenceLerp(32, across[0], across[1], fraction.y, 65536);
    return {ReferencePixel(bitCount, mixed), static_cast<int>(mixed >> 24)};
}

void ReferenceStretchPixel(TestSurface& dest, POINT to, TestSurface& source, const Request& r) {
    const int bitCount = source.GetBitCount();
    // Counted from the unclipped target, so a clip hides part of the picture without shifting or
    // rescaling the rest.
    const POINT sum{Position(to.x - r.destRect.left, r.destRect.Width(), r.sourceRect.Width()),
                    Position(to.y - r.destRect.top, r.destRect.Height(), r.sourceRect.Height())};
    const POINT from = r.sourceRect.TopLeft() + POINT{sum.x / 65536, sum.y / 65536};
    // The source rectangle may reach past the surface. Positions out there draw nothing, though
    // they still count towards the scale.
    const RECT readable = Intersection(r.sourceRect, source.GetBounds());
    if (!readable.Contains(from)) return;

    PixelAndAlpha value{source.Raw(from.x, from.y), source.GetAlpha(from.x, from.y)};
    if (source.IsColorKeyEnabled() && value.pixel == ReferencePixel(bitCount, source.GetColorKey())) return;
    // The filter reads the right and lower neighbours as well. Where either is out of reach, in
    // the last readable row or column, the single nearest pixel is used.
    if (r.smooth && readable.Contains(from + POINT{1, 1})) {
        value = ReferenceFilter(source, from, {sum.x % 65536, sum.y % 65536});
        if (value.alpha < 0) return;
    }

    const int opacity = std::clamp(r.opacity, 0, 255);
    const int weight = source.IsAlphaEnabled() ? std::max(value.alpha + opacity - 255, 0) : opacity;
    const PixelAndAlpha old{dest.Raw(to.x, to.y), dest.GetAlpha(to.x, to.y)};
    // Alpha is composed only when both surfaces use it. In every other pairing the destination
    // keeps its alpha, unlike the plain blit, which also updates it for a source without alpha.
    const PixelAndAlpha result =
        source.IsAlphaEnabled() && dest.IsAlphaEnabled()
            ? ReferenceCompose(bitCount, old, value.pixel, weight)
            : PixelAndAlpha{ReferenceBlend(bitCount, old.pixel, value.pixel, weight), old.alpha};
    dest.SetRaw(to.x, to.y, result.pixel);
    dest.SetAlpha(to.x, to.y, static_cast<uint8_t>(result.alpha));
}

void ReferenceStretch(TestSurface& dest, TestSurface& source, const Request& r) {
    // Empty and one-pixel sides draw nothing, since the step needs at least two pixels on both
    // sides.
    if (std::min({r.destRect.Width(), r.destRect.Height(), r.sourceRect.Width(), r.sourceRect.Height()}) <
        2) {
        return;
    }
    const RECT area = Intersection(Intersection(r.destRect, r.clip), dest.GetBounds());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) ReferenceStretchPixel(dest, {x, y}, source, r);
    }
}

std::vector<uint32_t> RowOf(const TestSurface& surface, int y) {
    std::vector<uint32_t> row;
    for (int x = 0; x < surface.GetSizeValue().cx; ++x) row.push_back(surface.Raw(x, y));
    return row;
}

class StretchAtDepth : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, StretchAtDepth, testing::ValuesIn(kBitCounts), testing::PrintToStringParamName());

TEST_P(StretchAtDepth, EqualsTheReferenceForEveryKindAndFilter) {
    std::mt19937 random(GetParam());
    int changed = 0;
    for (int round = 0; round < 900; ++round) {
        TestSurface source = RandomSurface(random, {50, 12}, GetParam(), kTransparencyKinds[round % 3]);
        const TestSurface before =
            RandomSurface(random, {80, 12}, GetParam(), kTransparencyKinds[round / 3 % 3]);
        // The filter alternates by round while the kinds repeat every nine, so 18 rounds cover
        // every pairing of kinds with both filters.
        const Request r{RandomRect(random, before.GetSizeValue()), RandomRect(random, source.GetSizeValue()),
                        RandomRect(random, before.GetSizeValue()), RandomOpacity(random), round % 2 == 0};
        TestSurface expected = before;
        ReferenceStretch(expected, source, r);
        changed += SamePixels(expected, before) ? 0 : 1;

        for (const CpuPath path : kCpuPaths) {
            const CCpuOverride cpu(path.flags, path.avx2);
            TestSurface dest = before;
            const auto stretch = r.smooth ? &ISurface::_StretchBltSmooth : &ISurface::_StretchBlt;
            (dest.*stretch)(&source, r.destRect, r.sourceRect, r.clip, r.opacity, 0);
            ASSERT_TRUE(SamePixels(dest, expected)) << "round " << round;
            // The report is the target within the clip, not cut to the destination's size, and it
            // comes even when no pixel is drawn.
            ASSERT_THAT(dest.touched, ElementsAre(Intersection(r.destRect, r.clip)));
            ASSERT_EQ(source.openLocks, 0);
        }
    }
    EXPECT_GT(changed, 450) << "most rounds should draw something";
}

TestSurface NumberedColumns(int width) {
    // Two rows are needed because a height of one is not drawn; only row 0 carries the numbers.
    TestSurface surface({width, 2}, 32);
    for (int x = 0; x < width; ++x) surface.SetRaw(x, 0, x);
    return surface;
}

// From 640 to 800 columns the step is 52412, so offset 799 lands at 638.99 and the last column
// shows 638, not 639. In the last case the step is 35000 * 65536 = 2293760000, more than a signed
// 32-bit integer holds.
TEST(Stretch, TheTruncatedStepDecidesTheColumns) {
    const struct {
        int from, to;
        std::vector<uint32_t> lastColumns;
    } cases[] = {{3, 4, {0, 0, 1, 1}},         {2, 3, {0, 0, 1}}, {4, 2, {0, 3}},
                 {10, 3, {0, 4, 9}},           {640, 800, {638}}, {800, 600, {798}},
                 {70001, 3, {0, 35000, 70000}}};
    for (const auto& c : cases) {
        TestSurface source = NumberedColumns(c.from), dest({c.to, 2}, 32);
        StretchBlt(&dest, &source, dest.GetBounds(), source.GetBounds(), dest.GetBounds(), 255);
        const std::vector<uint32_t> row = RowOf(dest, 0);
        EXPECT_EQ(std::vector(row.end() - std::ssize(c.lastColumns), row.end()), c.lastColumns) << c.from;
    }
}

TEST(Stretch, CopesWithTheLargestRectangles) {
    // The width, 4294967295, overflows an int. Source and target are the same rectangle, so the
    // step is exactly one and each column must show itself.
    const RECT huge{INT_MIN, 0, INT_MAX, 2};
    TestSurface source = NumberedColumns(4), dest({4, 2}, 32);
    StretchBltSmooth(&dest, &source, huge, huge, huge, 255);
    EXPECT_THAT(RowOf(dest, 0), ElementsAre(0, 1, 2, 3));
}

// Widened with its low bits filled, as 255, the channel would come out as 23.
TEST(Stretch, BilinearWidensSixteenBitChannelsWithZeros) {
    TestSurface source({2, 2}, 15), dest({20, 2}, 15);
    source.SetRaw(1, 0, 31);
    StretchBltSmooth(&dest, &source, dest.GetBounds(), source.GetBounds(), dest.GetBounds(), 255);
    // 31 widens to 248. Column 14 of 0 to 19 gives 248 * 14 / 19 = 182, and 182 / 8 = 22.
    EXPECT_EQ(dest.Raw(14, 0), 248u * 14 / 19 / 8);
}

TEST(Stretch, BilinearLeavesTheLastRowAndColumnUnfiltered) {
    TestSurface source({2, 2}, 24), dest({3, 3}, 24);
    source.SetRaw(1, 0, 200);
    source.SetRaw(0, 1, 100);
    source.SetRaw(1, 1, 40);
    StretchBltSmooth(&dest, &source, dest.GetBounds(), source.GetBounds(), dest.GetBounds(), 255);
    EXPECT_THAT(RowOf(dest, 0), ElementsAre(0, 100, 200));
    // The middle is (0 + 200) / 2 = 100 above and (100 + 40) / 2 = 70 below, mixed to 85. The last
    // column has no right neighbour, so it stays 200 instead of moving halfway to 40.
    EXPECT_THAT(RowOf(dest, 1), ElementsAre(50, 85, 200));
    EXPECT_THAT(RowOf(dest, 2), ElementsAre(100, 100, 40));
}

}  // namespace
}  // namespace miravune
