/*
 * Runs each effect mode against a reference effect and checks that the rectangle it announces
 * covers every pixel it changes. The EveryEffect tests are repeated for each mode and cover random
 * input, unusable surfaces and extreme parameters. The tests after them fix particular results:
 * unknown modes, stretching, the direction of rotation, reported rectangles, the mosaic grid and
 * very wide rows. Blt and GetRect take the same arguments and have to agree, because callers
 * redraw by that rectangle.
 */
#include "effects/effect_blitter.h"

#include <gmock/gmock.h>

#include <climits>

#include "blit/stretch.h"
#include "reference_effects.h"
#include "support/blit/reference_blend.h"
#include "support/host/manual_clock.h"

namespace miravune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Large enough for the small surfaces used with it; the test with 9000 columns passes the source's
// bounds as its clip instead.
constexpr RECT kNoClip{-1000, -1000, 1000, 1000};
// The tests count from 0 up to this value and treat the next one as unknown, so a mode added after
// it has to move this constant.
constexpr int kLastMode = static_cast<int>(EffectMode::Smear);

void BltWhole(EffectMode mode, TestSurface& dst, TestSurface& src, int alpha, int param, POINT at = {}) {
    CEffectBlitter().Blt(mode, &dst, &src, at, src.GetBounds(), kNoClip, alpha, param);
}

// The meaning of the parameter depends on the mode, and the ranges go past the sensible values at
// both ends. The final comparison relies on the order of the enum, so Rotate and Blur are picked
// out before it.
int RandomParam(std::mt19937& random, EffectMode mode) {
    if (mode == EffectMode::Rotate || mode == EffectMode::Rotate2) return Between(random, -100, 1200);
    if (mode == EffectMode::Blur) return Between(random, -3, 5);
    // Two draws in three stay at 18 or below; the rest go up to 90, larger than the surfaces
    // themselves.
    if (mode >= EffectMode::Mosaic) return Between(random, -1, random() % 3 ? 18 : 90);
    return RandomProgress(random);
}

class EveryEffect : public testing::TestWithParam<int> {
protected:
    const EffectMode m_Mode = static_cast<EffectMode>(GetParam());
    // Seeded by the mode, so a failing round comes back when that mode is run alone.
    std::mt19937 m_Random{static_cast<uint32_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Modes, EveryEffect, testing::Range(0, kLastMode + 1));

TEST_P(EveryEffect, MatchesTheReferenceAndReportsWhatItWrites) {
    constexpr SIZE kLargest{75, 45};
    constexpr int kRounds = 240;
    int roundsThatDrew = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const int bitCount = kBitCounts[round % 4];
        // Sixteen rounds pair four depths with four processor paths. The destination kind repeats
        // every three, so 48 rounds cover all the combinations, and 240 rounds cover them five
        // times.
        const CpuPath path = kCpuPaths[round / 4 % 4];
        const CCpuOverride cpu(path.flags, path.avx2);
        const FixedRandomSeed seed(round);
        // The rule image is global, so it has to be filled before either the effect or the
        // reference reads it.
        if (m_Mode == EffectMode::Rule) RandomizeRule(g_EffectRuleImage, m_Random, kLargest);
        TestSurface src = RandomSurface(m_Random, kLargest, bitCount, RandomKind(m_Random));
        TestSurface before = RandomSurface(m_Random, kLargest, bitCount, kTransparencyKinds[round % 3]);
        const POINT at = RandomPoint(m_Random, -6, 9);
        const RECT rect = RandomRect(m_Random, src.GetSizeValue());
        const RECT clip = RandomRect(m_Random, before.GetSizeValue());
        const int alpha = RandomOpacity(m_Random);
        const int param = RandomParam(m_Random, m_Mode);

        TestSurface dst = before, expected = before;
        CEffectBlitter blitter;
        blitter.Blt(m_Mode, &dst, &src, at, rect, clip, alpha, param);
        ReferenceEffect(GetParam(), expected, src, at, rect, clip, alpha, param);
        ASSERT_TRUE(SamePixels(dst, expected));
        ASSERT_EQ(src.openLocks, 0);

        // Callers redraw by this one rectangle, so it must hold everything.
        const RECT announced = blitter.GetRect(m_Mode, &dst, &src, at, rect, clip, alpha, param);
        // An effect may report more than one rectangle; the last must be the one GetRect
        // announces.
        ASSERT_EQ(dst.touched.back(), announced);
        // Replaces the whole list, so that the next check judges the changes by the announced
        // rectangle alone.
        dst.touched = {announced};
        ASSERT_TRUE(ChangedOnlyWhereReported(dst, before, clip));
        roundsThatDrew += !SamePixels(dst, before);
    }
    // More than 40 of the 240 rounds must change something, or the comparisons above would prove
    // little.
    EXPECT_GT(roundsThatDrew, kRounds / 6);
}

