/*
 * Checks blits pixel for pixel against a slow reference. ReferenceBlt tries every destination
 * pixel to find the drawn area, then ReferenceBltPixel settles keying, weight and alpha for each
 * pixel in it and takes the colour from one of Spot's rounding rules. Random rounds compare both
 * at each depth and on each processor path, along with the reported rectangle and the lock count.
 * Smaller tests pin down overlap, device contexts, failed locks and clipping. The comparison is
 * exact, so a changed rounding in a blitter needs the same change in Spot.
 */
#include "blit/blt.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

#include "support/blit/reference_blend.h"
#include "support/surface/test_surface.h"

namespace miravune {
namespace {

using namespace test;
using enum TransparencyKind;
using testing::ElementsAre;

// Its width does not fit in an int, so code under test may compare these edges but cannot subtract
// them from each other.
constexpr RECT kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// One pixel of a blit onto a destination without an alpha plane, in column `x` of a row of `width`.
struct Spot {
    // `x` counts from the left edge of the drawn area, not of the surface, because the fast rules
    // form their groups from the first drawn pixel. `d` and `s` are the raw destination and source
    // pixels.
    int bitCount, x, width;
    uint32_t d, s;

    // Calls `rule` with the byte's place in the row and the two channel values. The place is
    // needed because at 24 bits a group of eight bytes can end inside a pixel.
    template <class Rule>
    uint32_t EachOfThreeBytes(Rule rule) const {
        uint32_t pixel = 0;
        for (int i = 0; i < 3; ++i) pixel |= rule(3 * x + i, d >> 8 * i & 0xFF, s >> 8 * i & 0xFF) << 8 * i;
        return pixel;
    }
    uint32_t Plain(int weight) const { return ReferenceBlend(bitCount, d, s, weight); }

    // Whole groups and the leftover pixels at the end of a row round differently. At 16 bits a row
    // of 10 has columns 0 to 7 in groups of four, and columns 8 and 9 follow the plain rule.
    uint32_t FastOpaque(int opacity) const {
        if (bitCount <= 16) {
            return x < width / 4 * 4 ? ReferenceLerp(bitCount, d, s, opacity) : Plain(opacity);
        }
        if (bitCount == 32) {
            // The mix starts from the source and moves towards the destination by the complement.
            // Swapping the ends back could round to another value, so the order of the arguments
            // matters.
            return x < width / 2 * 2 ? ReferenceLerp(32, s, d, 255 - opacity) : Plain(opacity);
        }
        // Groups are eight bytes here. A row of 5 pixels has 15 bytes, of which 8 are grouped, so
        // pixel 2 (bytes 6, 7 and 8) takes its first two channels from one rule and its last from
        // the other.
        return EachOfThreeBytes([&](int at, int dest, int source) {
            return at < 3 * width / 8 * 8 ? ReferenceLerpChannel(source, dest, 255 - opacity)
                                          : ReferenceLerpChannel(dest, source, opacity);
        });
    }

