/*
 * Checks the transition blitter against the pixel-by-pixel reference and against fixed results.
 * The parameterized tests run once per mode: they compare random draws, the two ends of the
 * progress and unusable surfaces. The single tests after them pin down numbers that are worked out
 * by hand. Besides the pixels, they check the rectangles that a destination records in `touched`.
 * Random modes seed themselves, so a fixed seed has to be alive around the real and the reference
 * draw.
 */
#include "effects/transition_blitter.h"

#include <gmock/gmock.h>

#include "reference_effects.h"
#include "support/blit/reference_blend.h"
#include "support/host/manual_clock.h"

namespace miravune::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLastMode = static_cast<int>(TransitionMode::SmearCrossFade);

// Both pictures and the destination share the origin, and the destination sets the size.
void BltWhole(TransitionMode mode, TestSurface& dst, TestSurface* a, TestSurface* b, int progress) {
    CTransitionBlitter().Blt(mode, &dst, a, b, {}, {}, {}, dst.GetSizeValue(), dst.GetBounds(), progress);
}

// From black to white, over a grey destination.
TestSurface BlackToWhite(TransitionMode mode, SIZE size, int progress) {
    // The pictures are copied while the surface is still black. The grey filled in afterwards
    // shows up any pixel that neither picture covered.
    TestSurface dst(size, 24), a = dst, b = dst;
    dst.Fill(0x555555);
    b.Fill(0xFFFFFF);
    BltWhole(mode, dst, &a, &b, progress);
    return dst;
}

class EveryTransition : public testing::TestWithParam<int> {
protected:
    const TransitionMode m_Mode = static_cast<TransitionMode>(GetParam());
    // Seeding with the mode makes a failing round come back on the next run.
    std::mt19937 m_Random{static_cast<uint32_t>(GetParam())};
};

// Range leaves out its end, hence the + 1 to include the last mode.
INSTANTIATE_TEST_SUITE_P(Modes, EveryTransition, testing::Range(1, kLastMode + 1));

TEST_P(EveryTransition, MatchesTheReferenceAndReportsWhatItWrites) {
    constexpr SIZE kLargest{70, 50};
    constexpr int kRounds = 240;
    int roundsThatDrew = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const int bitCount = kBitCounts[round % 4];
        // Dividing by 4 moves the path on only after all depths have had a turn, so 16 rounds
        // cover each pairing once and 240 rounds cover it 15 times.
        const CpuPath path = kCpuPaths[round / 4 % 4];
        const CCpuOverride cpu(path.flags, path.avx2);
        const FixedRandomSeed seed(round);
        if (m_Mode == TransitionMode::Rule) RandomizeRule(g_TransitionRuleImage, m_Random, kLargest);
        const auto randomSurface = [&] {
            return RandomSurface(m_Random, kLargest, bitCount, RandomKind(m_Random));
        };
        TestSurface a = randomSurface(), b = randomSurface(), before = randomSurface();
        a.SetSmoothStretch(round % 3 == 0);
        b.SetSmoothStretch(round % 5 == 0);
        // Negative offsets and sizes up to the largest make the rectangles hang over the edges of
        // all three surfaces.
        const POINT at = RandomPoint(m_Random, -5, 6), aAt = RandomPoint(m_Random, -3, 3),
                    bAt = RandomPoint(m_Random, -3, 3);
        const SIZE size{Between(m_Random, 1, kLargest.cx), Between(m_Random, 1, kLargest.cy)};
        const RECT clip = RandomRect(m_Random, before.GetSizeValue());
        const int progress = RandomProgress(m_Random);

        // Both start from the same random pixels, so a pixel that only one side writes shows up as
        // a difference.
        TestSurface dst = before, expected = before;
        CTransitionBlitter blitter;
        blitter.Blt(m_Mode, &dst, &a, &b, at, aAt, bAt, size, clip, progress);
        ReferenceTransition(GetParam(), expected, a, b, at, aAt, bAt, size, clip, progress);
        ASSERT_TRUE(SamePixels(dst, expected));
        ASSERT_EQ(a.openLocks + b.openLocks, 0);
        ASSERT_TRUE(ChangedOnlyWhereReported(dst, before, clip));
        // The last rectangle reported must be the one GetRect predicts for the same arguments.
        ASSERT_EQ(dst.touched.back(),
                  blitter.GetRect(m_Mode, &dst, &a, &b, at, aAt, bAt, size, clip, progress));
        roundsThatDrew += !SamePixels(dst, before);
    }
    // Two blitters that draw nothing would agree perfectly, so more than 40 of the 240 rounds must
    // change something.
    EXPECT_GT(roundsThatDrew, kRounds / 6);
}