TEST_P(EveryEffect, DrawsNothingFromAnUnusableSourceButStillReports) {
    TestSurface before({20, 20}, 32), good = Places({20, 20}), locked = good, shallow({20, 20}, 24), released;
    // The rule comes from the good source, so in Rule mode a blank result can be blamed only on
    // the source under test.
    ASSERT_TRUE(g_EffectRuleImage.CreateFromSurface(&good));
    shallow.Fill(0xFFFFFF);
    locked.lockFails = true;
    // Modes from Blur onwards get a small value and the others a late stage, at which the good
    // source must visibly draw.
    const int param = m_Mode >= EffectMode::Blur ? 3 : 900;
    for (TestSurface* src : {&good, &locked, &shallow, &released, static_cast<TestSurface*>(nullptr)}) {
        TestSurface dst = before;
        CEffectBlitter().Blt(m_Mode, &dst, src, {}, good.GetBounds(), kNoClip, 256, param);
        // Only the good source may change the destination. The others fail to lock, differ in
        // depth, hold no picture or are null.
        EXPECT_EQ(SamePixels(dst, before), src != &good);
        EXPECT_EQ(dst.openLocks, 0);
        EXPECT_FALSE(dst.touched.empty());
        CEffectBlitter().Blt(m_Mode, nullptr, src, {}, good.GetBounds(), kNoClip, 256, param);
    }
}

// Scripts choose the parameter.
TEST_P(EveryEffect, SurvivesAnyParameter) {
    TestSurface src = Places({20, 10}), before({40, 30}, 32, TransparencyKind::Opaque, 4);
    ASSERT_TRUE(g_EffectRuleImage.CreateFromSurface(&src));
    // INT_MIN cannot be negated in an int, and adding a size to INT_MAX overflows. No picture is
    // expected here, only that the guards survive and changes stay within what was reported.
    for (const int param : {INT_MIN, -65536, 65536, INT_MAX - 1, INT_MAX}) {
        TestSurface dst = before;
        BltWhole(m_Mode, dst, src, 256, param, {7, 9});
        EXPECT_TRUE(dst.GuardsIntact());
        EXPECT_TRUE(ChangedOnlyWhereReported(dst, before, kNoClip)) << param;
    }
}

TEST(EffectBlitter, IgnoresUnknownModes) {
    TestSurface src = Places({4, 4}), before({8, 8}, 32), dst = before;
    CEffectBlitter blitter;
    for (const EffectMode mode : {EffectMode{-1}, EffectMode{kLastMode + 1}}) {
        BltWhole(mode, dst, src, 256, 0);
        EXPECT_EQ(blitter.GetRect(mode, &dst, &src, {}, src.GetBounds(), kNoClip, 256, 0), RECT{});
    }
    // Stretching by Rotate is treated like an unknown mode: nothing is drawn, and GetStretchRect
    // returns an empty rectangle.
    blitter.StretchBlt(EffectMode::Rotate, &dst, &src, dst.GetBounds(), src.GetBounds(), kNoClip, 256, 0);
    EXPECT_EQ(blitter.GetStretchRect(EffectMode::Rotate, &dst, &src, dst.GetBounds(), {}, kNoClip, 256, 0),
              RECT{});
    EXPECT_TRUE(SamePixels(dst, before));
    // An ignored mode reports nothing at all, not even an empty rectangle, unlike an unusable
    // source.
    EXPECT_THAT(dst.touched, IsEmpty());
}

TEST(EffectBlitter, StretchesWithTheFilterOfTheMode) {
    std::mt19937 random(1);
    TestSurface src({5, 5}, 32);
    src.Randomize(random);
    // `touched` is the target within the clip. It is not cut to the 20 by 20 destination, so it
    // starts at -3 and ends at 30.
    const RECT target{-3, 2, 30, 30}, clip{-9, 4, 25, 99}, touched{-3, 4, 25, 30};
    for (const EffectMode mode : {EffectMode::Blend, EffectMode::BlendSmooth}) {
        TestSurface dst({20, 20}, 32), expected = dst;
        CEffectBlitter blitter;
        blitter.StretchBlt(mode, &dst, &src, target, src.GetBounds(), clip, 200, 0);
        (mode == EffectMode::Blend ? StretchBlt : StretchBltSmooth)(&expected, &src, target, src.GetBounds(),
                                                                    clip, 200);
        EXPECT_TRUE(SamePixels(dst, expected));
        EXPECT_THAT(dst.touched, ElementsAre(touched));
        EXPECT_EQ(blitter.GetStretchRect(mode, &dst, &src, target, src.GetBounds(), clip, 200, 0), touched);
    }
}