    // Weight 0 must leave the destination exactly as it was. Groups of eight raise the weight by
    // one at 15 and 16 bits, so 255 becomes 256, while deeper pixels use the weight unchanged.
    uint32_t FastAlpha(int weight) const {
        if (weight == 0) return d;
        if (x < width / 8 * 8) return ReferenceLerp(bitCount, d, s, bitCount <= 16 ? weight + 1 : weight);
        if (bitCount != 24) return Plain(weight);
        // The leftover 24-bit pixels scale both sides separately and then add. Each product is
        // rounded by itself, so the sum need not equal a single interpolation.
        return ReferenceScale(24, s, weight) + ReferenceScale(24, d, 255 - weight);
    }
};

// `to` must lie inside `area`, and `opacity` must already be within 0 to 255. A pixel that matches
// the colour key returns early and leaves both colour and alpha alone.
void ReferenceBltPixel(TestSurface& dest, POINT to, TestSurface& source, POINT from, const RECT& area,
                       int opacity, bool fast) {
    const int bitCount = dest.GetBitCount();
    const Spot spot{bitCount, to.x - area.left, area.Width(), dest.Raw(to.x, to.y),
                    source.Raw(from.x, from.y)};
    const bool hasAlpha = source.IsAlphaEnabled();
    // Opacity is subtracted from alpha, not multiplied with it. Alpha 200 at opacity 100 gives 200
    // - 155 = 45, and alpha 100 at the same opacity gives 0.
    const int weight = hasAlpha ? std::max(source.GetAlpha(from.x, from.y) - (255 - opacity), 0) : opacity;

    if (source.IsColorKeyEnabled()) {
        uint32_t compared = spot.s;
        if (!dest.IsAlphaEnabled() && bitCount == 32) compared &= 0xFFFFFF;
        // Bit 15 is ignored only at full opacity. With a key of 0x1234, the pixel 0x9234 is
        // skipped at 255 but drawn at 254. A destination with an alpha plane compares the whole
        // raw value.
        if (!dest.IsAlphaEnabled() && bitCount == 15 && opacity == 255) compared &= 0x7FFF;
        if (compared == ReferencePixel(bitCount, source.GetColorKey())) return;
    }
    if (dest.IsAlphaEnabled()) {
        // An opaque source at full opacity replaces the pixel and makes it fully opaque; every
        // other case is composed with the destination's own alpha.
        const PixelAndAlpha result =
            !hasAlpha && opacity == 255
                ? PixelAndAlpha{spot.s, 255}
                : ReferenceCompose(bitCount, {spot.d, dest.GetAlpha(to.x, to.y)}, spot.s, weight);
        dest.SetRaw(to.x, to.y, result.pixel);
        dest.SetAlpha(to.x, to.y, static_cast<uint8_t>(result.alpha));
    } else if (fast && hasAlpha) {
        dest.SetRaw(to.x, to.y, spot.FastAlpha(weight));
    } else if (fast && !source.IsColorKeyEnabled() && opacity > 0 && opacity < 255) {
        // Keyed sources stay on the plain rule even on the fast path, and so do opacities 0 and
        // 255.
        dest.SetRaw(to.x, to.y, spot.FastOpaque(opacity));
    } else {
        dest.SetRaw(to.x, to.y, spot.Plain(weight));
    }
}

// Finds the area by trying every pixel, and returns it.
RECT ReferenceBlt(TestSurface& dest, TestSurface& source, POINT at, const RECT& sourceRect, const RECT& clip,
                  int opacity, bool fast) {
    // Added to a destination point, this gives the source point. With `at` {2, -1} and a source
    // corner of {1, 1} it is {-1, 2}, so destination {2, 0} reads source {1, 2}.
    const POINT back = sourceRect.TopLeft() - at;
    RECT area;
    for (int y = 0; y < dest.GetSizeValue().cy; ++y) {
        for (int x = 0; x < dest.GetSizeValue().cx; ++x) {
            const POINT from = POINT{x, y} + back;
            if (clip.Contains({x, y}) && sourceRect.Contains(from) && source.GetBounds().Contains(from)) {
                // Each of the three conditions holds on a rectangle, so the hits form a rectangle
                // too and the union takes in no pixel that failed.
                area = Union(area, {x, y, x + 1, y + 1});
            }
        }
    }
    // Drawing waits until the area is complete, since the column and width in Spot depend on it.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ReferenceBltPixel(dest, {x, y}, source, POINT{x, y} + back, area, std::clamp(opacity, 0, 255),
                              fast);
        }
    }
    return area;
}

class BltAtDepth : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, BltAtDepth, testing::ValuesIn(kBitCounts), testing::PrintToStringParamName());