TEST_P(EveryTransition, StartsAsTheOldPictureAndEndsAsTheNew) {
    // One random block in 1024 shows even at the start; with this seed, none of these does.
    const FixedRandomSeed seed(1);
    // The 18 rows matter: with fewer than 16 the reference's row wipes have no strips and would
    // never show the new picture.
    TestSurface a({37, 18}, 24), b = a, dst = a;
    for (TestSurface* surface : {&a, &b, &dst}) surface->Randomize(m_Random);
    ASSERT_TRUE(g_TransitionRuleImage.CreateFromSurface(&dst));
    BltWhole(m_Mode, dst, &a, &b, 0);
    EXPECT_TRUE(SamePixels(dst, a));
    // One step before full progress already counts as full.
    BltWhole(m_Mode, dst, &a, &b, kFullProgress - 1);
    EXPECT_TRUE(SamePixels(dst, b));
}

TEST_P(EveryTransition, DrawsNothingWithUnusableSurfacesButStillReports) {
    TestSurface before({20, 20}, 32), good = Places({20, 20}), shallow({20, 20}, 24), dst = before;
    ASSERT_TRUE(g_TransitionRuleImage.CreateFromSurface(&good));
    // A picture of the wrong depth draws nothing but still has a size, so the whole rectangle is
    // reported; a missing one reports an empty rectangle.
    BltWhole(m_Mode, dst, &good, &shallow, 300);
    BltWhole(m_Mode, dst, &shallow, &good, 700);
    BltWhole(m_Mode, dst, &good, nullptr, 300);
    BltWhole(m_Mode, dst, nullptr, &good, 700);
    EXPECT_THAT(dst.touched, ElementsAre(dst.GetBounds(), dst.GetBounds(), RECT{}, RECT{}));

    good.lockFails = true;
    BltWhole(m_Mode, dst, &good, &good, 300);
    // With no destination there is nothing to compare; the call only has to return.
    CTransitionBlitter().Blt(m_Mode, nullptr, &good, &good, {}, {}, {}, {20, 20}, good.GetBounds(), 300);
    EXPECT_TRUE(SamePixels(dst, before));
}

TEST(TransitionBlitter, IgnoresNoneAndUnknownModes) {
    TestSurface picture = Places({4, 4}), before({4, 4}, 32), dst = before;
    // The last two lie just outside the stored numbers, which begin at -1 for the white flash.
    // Unlike unusable surfaces, these modes must not even report an empty rectangle.
    for (const TransitionMode mode :
         {TransitionMode::None, TransitionMode{-2}, TransitionMode{kLastMode + 1}}) {
        BltWhole(mode, dst, &picture, &picture, 512);
        EXPECT_EQ(CTransitionBlitter().GetRect(mode, &dst, &picture, &picture, {}, {}, {}, {4, 4},
                                               dst.GetBounds(), 0),
                  RECT{});
    }
    EXPECT_TRUE(SamePixels(dst, before));
    EXPECT_THAT(dst.touched, IsEmpty());
}