// A full turn is 1024 steps, so 256 takes the pixel from the right of the centre to above it.
// Angles 1 and -8 move it by well under half a pixel and leave it in place.
TEST(EffectBlitter, RotatesCounterClockwiseAboutTheCentre) {
    TestSurface src = Places({9, 9});
    // Where the pixel three to the right of the centre ends up.
    const std::pair<int, POINT> kCases[] = {{0, {7, 4}},   {1, {7, 4}},   {-8, {7, 4}},
                                            {256, {4, 1}}, {512, {1, 4}}, {768, {4, 7}}};
    for (const auto& [angle, at] : kCases) {
        TestSurface dst({9, 9}, 32);
        BltWhole(EffectMode::Rotate, dst, src, 256, angle);
        EXPECT_EQ(dst.Raw(at.x, at.y), Place(7, 4)) << angle;
    }
}

TEST(EffectBlitter, GivesTheRectangleOfEachKindOfMode) {
    TestSurface src({20, 10}, 32), dst({100, 100}, 32);
    const auto rectOf = [&](EffectMode mode, int param, const RECT& clip = kNoClip) {
        return CEffectBlitter().GetRect(mode, &dst, &src, {30, 40}, src.GetBounds(), clip, 256, param);
    };
    EXPECT_EQ(rectOf(EffectMode::Mosaic, 8, {0, 0, 45, 99}), (RECT{30, 40, 45, 50}));
    // The empty clip does not shrink this rectangle, whereas the mosaic above is cut at 45. It
    // reaches 2 pixels past the picture at the left and top, and 3 at the right and bottom.
    EXPECT_EQ(rectOf(EffectMode::Rotate, 1023, {}), (RECT{28, 38, 53, 53}));
    EXPECT_EQ(rectOf(EffectMode::Blur, 5), (RECT{28, 38, 53, 53}));
    // A negative blur adds no margin.
    EXPECT_EQ(rectOf(EffectMode::Blur, -4), (RECT{30, 40, 50, 50}));
    // Scatter widens the rectangle sideways only, by 5 on the left and 19 on the right for a
    // parameter of 10.
    EXPECT_EQ(rectOf(EffectMode::Scatter, 10), (RECT{25, 40, 69, 50}));
    EXPECT_EQ(rectOf(EffectMode::Smear, 0), (RECT{30, 40, 50, 50}));
}

// Blocks of 8 start at -4, 4 and 12, and each shows its first pixel. Column 11 still belongs to
// the block from 4, column 12 opens the next, and the block from -4 takes pixel 0 because nothing
// lies before it.
TEST(EffectBlitter, MosaicGridStartsHalfABlockEarly) {
    TestSurface src = Places({16, 16}), dst({16, 16}, 32);
    BltWhole(EffectMode::Mosaic, dst, src, 256, 8);
    EXPECT_EQ(dst.Raw(3, 3), Place(0, 0));
    EXPECT_EQ(dst.Raw(11, 3), Place(4, 0));
    EXPECT_EQ(dst.Raw(12, 11), Place(12, 4));
}

TEST(EffectBlitter, DrawsRowsWiderThanAnyScreen) {
    std::mt19937 random(2);
    const FixedRandomSeed seed(2);
    TestSurface src({9000, 2}, 32);
    src.Randomize(random);
    const RECT clip = src.GetBounds();
    // Pairs of mode and parameter. Whatever an effect stores for a row must have room for 9000
    // pixels, which is 36000 bytes at this depth.
    for (const auto& [mode, param] : {std::pair{2, 0}, {7, 500}, {11, 5}, {12, 3}, {13, 3}}) {
        TestSurface dst(src.GetSizeValue(), 32), expected = dst;
        CEffectBlitter().Blt(EffectMode{mode}, &dst, &src, {}, clip, clip, 200, param);
        ReferenceEffect(mode, expected, src, {}, clip, clip, 200, param);
        EXPECT_TRUE(SamePixels(dst, expected)) << mode;
    }
}

}  // namespace
}  // namespace miravune::test