TEST_P(BltAtDepth, EqualsTheReferenceForEveryKindAndProcessor) {
    std::mt19937 random(GetParam());
    int drawn = 0;
    for (int round = 0; round < 1800; ++round) {
        // Every tenth round allows rows of up to 900 pixels, so that long runs of whole groups are
        // covered as well as short rows.
        const SIZE largest = round % 10 == 0 ? SIZE{900, 5} : SIZE{90, 12};
        TestSurface source = RandomSurface(random, largest, GetParam(), kTransparencyKinds[round % 3]);
        // Together with the source's `round % 3`, nine rounds in a row pair each of three source
        // kinds with each of three destination kinds. Round 5 takes source kind 2 and destination
        // kind 1.
        const TestSurface before =
            RandomSurface(random, largest, GetParam(), kTransparencyKinds[round / 3 % 3]);
        const POINT at{Between(random, -6, 12), Between(random, -1, 1)};
        const RECT sourceRect = RandomRect(random, source.GetSizeValue());
        const RECT clip = RandomRect(random, before.GetSizeValue());
        const int opacity = RandomOpacity(random);

        for (const CpuPath path : kCpuPaths) {
            const CCpuOverride cpu(path.flags, path.avx2);
            TestSurface dest = before, expected = before;
            // The reference looks at the flags alone, so switching AVX2 on or off must not change
            // a single pixel.
            const RECT area = ReferenceBlt(expected, source, at, sourceRect, clip, opacity, path.flags != 0);
            dest._Blt(&source, at, sourceRect, clip, opacity);
            ASSERT_TRUE(SamePixels(dest, expected)) << "round " << round << ", flags " << path.flags;
            // Exactly one rectangle is reported for each blit, even when it is empty.
            ASSERT_THAT(dest.touched, ElementsAre(area)) << "round " << round;
            ASSERT_EQ(source.openLocks, 0);
            // Counts once per processor path, so the threshold below is a number of blits, not of
            // rounds.
            drawn += !area.IsEmpty();
        }
    }
    EXPECT_GT(drawn, 3600) << "most rounds should draw something";
}

TEST_P(BltAtDepth, OntoItselfReadsThePictureAsItWas) {
    std::mt19937 random(3);
    for (const TransparencyKind kind : kTransparencyKinds) {
        TestSurface surface({40, 6}, GetParam(), kind, 3);
        surface.Randomize(random);
        // The copy gives the reference a source that does not change while it is read. Drawing the
        // surface onto itself by {3, 1} writes pixels that are still to be read, yet must give the
        // same picture.
        TestSurface source = surface, expected = surface;
        BltAlpha(&expected, &source, {3, 1}, source.GetBounds(), kNoClip, 255);
        BltAlpha(&surface, &surface, {3, 1}, source.GetBounds(), kNoClip, 255);
        EXPECT_TRUE(SamePixels(surface, expected));
    }
}

TEST(Blt, FullAlphaFallsOneShortOnlyInTheFastRulesWholeGroups) {
    TestSurface source({9, 1}, 32, AlphaPlane);
    source.Fill(0xFFFFFF);
    source.FillAlpha(255);
    for (const uint32_t flags : {0u, uint32_t{kCpuMmx}}) {
        const CCpuOverride cpu(flags);
        TestSurface dest({9, 1}, 32);
        // Opacity 256 counts as 255. Columns 0 to 7 form one group and column 8 is left over; 255
        // * 255 / 256 truncates to 254, hence 0xFE in the group on the fast path.
        BltAlpha(&dest, &source, {}, source.GetBounds(), kNoClip, 256);
        EXPECT_EQ(dest.Raw(7, 0), flags ? 0xFEFEFEu : 0xFFFFFFu);
        EXPECT_EQ(dest.Raw(8, 0), 0xFFFFFFu);
    }
}

TEST(Blt, CopiesThroughDeviceContextsOnlyWithoutSseAndBetweenRelatedKinds) {
    using enum SurfaceKind;
    const struct {
        uint32_t flags;
        SurfaceKind dest, source;
        // Whether the pixels are copied through locks, one on each surface, or through device
        // contexts with no lock at all.
        bool locks;
    } cases[] = {{kCpuMmx, DibSection, DibSection, false},
                 {0, DibSection, DirectDrawVideo, false},
                 {kCpuSse, DibSection, DibSection, true},
                 {0, DibSection, DirectDrawSystem, true},
                 {0, Memory, Memory, true}};
    std::mt19937 random(4);
    for (const auto& c : cases) {
        const CCpuOverride cpu(c.flags);
        TestSurface source({12, 5}, 24), dest = source, expected = source;
        // Randomized after `dest` and `expected` were copied from it, so the drawn pixels differ
        // from what those two hold.
        source.Randomize(random);
        ReferenceBlt(expected, source, {2, -1}, {1, 1, 9, 5}, {0, 0, 7, 9}, 255, false);
        dest.surfaceKind = c.dest;
        source.surfaceKind = c.source;
        BltAlpha(&dest, &source, {2, -1}, {1, 1, 9, 5}, {0, 0, 7, 9}, 255);
        EXPECT_TRUE(SamePixels(dest, expected));
        EXPECT_EQ(dest.lockCount + source.lockCount, c.locks ? 2 : 0);
        EXPECT_EQ(dest.openContexts + source.openContexts, 0);
    }
}