TEST(TransitionBlitter, WhiteFlashFillsWhatTheClipAndAllSurfacesLeave) {
    TestSurface dst({20, 20}, 16), expected = dst, a({30, 9}, 24), b({21, 30}, 32);
    CTransitionBlitter().Blt(TransitionMode::WhiteFlash, &dst, &a, &b, {-4, 1}, {0, 2}, {3, 0}, {30, 30},
                             {-9, 3, 99, 99}, 0);
    // From column 3 on, `b` has 18 columns, which end at -4 + 18 = 14. From row 2 on, `a` has 7
    // rows, which end at 1 + 7 = 8. The clip sets the top to 3 and the destination the left to 0.
    // The depths differ, since the fill reads no picture.
    expected.Fill(0xFFFFFF, 0, 3, 14, 8);
    EXPECT_TRUE(SamePixels(dst, expected));
    EXPECT_THAT(dst.touched, ElementsAre(RECT{0, 3, 14, 8}));
}

TEST(TransitionBlitter, CrossFadeRoundsByTheProcessorsRule) {
    for (const CpuPath path : kCpuPaths) {
        const CCpuOverride cpu(path.flags, path.avx2);
        // The weight is 128 in both cases: 255 * 128 / 256 rounds down to 127, while the rule out
        // of 255 gives 128.
        EXPECT_EQ(BlackToWhite(TransitionMode::CrossFade, {3, 1}, 512).Raw(2, 0),
                  path.flags ? 0x7F7F7Fu : 0x808080u);
    }
}

TEST(TransitionBlitter, APictureMayBeTheDestinationItself) {
    // With the offset (3, 1) each pixel reads one up and to the left, which a plain top-down loop
    // would already have overwritten. The reference therefore reads from a copy made beforehand.
    for (const POINT at : {POINT{0, 0}, POINT{3, 1}}) {
        TestSurface dst = Places({40, 6}), a = dst, expected = dst, b({40, 6}, 32);
        CTransitionBlitter().Blt(TransitionMode::CrossFade, &dst, &dst, &b, at, {}, {}, {40, 6},
                                 dst.GetBounds(), 300);
        ReferenceTransition(1, expected, a, b, at, {}, {}, {40, 6}, dst.GetBounds(), 300);
        EXPECT_TRUE(SamePixels(dst, expected));
    }
}

TEST(TransitionBlitter, EachStripTrailsTheOneBefore) {
    const TestSurface dst = BlackToWhite(TransitionMode::StripWipeDown, {1, 600}, 512);
    std::vector<int> rowsShown(17);
    // 600 rows make strips of 600 / 16 = 37 and a seventeenth of the 8 left over.
    for (int y = 0; y < 600; ++y) rowsShown[y / 37] += dst.Raw(0, y) == 0xFFFFFF;
    // The front is at 512 * (37 + 64) / 1024 = 50, and strip k shows 50 - 4k rows, at most 37:
    // strip 4 has 34, strip 12 has 2 and strip 13 none.
    EXPECT_THAT(rowsShown, ElementsAre(37, 37, 37, 37, 34, 30, 26, 22, 18, 14, 10, 6, 2, 0, 0, 0, 0));
}

TEST(TransitionBlitter, ZoomsAboutTheCentre) {
    // At half way the growing zoom lacks a quarter, giving 600 by 450. The shrinking one is scaled
    // by the sine of 45 degrees, 565 by 424, and the enlarging one adds a quarter. Half the
    // difference in size sets the corner.
    const std::pair<TransitionMode, RECT> kHalfWay[] = {
        {TransitionMode::ZoomInFromCentre, MakeRect({100, 75}, {600, 450})},
        {TransitionMode::ZoomOut, MakeRect({117, 88}, {565, 424})},
        {TransitionMode::ZoomUp, MakeRect({-100, -75}, {1000, 750})},
    };
    for (const auto& [mode, zoomed] : kHalfWay) {
        TestSurface dst({8, 8}, 16);
        // The 8 by 8 surface is enough, since only the reported rectangle is checked, and the wide
        // clip leaves that uncut.
        CTransitionBlitter().Blt(mode, &dst, &dst, &dst, {}, {}, {}, {800, 600}, {-999, -999, 999, 999}, 512);
        EXPECT_THAT(dst.touched, Contains(zoomed));
    }
}

}  // namespace
}  // namespace miravune::test