TEST(Blt, CopiesRowsWhenADeviceContextIsRefused) {
    struct Refusing : TestSurface {
        using TestSurface::TestSurface;
        // Only the destination refuses. A context already obtained from the source must still be
        // given back, and the rows copied through locks instead.
        HDC GetDC() override { return nullptr; }
    };
    const CCpuOverride cpu(0);
    TestSurface source({3, 2}, 24);
    Refusing dest({3, 2}, 24);
    source.surfaceKind = dest.surfaceKind = SurfaceKind::DibSection;
    source.SetRaw(2, 1, 0x123456);
    BltAlpha(&dest, &source, {}, source.GetBounds(), kNoClip, 255);
    EXPECT_EQ(dest.Raw(2, 1), 0x123456u);
    EXPECT_EQ(source.openContexts, 0);
}

TEST(Blt, AnUnusablePairDrawsNothingButIsStillReported) {
    const RECT all{0, 0, 8, 8};
    const struct {
        int destBits, sourceBits;
        bool destFails, sourceFails;
    } cases[] = {{16, 32, false, false},
                 {15, 16, false, false},
                 {8, 8, false, false},
                 {32, 32, true, false},
                 {32, 32, false, true}};
    for (const auto& c : cases) {
        TestSurface dest(all.Size(), c.destBits), source(all.Size(), c.sourceBits);
        // Without a pixel that differs from the destination, a wrongly performed blit could go
        // unnoticed.
        source.SetRaw(0, 0, 0xFFFFFF);
        const TestSurface before = dest;
        dest.lockFails = c.destFails;
        source.lockFails = c.sourceFails;
        dest._Blt(&source, {}, all, all, 255);
        dest._StretchBlt(&source, all, {0, 0, 4, 4}, all, 255);
        dest._StretchBltSmooth(&source, all, {0, 0, 4, 4}, all, 255);
        dest._Blt(nullptr, {}, all, all, 255);
        dest._StretchBlt(nullptr, all, all, all, 255);
        EXPECT_TRUE(SamePixels(dest, before));
        EXPECT_EQ(source.openLocks, 0);
        // The fourth entry is the plain blit from null: its area is also limited by the source's
        // size, so without a source it is empty. A stretch reports its target within the clip,
        // whatever the source.
        EXPECT_THAT(dest.touched, ElementsAre(all, all, all, RECT{}, all));
    }
}

TEST(ClipBlt, MovesBothRectanglesAlikeAndZeroesOnlyCrossedEdges) {
    const TestSurface dest({200, 100}, 16), source({100, 50}, 16);
    const struct {
        POINT at;
        RECT sourceRect, clip;
        POINT clippedAt;
        RECT clippedRect;
    } cases[] = {
        {{-10, -5}, {0, 0, 100, 50}, kNoClip, {0, 0}, {10, 5, 100, 50}},
        {{150, 0}, {-4, 0, 300, 300}, kNoClip, {154, 0}, {0, 0, 46, 50}},
        {{0, 0}, {0, 0, 100, 50}, {20, 20, 40, 40}, {20, 20}, {20, 20, 40, 40}},
        {{3, 4}, {7, 0, 7, 9}, kNoClip, {3, 4}, {7, 0, 7, 9}},
        {{3, 4}, {0, 0, 9, 9}, {-50, -50, -10, -10}, {3, 4}, {}},
        {{INT_MAX, INT_MIN}, {0, 0, 100, 50}, kNoClip, {INT_MAX, 0}, {}},
    };
    // Copied, because ClipBlt changes the position and the source rectangle in place. In the
    // second case the left edge moves from -4 to 0, which pushes the position from 150 to 154 and
    // leaves 200 - 154 = 46 columns.
    for (auto c : cases) {
        ClipBlt(&dest, &source, c.at, c.sourceRect, c.clip);
        EXPECT_EQ(c.at, c.clippedAt);
        EXPECT_EQ(c.sourceRect, c.clippedRect);
    }
}

}  // namespace
}  // namespace miravune
